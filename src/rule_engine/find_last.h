#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

/// Gives what `text.rfind(needle, start)` gives, in a fraction of its time.
inline std::size_t findLast(std::string_view text, std::string_view needle,
                            std::size_t start = std::string_view::npos) noexcept {
    if (needle.empty() || needle.size() > text.size())
        return text.rfind(needle, start);

    const auto endsMatch = [&](std::size_t at) {
        const bool front = text[at] == needle.front();
        const bool back = text[at + needle.size() - 1] == needle.back();
        return front && back;
    };
    // A loop of a fixed count without a branch is one that the compiler turns into a few wide comparisons.
    constexpr std::size_t kRun = 16;
    const auto anyEndsMatch = [&](std::size_t first) {
        unsigned char matches = 0;
        for (std::size_t i = 0; i < kRun; ++i)
            matches |= static_cast<unsigned char>(endsMatch(first + i));
        return matches != 0;
    };

    for (std::size_t end = std::min(start, text.size() - needle.size()) + 1; end > 0;) {
        const std::size_t first = end - std::min(end, kRun);
        if (end < kRun || anyEndsMatch(first)) {
            for (std::size_t at = end; at-- > first;) {
                if (endsMatch(at) && text.substr(at).starts_with(needle))
                    return at;
            }
        }
        end = first;
    }
    return std::string_view::npos;
}
