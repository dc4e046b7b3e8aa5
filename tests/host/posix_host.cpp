#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "host/host.h"

/// Present only under a sanitizer.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

void* openModule(const char* path) {
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

void closeModule(void* module) {
    dlclose(module);
}

void* findExport(void* module, const char* name) {
    return dlsym(module, name);
}

bool isInProcess(const char* path) {
    const std::string name = path;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with(name.substr(name.rfind('/'))))
            return true;
    }
    return false;
}

std::optional<std::size_t> heapInUse() {
    if (__sanitizer_get_current_allocated_bytes)
        return std::nullopt;
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

std::uintptr_t firstFreeHandle() {
    const int descriptor = open("/dev/null", O_RDONLY);
    close(descriptor);
    return static_cast<std::uintptr_t>(descriptor);
}
