#include <windows.h>

#include <iterator>
#include <span>

#include "host/host.h"

void* openModule(const char* path) {
    return LoadLibraryA(path);
}

void closeModule(void* module) {
    FreeLibrary(static_cast<HMODULE>(module));
}

void* findExport(void* module, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

bool isInProcess(const char* path) {
    return GetModuleHandleA(path) != nullptr;
}

std::optional<std::size_t> heapInUse() {
    HANDLE heaps[64];
    std::size_t bytes = 0;
    for (HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        PROCESS_HEAP_ENTRY entry{};
        HeapLock(heap);
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

std::uintptr_t firstFreeHandle() {
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    CloseHandle(event);
    return reinterpret_cast<std::uintptr_t>(event);
}
