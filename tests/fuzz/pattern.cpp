/*
 * Checks `findPattern` against itself and against plain search. `find` runs one search and
 * requires a sound range; `fuzz` compares its result with that of the pattern anchored at one
 * start after another, then compares the fully escaped pattern with `SmartString::find`. The
 * bounds come from single bytes, so a search may start beyond the text or after its own end.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz.h"
#include "support/texts.h"

namespace {

struct Range {
    std::uint32_t start;
    std::uint32_t end;

    bool operator==(const Range&) const = default;
};

std::optional<Range> find(const SmartString& haystack, const std::string& pattern, Range searched) {
    Range range = searched;
    // The range goes in as the bounds and comes out as the match; a miss has to leave it as it
    // was.
    if (!haystack.findPattern(pattern.c_str(), &range.start, &range.end)) {
        REQUIRE(range == searched);
        return std::nullopt;
    }
    // An end of 0 stands for no bound: {2, 0} on a text of 5 gives a limit of 5, and {2, 4} one of
    // 4.
    const std::uint32_t limit = std::min(searched.end != 0 ? searched.end : UINT32_MAX, haystack.length());
    REQUIRE(searched.start <= range.start && range.start <= haystack.length());
    REQUIRE(range.end == 0 || (range.start < range.end && range.end <= limit));
    return range;
}

}  // namespace

void fuzz(FuzzedDataProvider& input) {
    const Range searched{input.ConsumeIntegral<std::uint8_t>(), input.ConsumeIntegral<std::uint8_t>()};
    const std::string pattern = input.ConsumeRandomLengthString(64).c_str();
    const SmartString haystack = text(input.ConsumeRemainingBytesAsString());
    const std::optional<Range> match = find(haystack, pattern, searched);
    if (pattern.empty())
        return;

    // The match is the first place at which the anchored pattern matches.
    if (!pattern.starts_with('^')) {
        std::optional<Range> first;
        for (std::uint32_t at = searched.start; !first && at <= haystack.length(); ++at)
            first = find(haystack, '^' + pattern, {at, searched.end});
        REQUIRE(match == first);
    }

    // With every character escaped, it is a plain search.
    std::string escaped;
    for (const char c : pattern)
        escaped += {'\\', c};
    const std::optional<Range> literal = find(haystack, escaped, {searched.start, 0});
    // A plain search reports a miss as the text's length.
    REQUIRE((literal ? literal->start : haystack.length()) == haystack.find(text(pattern), searched.start));
}
