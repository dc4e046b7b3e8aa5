#pragma once

// What a host asks of the system, for each target.

#include <cstddef>
#include <cstdint>
#include <optional>

/// Null when the module cannot be loaded.
void* openModule(const char* path);
void closeModule(void* module);
void* findExport(void* module, const char* name);
bool isInProcess(const char* path);

/// The bytes allocated on the heaps of the process. Nothing under a sanitizer, which itself allocates at
/// every load; there it is LeakSanitizer that fails the program for a lost block.
std::optional<std::size_t> heapInUse();

/// The handle or file descriptor that would be given out next. It rises when one is not returned.
std::uintptr_t firstFreeHandle();
