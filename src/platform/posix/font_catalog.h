#pragma once

// The fonts that the module can use: the machine's and the files added here. They are kept in a
// Fontconfig configuration of the module's own, read on first use, so the host's default configuration
// is neither created nor changed. Any thread may call.

#include <optional>
#include <string>

namespace posix {

struct FontFile {
    std::string path;
    int faceIndex;
};

/// Adds the faces of a font file; a file that holds none is passed over.
void addFontFile(const char* path);

/// The upright outline font nearest to `weight` (400 regular, 700 bold) in the UTF-8 `family`, or in a
/// sans-serif family when there is no such one. Nothing on a machine without fonts.
[[nodiscard]] std::optional<FontFile> findFontFile(const char* family, int weight);

}  // namespace posix
