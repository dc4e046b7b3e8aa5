#pragma once

// Counts the calling thread's allocations and lets some of them fail, be it for `operator new`, the memory
// hooks or a `TestAllocator`.

#include <new>

struct AllocationState {
    /// Allocations asked for so far.
    long requests = 0;
    /// The requests numbered from `failFrom` up to, but not including, `failTo` fail.
    long failFrom = 0;
    long failTo = 0;

    /// Counts a request; false if it is to fail.
    bool grant() {
        const long number = requests++;
        return number < failFrom || number >= failTo;
    }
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

/// Runs `action` with `count` of its allocations failing, from number `index`, counted from 0.
Outcome failAllocation(long index, auto&& action, long count = 1) {
    AllocationState& state = allocationState();
    state.failFrom = state.requests + index;
    state.failTo = state.failFrom + count;
    Outcome outcome;
    try {
        action();
    } catch (const std::bad_alloc&) {
        outcome.threw = true;
    } catch (...) {
        state.failTo = 0;
        throw;
    }
    outcome.starved = state.requests > state.failFrom;
    state.failTo = 0;
    return outcome;
}
