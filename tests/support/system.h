#pragma once

// What tests need of the system and cannot write alike for both targets.

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <string>

/// The name of a real locale whose decimal point is a comma.
const char* commaLocale();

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
