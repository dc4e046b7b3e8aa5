#pragma once

// Counts the calling thread's allocations and lets one of them fail, be it for `operator new`, the memory
// hooks or a `TestAllocator`.

#include <new>

struct AllocationState {
    /// Allocations asked for so far.
    long requests = 0;
    /// The value of `requests` at which one fails; -1 for never.
    long failAt = -1;

    /// Counts a request; false if it is to fail.
    bool grant() { return requests++ != failAt; }
};

AllocationState& allocationState();

/// How many allocations `action` asks for.
long countAllocations(auto&& action) {
    const long before = allocationState().requests;
    action();
    return allocationState().requests - before;
}

struct Outcome {
    /// The action got as far as the allocation that was to fail.
    bool starved = false;
    /// It ended with `std::bad_alloc`.
    bool threw = false;
};

/// Runs `action` with its allocation number `index`, counted from 0, failing.
Outcome failAllocation(long index, auto&& action) {
    AllocationState& state = allocationState();
    state.failAt = state.requests + index;
    Outcome outcome;
    try {
        action();
    } catch (const std::bad_alloc&) {
        outcome.threw = true;
    } catch (...) {
        state.failAt = -1;
        throw;
    }
    outcome.starved = state.requests > state.failAt;
    state.failAt = -1;
    return outcome;
}
