#pragma once

// Formatted output as `snprintf` gives it, for `char` and `char16_t`, alike on every system and with the
// decimal point of the module's numeric locale.
//
// All standard conversions, flags and length modifiers are understood, except that "%n" is refused. "%s"
// and "%c" take text of the format's own width; "%ls" and "%lc" take `wchar_t` text and convert it. A
// number is rounded from its exact value, a tie going to the even digit.

#include <cstdarg>
#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>

namespace crt {

/// Writes as much of the output as fits before a terminator (nothing into an empty buffer) and returns
/// the length of the whole. A malformed format, or output of more than 2^31 - 1 units, gives nothing and
/// an empty text. `arguments` is not used up. Allocates nothing.
template <class Char>
std::optional<std::size_t> vformat(std::type_identity_t<std::span<Char>> buffer, const Char* format,
                                   std::va_list arguments) noexcept;

template <class Char>
std::optional<std::size_t> format(std::type_identity_t<std::span<Char>> buffer, const Char* format,
                                  ...) noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    const auto length = vformat(buffer, format, arguments);
    va_end(arguments);
    return length;
}

}  // namespace crt
