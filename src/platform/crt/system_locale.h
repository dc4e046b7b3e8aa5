#pragma once

// The C library's locales. They are only read here: the module shares that library with its host.

#include <clocale>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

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
    /// One character, in the locale's own encoding.
    std::string decimalPoint;
};

/// Not a `platform::Owner`: the address of a function imported from a DLL is no constant.
struct FreeLocale {
    void operator()(_locale_t locale) const noexcept { _free_locale(locale); }
};
using LocaleOwner = std::unique_ptr<std::remove_pointer_t<_locale_t>, FreeLocale>;

/// A locale object for the numeric locale of that name; null for an unknown name.
inline LocaleOwner createLocale(std::string_view name) noexcept {
    // No system knows a longer name.
    char terminated[256] = {};
    if (name.copy(terminated, sizeof terminated) == sizeof terminated)
        return nullptr;
    return LocaleOwner(_create_locale(LC_NUMERIC, terminated));
}

/// The numeric locale in which the host's own `printf` writes on the calling thread.
NumericLocale hostNumericLocale();

/// The decimal point of a locale object.
std::string decimalPointOf(_locale_t locale);

}  // namespace crt
