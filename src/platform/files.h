#pragma once

#include <optional>
#include <string>

namespace platform {

/// Turns a path written with backslashes into the one by which the system opens the file. Nothing when
/// no ordinary file lies there: a directory, a pipe or a device is no use to a reader and may block it.
[[nodiscard]] std::optional<std::string> findFile(const char* path);

/// Makes the faces of a font file available to this process alone, until the module is unloaded. A file
/// that is missing or holds no font is passed over. Calls must not overlap.
void registerPrivateFont(const char* path);

}  // namespace platform
