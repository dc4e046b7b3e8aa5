#pragma once

// The character classes of the "C" locale. The module changes no category of its locale but the numeric
// one, while <cctype> would answer for the host's.

namespace crt {

constexpr bool isDigit(auto c) noexcept {
    return c >= '0' && c <= '9';
}

constexpr bool isSpace(auto c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class Char>
constexpr Char toLower(Char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char>
constexpr Char toUpper(Char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

constexpr bool isHexDigit(auto c) noexcept {
    return isDigit(c) || (toLower(c) >= 'a' && toLower(c) <= 'f');
}

}  // namespace crt
