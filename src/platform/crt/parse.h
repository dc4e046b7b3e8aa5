#pragma once

// Reading numbers as `strtol` and `strtod` do, but from a view, alike on every system and without
// regard to the host's locale. White space and a sign may come first, whatever follows the number is
// ignored, and a text that does not begin with a number gives 0. Nothing is allocated.

#include <algorithm>
#include <charconv>
#include <concepts>
#include <limits>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "platform/crt/ascii.h"

namespace crt {
namespace detail {

template <class Char>
constexpr std::basic_string_view<Char> takeWhile(std::basic_string_view<Char>& text, auto test) noexcept {
    std::size_t count = 0;
    while (count < text.size() && test(text[count]))
        ++count;
    const std::basic_string_view<Char> taken(text.data(), count);
    text.remove_prefix(count);
    return taken;
}

/// Takes the lower-case `word`, in either case, off the text if it begins with it.
template <class Char>
constexpr bool takeWord(std::basic_string_view<Char>& text, std::string_view word) noexcept {
    const auto same = [](char letter, Char c) { return toLower(c) == static_cast<Char>(letter); };
    if (text.size() < word.size() || !std::equal(word.begin(), word.end(), text.begin(), same))
        return false;
    text.remove_prefix(word.size());
    return true;
}

/// Takes a sign off the text if it has one; true for a minus.
template <class Char>
constexpr bool takeSign(std::basic_string_view<Char>& text) noexcept {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

}  // namespace detail

/// `base` is 2 to 36, or 0 to go by the prefix ("0x" hexadecimal, "0" octal); any other gives 0. A number
/// out of range gives the type's limit. A minus before an unsigned number in range wraps it around.
template <std::integral Integer>
[[nodiscard]] Integer parseInteger(std::string_view text, int base) noexcept {
    if (base != 0 && (base < 2 || base > 36))
        return 0;
    detail::takeWhile(text, [](char c) { return isSpace(c); });
    const bool negative = detail::takeSign(text);
    if ((base == 0 || base == 16) && detail::takeWord(text, "0x"))
        base = 16;
    else if (base == 0)
        base = text.starts_with('0') ? 8 : 10;

    using Limits = std::numeric_limits<Integer>;
    std::make_unsigned_t<Integer> magnitude = 0;
    const auto status = std::from_chars(text.data(), text.data() + text.size(), magnitude, base).ec;
    if (status == std::errc::result_out_of_range || magnitude > decltype(magnitude){Limits::max()})
        return negative && Limits::is_signed ? Limits::min() : Limits::max();
    return static_cast<Integer>(negative ? 0 - magnitude : magnitude);
}

/// Reads a decimal or hexadecimal number, "inf" or "nan". Too large a number gives an infinity and too
/// small a one 0.
[[nodiscard]] double parseDouble(std::string_view text, std::string_view decimalPoint) noexcept;
[[nodiscard]] double parseDouble(std::u16string_view text, std::u16string_view decimalPoint) noexcept;

}  // namespace crt
