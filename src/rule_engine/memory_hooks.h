#pragma once

// The hooks through which text values get and return their heap blocks. They have C linkage and a file to
// themselves, so that a memory tracker can take their place at link time; the place of the request and
// the arguments without a name are for such a tracker.

#include <cstdint>

extern "C" {

/// A block of at least `size` bytes, or null.
[[nodiscard]] void* allocateTracked(const char* file, std::int32_t line, std::uint64_t size, std::int32_t,
                                    std::int32_t, std::int32_t) noexcept;
void releaseTracked(const char* file, std::int32_t line, void* block) noexcept;

/// The rest of the set, which the module itself does not call.
void emptyRoutineA() noexcept;
void emptyRoutineB() noexcept;
std::int32_t zeroRoutine() noexcept;
/// Returns `block`, unless it is null, through the global `operator delete`.
void deleteIfSet(void*, void* block) noexcept;

}  // extern "C"
