/*
 * Stands between the callers of the tracked memory functions and the real ones, letting `grant`
 * refuse an allocation and noting each call in the thread's `hookLog`.
 */
#include "support/blocks.h"

HookLog& hookLog() {
    thread_local HookLog log;
    return log;
}

extern "C" {

decltype(allocateTracked) __real_allocateTracked;
decltype(releaseTracked) __real_releaseTracked;

void* __wrap_allocateTracked(const char* file, std::int32_t line, std::uint64_t size, std::int32_t a,
                             std::int32_t b, std::int32_t c) noexcept {
    // A refused request never reaches the real function; it is logged with a null block and leaves
    // `liveBlocks` unchanged.
    void* block = allocationState().grant() ? __real_allocateTracked(file, line, size, a, b, c) : nullptr;
    hookLog() = {hookLog().liveBlocks + (block ? 1 : 0), file, line, size, block};
    return block;
}

void __wrap_releaseTracked(const char* file, std::int32_t line, void* block) noexcept {
    hookLog() = {hookLog().liveBlocks - 1, file, line, 0, block};
    __real_releaseTracked(file, line, block);
}

}  // extern "C"
