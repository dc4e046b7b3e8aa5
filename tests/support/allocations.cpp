/*
 * Replaces the ordinary `new` and `delete` so that a request passes `AllocationState::grant`
 * before it reaches `malloc`. The throwing and array forms forward to the nothrow one, which
 * counts each request once.
 */
#include "support/allocations.h"

#include <cstdlib>

AllocationState& allocationState() {
    thread_local AllocationState state;
    return state;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // `malloc(0)` may return null, which would look like a failure, so 1 byte is requested.
    return allocationState().grant() ? std::malloc(size != 0 ? size : 1) : nullptr;
}

void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

// The sanitizers' own array forms would not come by way of the ones above.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
