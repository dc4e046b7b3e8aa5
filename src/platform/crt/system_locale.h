#pragma once

// The C library's locales. They are only read here: the module shares that library with its host.

#include <clocale>
#include <string>

#ifndef _WIN32
// NOLINTBEGIN(bugprone-reserved-identifier)
using _locale_t = locale_t;

/// A locale object for the name, to be returned with `_free_locale`; null for an unknown name. The
/// empty name is the user's locale. Only `LC_NUMERIC` is supported.
extern "C" _locale_t _create_locale(int category, const char* name);
extern "C" void _free_locale(_locale_t locale);
// NOLINTEND(bugprone-reserved-identifier)
#endif

namespace crt {

/// All that the module's numbers take from a locale.
struct NumericLocale {
    std::string name;
    /// One character, in UTF-8.
    std::string decimalPoint;
};

/// The numeric locale in which the host's own `printf` writes on the calling thread.
NumericLocale hostNumericLocale();

/// The decimal point of a locale object.
std::string decimalPointOf(_locale_t locale);

}  // namespace crt
