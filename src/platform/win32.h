#pragma once

// The Windows interface: the system's own, or on Linux the little of it that the module calls.
#ifdef _WIN32
#include <windows.h>
#else
#include "platform/posix/win32_api.h"
#endif

namespace platform {

static_assert(sizeof(WCHAR) == sizeof(char16_t));

/// UTF-16 text as the system's calls declare it.
inline const WCHAR* systemText(const char16_t* text) noexcept {
    return reinterpret_cast<const WCHAR*>(text);
}
inline WCHAR* systemText(char16_t* text) noexcept {
    return reinterpret_cast<WCHAR*>(text);
}

}  // namespace platform
