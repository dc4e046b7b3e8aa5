#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/blocks.h"
#include "support/texts.h"

namespace {

using namespace std::literals;

constexpr std::uint32_t kEnd = UINT32_MAX;

TEST(StringSearch, CompareGoesByLengthFirst) {
    EXPECT_EQ(text("aaa").compare(text("b")), 2);
    EXPECT_EQ(text("").compare(text("b")), -1);
    EXPECT_LT(text("abc").compare(text("ab\xE9")), 0);
    EXPECT_EQ(text("a\0b"sv).compare(text("a\0c"sv)), 0);
    EXPECT_TRUE(text("abc").endsWith(text("")));
    EXPECT_TRUE(text("a\0c"sv).endsWith(text("\0c"sv)));
    EXPECT_FALSE(text("bc").endsWith(text("abc")));
}

TEST(StringSearch, NothingFoundIsTheLength) {
    const SmartString hello = text("hello");
    const struct {
        std::string_view needle;
        std::uint32_t start;
        std::uint32_t forwards;
        std::uint32_t backwards;
    } cases[] = {
        {"lo", 0, 3, 5},   {"lo", 3, 3, 3}, {"lo", 4, 5, 3},     {"l", 1, 2, 5}, {"l", 2, 2, 2},
        {"l", kEnd, 5, 3}, {"h", 0, 0, 0},  {"hello!", 0, 5, 5}, {"", 2, 2, 2},  {"", kEnd, 5, 5},
    };
    for (const auto& [needle, start, forwards, backwards] : cases) {
        SCOPED_TRACE(testing::Message() << needle << " from " << start);
        EXPECT_EQ(hello.find(text(needle), start), forwards);
        EXPECT_EQ(hello.rfind(text(needle), start), backwards);
        if (needle.size() == 1) {
            EXPECT_EQ(hello.findChar(needle[0], start), forwards);
            EXPECT_EQ(hello.rfindChar(needle[0], start), backwards);
        }
    }
    EXPECT_EQ(text("a\0b"sv).rfindChar('\0', 2), 1U);
    EXPECT_EQ(text("a\0b"sv).rfindChar('\0', 3), 3U);
}

TEST(StringSearch, RfindFindsANeedleAtEveryPlaceOfALongText) {
    for (std::uint32_t at = 0; at <= 67; ++at) {
        const SmartString haystack = text(std::string(70, 'a').replace(at, 3, "aba"));
        EXPECT_EQ(haystack.rfind(text("aba"), kEnd), at);
        EXPECT_EQ(haystack.rfind(text("ba"), at + 1), at + 1);
        EXPECT_EQ(haystack.rfind(text("ba"), at), 70U);
    }
}

TEST(StringSearch, SetsCountsAndBrackets) {
    EXPECT_EQ(text("-- x").findFirstNotOf(text(" -"), 0), 3U);
    EXPECT_EQ(text("-- x").findFirstNotOf(text("\0-"sv), 1), 1U);
    EXPECT_EQ(text("-- x").findFirstOf(text("x "), 0), 2U);
    EXPECT_EQ(text("-- x").findFirstOf(text("\0-"sv), 0), 4U);

    const SmartString list = text("a,b,,c\0,"sv);
    EXPECT_EQ(list.countChar(',', 0, kEnd), 3U);
    EXPECT_EQ(list.countChar(',', 2, 4), 1U);
    EXPECT_EQ(list.countChar(',', 2, 1), 0U);
    EXPECT_EQ(list.countChar(',', 7, 9), 1U);
    EXPECT_EQ(list.countChar(',', 9, 10), 0U);

    EXPECT_EQ(text("(a(b)c)d").findMatching(')', 0), 6U);
    EXPECT_EQ(text("(a(b)c)d").findMatching(')', 2), 4U);
    EXPECT_EQ(text("((a)").findMatching(')', 0), 4U);
    EXPECT_EQ(text("'a'b'").findMatching('\'', 0), 2U);
    EXPECT_EQ(text("()").findMatching(')', kEnd), 2U);
}

TEST(StringSearch, Pieces) {
    const struct {
        SmartString piece;
        std::string_view expected;
    } cases[] = {
        {text("hello").mid(1, 3), "el"},
        {text("hello").mid(2, kEnd), "llo"},
        {text("hello").mid(6, 9), ""},
        {text("hello").mid(3, 2), ""},
        {text("\0ello"sv).mid(1, 3), ""},
        {text("hello").midToEnd(1), "ello"},
        {text("a=b=c").beforeFirst(text("=")), "a"},
        {text("a=b=c").beforeFirst(text(";")), "a=b=c"},
        {text("a=>b=>c").afterLast(text("=>")), "c"},
        {text("a=b=c").afterLast(text(";")), ""},
        {fileTitle(R"(C:\dir\name.tar.gz)"), "name.tar"},
        {fileTitle(R"(C:\v1.2\name)"), "name"},
        {fileTitle(R"(C:\dir\)"), ""},
        {fileTitle("dir/name.ext"), "dir/name"},
        {fileTitle(nullptr), ""},
    };
    for (const auto& [piece, expected] : cases)
        EXPECT_EQ(piece.view(), expected);

    std::string walked;
    std::uint32_t end = 0;
    for (const std::uint32_t from : {0U, 2U, 3U, 6U}) {
        walked += text("a,,bc").token(',', &end, from).view();
        walked += std::to_string(end);
    }
    EXPECT_EQ(walked, "a12bc55");
}

TEST(StringSearch, APieceHasItsOwnBlockFromTheSameAllocator) {
    TestAllocator allocator;
    const SmartString source = text("fourteen chars", &allocator);
    const SmartString whole = source.midToEnd(0);
    EXPECT_EQ(whole.kind(), StorageKind::Allocator);
    EXPECT_EQ(referenceCount(source), 1);
    EXPECT_EQ(source.midToEnd(1).kind(), StorageKind::Inline);
}

TEST(StringSearch, SearchesAllocateNothing) {
    const SmartString haystack =
        SmartString::borrow("a text too long to lie inline, twice: too long to lie inline");
    const SmartString needle = SmartString::borrow("too long to lie inline");
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    EXPECT_EQ(countAllocations([&] {
                  EXPECT_EQ(haystack.find(needle, 0), 7U);
                  EXPECT_EQ(haystack.rfind(needle, kEnd), 38U);
                  EXPECT_EQ(haystack.findFirstNotOf(needle, 1), 4U);
                  EXPECT_TRUE(haystack.findPattern("to+ long to [eil]+ inline$", &start, &end));
              }),
              0);
}

}  // namespace
