#pragma once

// What tests need of the system and cannot write alike for both targets.

#include <clocale>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/win32.h"

extern const bool kOnWindows;

/// The name of a real locale whose decimal point is a comma.
const char* commaLocale();

/// Undoes what `commaLocale` did to the process. On Linux it set LOCPATH, of which the C library loses a copy
/// with every locale object that it makes.
void hideCommaLocale();

/// Sets the host's numeric locale for the life of the object; throws when there is no such locale.
class HostLocale {
public:
    explicit HostLocale(const char* name) : m_before(std::setlocale(LC_NUMERIC, nullptr)) {
        if (!std::setlocale(LC_NUMERIC, name))
            throw std::runtime_error(std::string("no locale ") + name);
    }
    HostLocale(const HostLocale&) = delete;
    HostLocale& operator=(const HostLocale&) = delete;
    ~HostLocale() { std::setlocale(LC_NUMERIC, m_before.c_str()); }

private:
    std::string m_before;
};

/// One and a half, as the host's own `printf` writes it.
inline std::string hostWritesOneAndAHalf() {
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    return text;
}

using TestWindow = std::shared_ptr<std::remove_pointer_t<HWND>>;

/// An invisible window of the calling thread, inside `parent` unless that is null.
TestWindow makeWindow(HWND parent = nullptr);

/// Sends a message through the calling thread's queue, and returns it as a message loop gets it.
inline MSG throughTheQueue(HWND window, UINT message) {
    MSG taken{};
    if (!PostMessageW(window, message, 'A', 7) || !PeekMessageW(&taken, nullptr, 0, 0, PM_REMOVE))
        throw std::runtime_error("the message was lost");
    return taken;
}
