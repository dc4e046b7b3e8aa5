#include "rule_engine/text_matcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/texts.h"

namespace {

using enum TextMatchKind;

TEST(MatchText, AcceptsAndRejects) {
    using Texts = std::vector<const char16_t*>;
    const struct {
        TextMatchKind kind;
        const char16_t* pattern;
        Texts accepted;
        Texts rejected;
    } cases[] = {
        {Equals, u"abc", {u"abc"}, {u"abcd", u"ABC"}},
        {Contains, u"abc", {u"abc", u"xxabc"}, {u"ab c"}},
        {Contains, u"", {u"x"}, {u""}},
        {TextMatchKind{4}, u"abc", {}, {u"abc"}},
        {TextMatchKind{-1}, u"abc", {}, {u"abc"}},
        {Search, u"", {u"x"}, {u""}},
        {Search, u"- + =", {u"a- + =b"}, {u"x"}},
        {Search, u"foo  bar", {u"bar and foo"}, {u"foo"}},
        {Search, u"foo -bar", {u"foo baz"}, {u"foo bar", u"baz"}},
        {Search, u"=a =b", {u"a", u"b"}, {u"ab"}},
        {Search, u"+-x -+y", {u"y"}, {u"xy", u"z"}},
        {Search, u"e-mail a\tb", {u"a\tb e-mail"}, {u"a b e-mail", u"a\tb e mail"}},
        {Search, u"\"a -b\"", {u"xa -b"}, {u"a"}},
        {Search, u"=\"two words\"", {u"two words"}, {u"two words!"}},
        {Search, u"one-\"x y\"two", {u"one two y x"}, {u"one two x y", u"one", u"two"}},
        {Search, u"- \"x y\"", {u"x y"}, {u"z"}},
        {Search, u"\"a\"-\"b\" \"c", {u"a \"c"}, {u"a c", u"a b \"c"}},
        {Search, u"\"\"", {u"x"}, {u""}},
    };
    for (const auto& [kind, pattern, accepted, rejected] : cases) {
        SCOPED_TRACE(testing::PrintToString(pattern));
        for (const char16_t* content : accepted)
            EXPECT_TRUE(matchText(text(content), text(pattern), kind)) << testing::PrintToString(content);
        for (const char16_t* content : rejected)
            EXPECT_FALSE(matchText(text(content), text(pattern), kind)) << testing::PrintToString(content);
    }
}

}  // namespace
