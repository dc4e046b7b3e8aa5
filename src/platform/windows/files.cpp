#include "platform/files.h"

#include <forward_list>
#include <utility>

#include "platform/static_order.h"
#include "platform/win32.h"

namespace platform {
namespace {

/// One registration of a font file. The system would keep it until the host ends.
class PrivateFont {
public:
    explicit PrivateFont(std::string path) noexcept
        : m_path(std::move(path)), m_added(AddFontResourceExA(m_path.c_str(), FR_PRIVATE, nullptr) != 0) {}
    PrivateFont(const PrivateFont&) = delete;
    PrivateFont& operator=(const PrivateFont&) = delete;
    ~PrivateFont() {
        if (m_added)
            RemoveFontResourceExA(m_path.c_str(), FR_PRIVATE, nullptr);
    }

private:
    std::string m_path;
    bool m_added;
};

[[gnu::init_priority(kPlatformRank)]] std::forward_list<PrivateFont> privateFonts;

}  // namespace

std::optional<std::string> findFile(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return std::nullopt;
    return path;
}

void registerPrivateFont(const char* path) {
    if (!findFile(path))
        return;
    // The removal names the file again, by when the host may have changed its directory.
    char fullPath[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, MAX_PATH, fullPath, nullptr);
    privateFonts.emplace_front(length > 0 && length < MAX_PATH ? fullPath : path);
}

}  // namespace platform
