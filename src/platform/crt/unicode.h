#pragma once

#include <cstddef>
#include <string_view>

namespace crt {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The units of one code point.
template <class Char>
struct Encoded {
    Char units[4];
    std::size_t count;

    constexpr std::basic_string_view<Char> view() const noexcept { return {units, count}; }
};

/// A code point in UTF-8 (`char`) or UTF-16 (`char16_t`). A surrogate is encoded like any other.
template <class Char>
constexpr Encoded<Char> encode(char32_t code) noexcept {
    const auto unit = [](char32_t bits) { return static_cast<Char>(bits); };
    if constexpr (sizeof(Char) == 2) {
        if (code < 0x10000)
            return {{unit(code)}, 1};
        return {{unit(0xD800 | (code - 0x10000) >> 10), unit(0xDC00 | (code & 0x3FF))}, 2};
    } else {
        const auto trail = [&](int shift) { return unit(0x80 | (code >> shift & 0x3F)); };
        if (code < 0x80)
            return {{unit(code)}, 1};
        if (code < 0x800)
            return {{unit(0xC0 | code >> 6), trail(0)}, 2};
        if (code < 0x10000)
            return {{unit(0xE0 | code >> 12), trail(6), trail(0)}, 3};
        return {{unit(0xF0 | code >> 18), trail(12), trail(6), trail(0)}, 4};
    }
}

constexpr bool isHighSurrogate(char32_t unit) noexcept {
    return unit >> 10 == 0xD800 >> 10;
}

/// Takes the first code point off a UTF-16 or UTF-32 text that is not empty. A lone surrogate stands
/// for itself.
template <class Wide>
constexpr char32_t takeCodePoint(std::basic_string_view<Wide>& text) noexcept {
    const auto first = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    const auto second = text.empty() ? U'\0' : static_cast<char32_t>(text.front());
    if (!isHighSurrogate(first) || second >> 10 != 0xDC00 >> 10)
        return first <= 0x10FFFF ? first : kReplacementCharacter;
    text.remove_prefix(1);
    return 0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

}  // namespace crt
