#include "platform/files.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/posix/font_catalog.h"

namespace platform {

std::optional<std::string> findFile(const char* path) {
    std::string native = path;
    std::ranges::replace(native, '\\', '/');
    struct stat status {};
    if (stat(native.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return native;
}

void registerPrivateFont(const char* path) {
    if (const auto file = findFile(path))
        posix::addFontFile(file->c_str());
}

}  // namespace platform
