#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "support/texts.h"

namespace {

TEST(FindPattern, FindsTheFirstMatchOrLeavesThePositionsAlone) {
    using Range = std::pair<std::uint32_t, std::uint32_t>;
    constexpr std::nullopt_t kNone = std::nullopt;
    const struct {
        const char* pattern;
        const char* text;
        std::optional<Range> match;
        Range searched = {0, 0};
    } cases[] = {
        {"wor", "hello world", Range{6, 9}},
        {"", "abc", kNone},
        // Anchors
        {"^el", "hello", kNone},
        {"^abc", "abcabc", Range{3, 6}, {3, 0}},
        {"^", "abc", Range{2, 0}, {2, 1}},
        {"abc$", "abcabc", Range{3, 6}},
        {"$", "abc", Range{3, 0}},
        {"a^$b", "a^$b", Range{0, 4}},
        // Optional characters and repeats
        {"colou?r", "color", Range{0, 5}},
        {"colou?r", "colour", Range{0, 6}},
        {"z?", "abc", Range{0, 0}},
        {"ab*c", "xac", Range{1, 3}},
        {"ab+c", "xabbbc", Range{1, 6}},
        {"ab+c", "xac", kNone},
        {"a*b", "aaab", Range{0, 4}},
        {"l+o", "hello", Range{2, 5}},
        {".*", "a..b", Range{0, 3}},
        {"a?*b", "a??b", Range{0, 4}},
        {"*a", "a*a", Range{1, 3}},
        {"^*", "a*", kNone},
        {"^++", "++a", Range{0, 2}},
        {"[ab]*b", "aab", kNone},
        // Sets
        {"[0123456789]+$", "a1b23", Range{3, 5}},
        {"[ab]*x", "x", Range{0, 1}},
        {"[ab]+*x", "ab++x", Range{0, 5}},
        {"[^abc]+", "a^xb", Range{1, 3}},
        {"a[a-z]b", "amb a-b", Range{4, 7}},
        {"a[^]b", "axb ab", Range{4, 6}},
        {"a[]*b", "a]]b", Range{0, 4}},
        {"[a]?", "a a?", Range{2, 4}},
        {"[\\]", "a\\", Range{1, 2}},
        {"a[bc", "ab", kNone},
        // Escapes
        {"a\\.b", "axb a.b", Range{4, 7}},
        {"a\\++", "a++", Range{0, 3}},
        {"\\[?a\\$", "a$", Range{0, 2}},
        {"ab\\", "ab", Range{0, 2}},
        // The range
        {"ab.", "ab", kNone},
        {"bc", "abcd", kNone, {0, 2}},
        {"c$", "abcd", Range{2, 3}, {0, 3}},
        {"d$", "abcd", Range{3, 4}, {0, 99}},
        {"z?", "abc", kNone, {4, 0}},
        {"z?", "abc", kNone, {2, 1}},
    };
    for (const auto& [pattern, content, match, searched] : cases) {
        SCOPED_TRACE(testing::Message() << pattern << " in " << content);
        Range range = searched;
        EXPECT_EQ(text(content).findPattern(pattern, &range.first, &range.second), match.has_value());
        EXPECT_EQ(range, match.value_or(searched));
    }
}

}  // namespace
