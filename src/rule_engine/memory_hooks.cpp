/*
 * Serves the tracked blocks straight from `malloc` and `free`, ignoring the place of the request.
 */
#include "rule_engine/memory_hooks.h"

#include <cstdlib>
#include <new>

void* allocateTracked(const char* /*file*/, std::int32_t /*line*/, std::uint64_t size, std::int32_t,
                      std::int32_t, std::int32_t) noexcept {
    return std::malloc(size);
}

void releaseTracked(const char* /*file*/, std::int32_t /*line*/, void* block) noexcept {
    std::free(block);
}

void emptyRoutineA() noexcept {}

void emptyRoutineB() noexcept {}

std::int32_t zeroRoutine() noexcept {
    return 0;
}

// `block` must come from the global `operator new`; one from `allocateTracked` belongs to
// `releaseTracked`.
void deleteIfSet(void*, void* block) noexcept {
    ::operator delete(block);
}
