/*
 * Checks the UTF-16 text: conversion into it, joining, appending in place, clearing, comparing and
 * searching. Copies share one block but keep their own lengths, so many tests hold a second handle
 * to see what an operation does to sharers. Up to 6 units are held inline and longer texts in a
 * block, with 65,535 as the limit. appendNarrow and appendFormat use only the room already there,
 * while append makes a new block.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/blocks.h"
#include "support/texts.h"

namespace {

using namespace std::literals;
using enum StorageKind;

TEST(WideText, FromUtf8) {
    // A count of -1 reads up to the terminator and other negative counts give nothing. Malformed
    // input is replaced, not refused: E2 82 cut short by z gives one U+FFFD, the surrogate ED A0
    // 80 gives two and the out-of-range F4 90 80 80 gives three.
    const struct {
        const char* bytes;
        std::int32_t count;
        std::u16string_view units;
    } cases[] = {
        {nullptr, -1, u""},
        {nullptr, 3, u""},
        {"", -1, u""},
        {"abc", 0, u""},
        {"abc", -2, u""},
        {"abc", 4, u"abc"},
        {"abcdefg", 6, u"abcdef"},
        {"abcdefgh", 7, u"abcdefg"},
        {"a\0b", 3, u"a\0b"sv},
        {"\u00E9\u20AC\U0010FFFF", -1, u"\u00E9\u20AC\U0010FFFF"},
        {"a\xFF\x80z", -1, u"a\uFFFD\uFFFDz"},
        {"\xC0\x80", -1, u"\uFFFD\uFFFD"},
        {"\xE0\x9F\xBF", -1, u"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", -1, u"\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", -1, u"\uFFFD\uFFFD\uFFFD"},
        {"\xE2\x82z", -1, u"\uFFFDz"},
        {"caf\xE9", -1, u"caf\uFFFD"},
        {"\xF0\x9F\x98\x80", 3, u"\uFFFD"},
    };
    for (const auto& [bytes, count, units] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes) + ", " + std::to_string(count));
        const SmartWString converted = SmartWString::fromUtf8Bytes(bytes, count);
        EXPECT_EQ(converted.view(), units);
        EXPECT_EQ(converted.data()[converted.length()], 0);
        // Six units or fewer stay inline with capacity 6; "abcdefgh" with count 7 gets a block of
        // exactly 7.
        EXPECT_EQ(converted.capacity(), std::max<std::size_t>(units.size(), 6));
    }
    EXPECT_EQ(SmartWString::fromUtf8(std::string(65'535, 'x').c_str()).length(), 65'535U);
    // One unit over the limit gives an empty text, not a cut one.
    EXPECT_EQ(SmartWString::fromUtf8(std::string(65'536, 'x').c_str()).length(), 0U);
}

TEST(WideText, FromNumbers) {
    EXPECT_EQ(SmartWString::fromInt(INT32_MIN).view(), u"-2147483648");
    EXPECT_EQ(SmartWString::fromUInt(UINT32_MAX).view(), u"4294967295");
    EXPECT_EQ(SmartWString::fromFloat(2.5, 2, ',').view(), u"2,50");
}

TEST(WideText, JoiningSharesOrMakesAHeapBlock) {
    TestAllocator allocator;
    auto value = withCapacity<SmartWString>(9, "abcd", &allocator);
    // Joining to an empty text only shares the other block.
    const SmartWString sharer = SmartWString().concatenate(value);
    EXPECT_EQ(sharer.data(), value.data());

    // Eight units would fit into the capacity of 9, but append still makes a heap block of exactly
    // 8, so the sharer keeps "abcd" and the allocator is not used.
    const SmartWString returned = value.append(value);
    EXPECT_EQ(value.view(), u"abcdabcd");
    EXPECT_EQ(value.kind(), Heap);
    EXPECT_EQ(value.capacity(), 8U);
    EXPECT_EQ(returned.data(), value.data());
    EXPECT_EQ(sharer.view(), u"abcd");

    // 8 + 65,528 is one more than the limit, so both joins below come back empty and leave value
    // as it was.
    const SmartWString tooMuch = text(std::u16string(65'528, 'x'));
    EXPECT_EQ(value.concatenate(tooMuch).capacity(), 6U);
    EXPECT_TRUE(value.append(tooMuch).empty());
    EXPECT_EQ(value.view(), u"abcdabcd");
}

TEST(WideText, AppendingInPlaceNeverGrows) {
    SmartWString value = text(u"abc");
    // Bytes are widened by value, not decoded: E9 becomes U+00E9, and the zero counts as a unit.
    // This fills the six inline units.
    EXPECT_TRUE(value.appendNarrow("\xE9\0f"sv));
    EXPECT_FALSE(value.appendNarrow("g"));
    EXPECT_TRUE(value.appendNarrow(""));
    EXPECT_EQ(value.view(), u"abc\u00E9\0f"sv);
    EXPECT_EQ(value.kind(), Inline);

    value = text(u"abcd");
    EXPECT_FALSE(value.appendFormat(u"%d", 123));
    // Output of no characters is reported as false, unlike appendNarrow with an empty text.
    EXPECT_FALSE(value.appendFormat(u"%s", u""));
    EXPECT_FALSE(value.appendFormat(u"%"));
    EXPECT_TRUE(value.appendFormat(u"%d", 42));
    EXPECT_EQ(value.view(), u"abcd42");
    EXPECT_FALSE(text(u"abcde").appendFormat(u"x"));
    // A borrowed text has no capacity, so nothing can be appended in place.
    EXPECT_FALSE(SmartWString::borrow(u"a").appendFormat(u"x"));
    EXPECT_FALSE(SmartWString::borrow(u"a").appendNarrow("x"));
}

TEST(WideText, AppendFormatReadsItsOwnTextAndSparesSharersARefusal) {
    auto value = withCapacity<SmartWString>(2000, "ab");
    SmartWString shorter = value;
    // Both arguments point into the block being written. They must be read as the two-unit text
    // from before the call: 2 + 3 + 1000 units result.
    EXPECT_TRUE(value.appendFormat(u"-%s%1000s", value.data(), value.data()));
    const std::u16string expected = u"ab-ab" + std::u16string(998, ' ') + u"ab";
    EXPECT_EQ(value.view(), expected);

    // 2 + 1999 exceeds the capacity of 2000. A refusal must come before anything is written,
    // because the units after shorter's end belong to value.
    EXPECT_FALSE(shorter.appendFormat(u"%1999d", 1));
    EXPECT_FALSE(shorter.appendFormat(u"xyz%"));
    EXPECT_EQ(value.view(), expected);
}

TEST(WideText, ASharerIsReadNoFurtherThanItsLength) {
    auto value = withCapacity<SmartWString>(9, "12");
    const SmartWString shorter = value;
    ASSERT_TRUE(value.appendNarrow("34"));
    // The shared block now holds "1234", so shorter has no terminator at its end and reading must
    // stop by length.
    ASSERT_EQ(shorter.data()[2], '3');
    EXPECT_EQ(shorter.compare(text(u"12")), 0);
    EXPECT_EQ(shorter.toFloat(), 12);
    // Reading on to the 4 would find a match at index 0.
    EXPECT_EQ(text(u"432").findFirstOf(shorter, 0), 2U);
}

TEST(WideText, ClearZeroesWhatItOwnsAndNothingElse) {
    SmartWString value = text(u"abcdefg");
    const SmartWString sharer = value;
    value.clear();
    EXPECT_TRUE(value.empty());
    EXPECT_EQ(value.data(), sharer.data());
    // The zeroing reaches the shared block, but the sharer keeps its own length of 7.
    EXPECT_EQ(sharer.view(), std::u16string(7, 0));

    char16_t foreign[] = u"abc";
    SmartWString borrowed = SmartWString::borrow(foreign);
    borrowed.clear();
    EXPECT_EQ(borrowed.kind(), Inline);
    EXPECT_TRUE(borrowed.empty());
    EXPECT_EQ(foreign, u"abc"sv);
}

TEST(WideText, CompareFindAndMid) {
    // When one text is a prefix of the other, the result is the other length minus this one, 1 - 3
    // here, so the longer text sorts first. Otherwise the sign follows the first differing unit,
    // and a zero in both ends the comparison.
    EXPECT_EQ(text(u"abc").compare(text(u"a")), -2);
    EXPECT_EQ(text(u"").compare(text(u"a")), 1);
    EXPECT_EQ(text(u"a\uFFFD").compare(text(u"ab")), 1);
    EXPECT_EQ(text(u"a\0c"sv).compare(text(u"abc")), -1);
    EXPECT_EQ(text(u"a\0c"sv).compare(text(u"a\0d"sv)), 0);

    // Not found is reported as the length of the text. A zero met in both ends a match early, but
    // the whole pattern must still fit: "a\0c" is not found at index 2 of four units.
    const struct {
        std::u16string_view text;
        std::u16string_view pattern;
        std::uint32_t start;
        std::uint32_t found;
    } searches[] = {
        {u"xxabc", u"abc", 0, 2},      {u"abc", u"abc", 1, 3},       {u"abc", u"abcd", 0, 3},
        {u"abc", u"", 1, 1},           {u"abc", u"", UINT32_MAX, 3}, {u"xa\0b"sv, u"a\0c"sv, 0, 1},
        {u"xxa\0"sv, u"a\0c"sv, 0, 4},
    };
    for (const auto& [content, pattern, start, found] : searches)
        EXPECT_EQ(text(content).find(text(pattern), start), found) << testing::PrintToString(content);

    // The second argument is an end index, not a count; an end past the text or a reversed range
    // gives an empty text.
    EXPECT_EQ(text(u"abcdef").mid(1, 6).view(), u"bcdef");
    EXPECT_TRUE(text(u"abcdef").mid(3, 7).empty());
    EXPECT_TRUE(text(u"abcdef").mid(4, 2).empty());
    EXPECT_TRUE(text(u"\0bc"sv).mid(1, 3).empty());
}

}  // namespace
