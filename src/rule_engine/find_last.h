#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

/// Gives what `text.rfind(needle, start)` gives, in a fraction of its time: it passes over a run of places
/// at once where none has both the needle's first and its last character.
inline std::size_t findLast(std::string_view text, std::string_view needle,
                            std::size_t start = std::string_view::npos) noexcept {
    if (needle.empty() || needle.size() > text.size())
        return text.rfind(needle, start);

    using Run = std::uint64_t;
    constexpr Run kOnes = 0x0101010101010101;
    const auto differences = [text](std::size_t first, char wanted) {
        Run run = 0;
        std::memcpy(&run, &text[first], sizeof run);
        return run ^ (kOnes * static_cast<unsigned char>(wanted));
    };
    const auto mayMatchFrom = [&](std::size_t first) {
        const Run both =
            differences(first, needle.front()) | differences(first + needle.size() - 1, needle.back());
        // Only a zero byte gains its top bit when 1 is taken from it.
        return ((both - kOnes) & ~both & kOnes << 7) != 0;
    };

    for (std::size_t end = std::min(start, text.size() - needle.size()) + 1; end > 0;) {
        while (end > sizeof(Run) && !mayMatchFrom(end - sizeof(Run)))
            end -= sizeof(Run);
        for (const std::size_t first = end - std::min(end, sizeof(Run)); end > first;) {
            --end;
            if (text[end] == needle.front() && text.substr(end).starts_with(needle))
                return end;
        }
    }
    return std::string_view::npos;
}
