/*
 * Checks editing of narrow text: joining, appending UTF-16 and formatted output, replacing, case
 * conversion and copying out. A recurring question is who else sees a change: replaceChar writes
 * through to sharers, while replace moves to storage of its own and borrowed characters stay
 * untouched. Another is whether arguments that point into the edited text are read correctly.
 * Growth has a hard limit of 65,535 characters, at which most edits refuse and leave the text as
 * it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/blocks.h"
#include "support/models.h"
#include "support/texts.h"

namespace {

using namespace std::literals;
using enum StorageKind;

constexpr char kLong[] = "twenty characters...";

TEST(StringEdit, JoiningSharesOrUsesThisTextsAllocator) {
    TestAllocator allocator;
    SmartString value = text(kLong, &allocator);
    const SmartString sharer = value.concatenate({});
    EXPECT_EQ(sharer.data(), value.data());
    // The left operand decides where the result lives, so the right one's allocator is not used.
    EXPECT_EQ(text("a").concatenate(value).kind(), Heap);
    // A borrowed text cannot be shared like an owned block; joining it to an empty text copies it.
    EXPECT_EQ(SmartString().concatenate(SmartString::borrow(kLong)).kind(), Heap);

    const SmartString returned = value.append(value);
    EXPECT_EQ(value.view(), kLong + std::string(kLong));
    EXPECT_EQ(value.kind(), Allocator);
    EXPECT_EQ(returned.data(), value.data());
    EXPECT_STREQ(sharer.data(), kLong);
}

TEST(StringEdit, ASharerIsReadNoFurtherThanItsLength) {
    auto value = withCapacity<SmartString>(20, "12");
    const SmartString shorter = value;
    ASSERT_TRUE(value.appendFormat("34"));
    // The characters past shorter's end now belong to value, so the calls below must go by length
    // and not look for a terminator.
    ASSERT_EQ(shorter.data()[2], '3');

    // 11 + 2 fills the 13 inline characters exactly; counting the sharer's "34" would force a
    // block.
    const SmartString full = text("eleven char").concatenate(shorter);
    EXPECT_EQ(full.kind(), Inline);
    EXPECT_STREQ(full.data(), "eleven char12");
    char buffer[] = "xxxx";
    EXPECT_TRUE(shorter.copyTo(buffer, 4));
    EXPECT_STREQ(buffer, "12");
    EXPECT_EQ(shorter.compare(text("12")), 0);
    EXPECT_EQ(shorter.countChar('3', 0, 9), 0U);
    EXPECT_EQ(shorter.toInt(), 12);
    EXPECT_EQ(shorter.toDouble(), 12);
}

TEST(StringEdit, Utf16IsAppendedUnitByUnit) {
    // A count of 0 means up to the terminator, and a zero also ends a counted run. Surrogates are
    // not paired: U+1F600 is D83D DE00, and each half becomes three bytes of its own.
    const struct {
        const char16_t* units;
        std::uint64_t count;
        std::string_view bytes;
    } cases[] = {
        {u"A\u00E9\u20AC", 0, "A\xC3\xA9\xE2\x82\xAC"},
        {u"\u007F\u0080\u07FF\u0800", 0, "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80"},
        {u"\U0001F600", 0, "\xED\xA0\xBD\xED\xB8\x80"},
        {u"abc", 2, "ab"},
        {u"a\0c", 3, "a"},
    };
    for (const auto& [units, count, bytes] : cases) {
        SmartString value = SmartString::borrow("<");
        value.appendUtf16(units, count);
        EXPECT_EQ(value.data(), std::string("<").append(bytes));
    }

    SmartString borrowed = SmartString::borrow("");
    const std::uint16_t numbers[] = {0xE9, 0};
    // Nothing to append counts as success and leaves the view borrowed.
    EXPECT_TRUE(borrowed.appendWide(numbers + 1));
    EXPECT_EQ(borrowed.kind(), Borrowed);
    EXPECT_TRUE(borrowed.appendWide(numbers));
    EXPECT_EQ(borrowed.view(), "\xC3\xA9");
    EXPECT_TRUE(borrowed.appendWide(u"\u20AC\u20AC\u20AC\u20AC"));
    // Two bytes plus four times three is 14, reserved exactly.
    EXPECT_EQ(borrowed.capacity(), 14U);

    SmartString cut;
    // Too much wide text is cut at the limit and still reported as success, unlike the joins that
    // come back empty.
    EXPECT_TRUE(cut.appendWide(std::u16string(70'000, u'x').c_str()));
    EXPECT_EQ(cut.length(), 65'535U);
}

TEST(StringEdit, AppendFormatGrowsWhenTheOutputWouldFillTheRoom) {
    // The text grows as soon as the output would use up the free room: 12 characters stay in the
    // inline 13, but 13 do not. The new capacity is twice the length plus the output plus 2, at
    // most 65,535; 20 and 600 give 40 + 600 + 2 = 642.
    const struct {
        std::size_t length;
        int added;
        std::uint32_t capacity;
    } cases[] = {{0, 12, 13},    {0, 13, 15},         {10, 2, 13},           {10, 3, 25},        {13, 0, 28},
                 {20, 600, 642}, {40'000, 1, 65'535}, {65'000, 535, 65'535}, {65'535, 0, 65'535}};
    for (const auto& [length, added, capacity] : cases) {
        const std::string before(length, 'x');
        SmartString value = text(before);
        EXPECT_TRUE(value.appendFormat("%*s", added, ""));
        EXPECT_EQ(value.data(), before + std::string(static_cast<std::size_t>(added), ' '));
        EXPECT_EQ(value.capacity(), capacity) << length << " + " << added;
    }
}

TEST(StringEdit, AppendFormatReadsItsOwnTextAndWritesOnlyWhatItKeeps) {
    SmartString value = text(kLong);
    // This append outgrows the 20-character block, and its argument points into the block being
    // left.
    EXPECT_TRUE(value.appendFormat("%.3s", value.data()));
    // Now there is room, so the output lands right behind "twe", over the terminator that ends
    // both arguments. Written directly, the second one would run on into the new characters.
    EXPECT_TRUE(value.appendFormat("%s%s", value.data() + 20, value.data() + 20));
    const std::string expected = kLong + "twetwetwe"s;
    EXPECT_EQ(value.view(), expected);

    SmartString shorter = value;
    ASSERT_TRUE(value.appendFormat("!"));
    ASSERT_EQ(shorter.data(), value.data());
    // Both appends start where value keeps its "!". The malformed one must fail without touching
    // it, and the long one, 29 + 99 characters, moves to a new block.
    EXPECT_FALSE(shorter.appendFormat("abc%"));
    EXPECT_TRUE(shorter.appendFormat("%99d", 1));
    EXPECT_EQ(value.data(), expected + "!");

    char foreign[] = "ab\0untouched";
    SmartString borrowed = SmartString::borrow(foreign);
    EXPECT_TRUE(borrowed.appendFormat("%d", 5));
    EXPECT_EQ(borrowed.view(), "ab5");
    EXPECT_STREQ(foreign, "ab");
}

TEST(StringEdit, ReplaceTakesOnlyRangesWithinTheText) {
    // Ranges exclude their end: from 4 to 4 inserts behind the last character, while a reversed
    // range or an end past the text is refused.
    const struct {
        std::uint32_t from;
        std::uint32_t to;
        const char* replacement;
        std::string_view result;
    } cases[] = {{1, 3, "XYZ", "aXYZd"},
                 {4, 4, "-", "abcd-"},
                 {0, 4, "", ""},
                 {3, 2, "-", "abcd"},
                 {0, 5, "-", "abcd"}};
    for (const auto& [from, to, replacement, result] : cases) {
        auto value = withCapacity<SmartString>(20, "abcd");
        // The block has room for the edit, but the sharer must not see it.
        const SmartString sharer = value;
        EXPECT_EQ(value.replace(from, to, text(replacement)), result != "abcd");
        EXPECT_EQ(value.view(), result);
        EXPECT_EQ(sharer.view(), "abcd");
    }
}

TEST(StringEdit, ReplaceAllIsReplaceAfterReplaceFromTheEnd) {
    // Searching from the end takes the last "aa" first, giving "ab" and not "ba".
    EXPECT_EQ(text("aaa").replaceAll(text("aa"), text("b")).view(), "ab");
    // A replacement can complete a new match with what stands before it: "aab" becomes "ab", which
    // is replaced again and leaves "b".
    EXPECT_EQ(text("aab").replaceAll(text("ab"), text("b")).view(), "b");

    // Builds all words of a and b up to seven letters, shortest first, by extending each earlier
    // word; the first 31 are those of up to four letters, the empty one included.
    std::vector<std::string> words = {""};
    for (std::size_t i = 0; words[i].size() < 7; ++i)
        words.insert(words.end(), {words[i] + 'a', words[i] + 'b'});
    const std::span<const std::string> shortWords(words.data(), 31);
    for (const std::string& content : words) {
        for (const std::string& sought : shortWords) {
            for (const std::string& replacement : shortWords) {
                ASSERT_EQ(text(content).replaceAll(text(sought), text(replacement)).view(),
                          replaceOneByOne(content, sought, replacement))
                    << sought << " by " << replacement << " in " << content;
            }
        }
    }
}

TEST(StringEdit, ReplaceAllSharesOrTakesOneExactBlock) {
    TestAllocator allocator;
    const SmartString source = text(kLong, &allocator);
    // With no match, or nothing to look for, the result shares the source's block.
    EXPECT_EQ(source.replaceAll(text("z"), text("y")).data(), source.data());
    EXPECT_EQ(source.replaceAll({}, text("y")).data(), source.data());

    SmartString result;
    // Three dots become two characters each, so the size, 20 + 3, is worked out before the only
    // allocation.
    EXPECT_EQ(countAllocations([&] { result = source.replaceAll(text("."), text("!?")); }), 1);
    EXPECT_EQ(result.view(), "twenty characters!?!?!?");
    EXPECT_EQ(result.kind(), Allocator);
    EXPECT_EQ(result.capacity(), 23U);
}

TEST(StringEdit, ReplaceCharWritesSharedTextButNeverBorrowedText) {
    SmartString value = text(kLong);
    const SmartString sharer = value;
    EXPECT_FALSE(value.replaceChar('z', 'y'));
    // The result says whether the character was found, not whether the text changed.
    EXPECT_TRUE(value.replaceChar('t', 't'));
    EXPECT_TRUE(value.replaceChar('.', '!'));
    EXPECT_EQ(sharer.view(), "twenty characters!!!");

    const std::string foreign(70'000, 'a');
    SmartString borrowed = SmartString::borrow(foreign.c_str());
    // A borrowed text is first copied, up to the limit, and only the copy is changed.
    EXPECT_TRUE(borrowed.replaceChar('a', 'b'));
    EXPECT_EQ(borrowed.data(), std::string(65'535, 'b'));
    EXPECT_EQ(foreign.find('b'), std::string::npos);
}

TEST(StringEdit, CaseConversionMakesANewTextOfItsAsciiLetters) {
    TestAllocator allocator;
    // @, [, ` and { are the direct neighbours of the letter ranges and catch an off-by-one bound.
    // Conversion stops at the zero, but the rest is still copied, so "Case" keeps its capital.
    const SmartString source = text("@AZ[`az{ \xC9\xE9 Mixed\0Case"sv, &allocator);
    EXPECT_EQ(source.toLower().kind(), Allocator);
    EXPECT_EQ(source.toLower().view(), "@az[`az{ \xC9\xE9 mixed\0Case"sv);
    EXPECT_EQ(source.toUpper().view(), "@AZ[`AZ{ \xC9\xE9 MIXED\0Case"sv);
    EXPECT_TRUE(source.view().starts_with("@AZ[`az{"));
}

TEST(StringEdit, CopyToTerminatesOnlyWhereThereIsRoom) {
    // Size 2 is too small and leaves the buffer alone, 3 takes the text without a terminator, and
    // 5 adds one and leaves the last x.
    for (const auto& [size, expected] : {std::pair(2U, "xxxxx"sv), {3U, "abcxx"sv}, {5U, "abc\0x"sv}}) {
        std::string buffer = "xxxxx";
        EXPECT_EQ(text("abc").copyTo(buffer.data(), size), size >= 3);
        EXPECT_EQ(buffer, expected);
    }
    EXPECT_FALSE(SmartString().copyTo(nullptr, 0));
}

TEST(StringEdit, NothingIsHalfDoneAtTheLimit) {
    // 65,534 characters, one below the limit: edits that add one succeed, and those that add two
    // or more must fail whole.
    const std::string before = "<" + std::string(65'532, 'x') + "y";
    SmartString value = text(before);
    EXPECT_EQ(value.replaceAll(text("y"), text("ab")).length(), 65'535U);
    EXPECT_EQ(value.concatenate(text("a")).length(), 65'535U);

    EXPECT_TRUE(value.replaceAll(text("y"), text("abc")).empty());
    EXPECT_TRUE(value.replaceAll(text("x"), value).empty());
    EXPECT_TRUE(value.escapeMarkup().empty());
    EXPECT_TRUE(value.concatenate(text("ab")).empty());
    EXPECT_TRUE(value.append(text("ab")).empty());
    EXPECT_FALSE(value.replace(0, 1, text("abc")));
    EXPECT_FALSE(value.appendFormat("ab"));
    // The letter takes two bytes and only one is free, so it is refused and not split.
    EXPECT_FALSE(value.appendWide(u"\u00E9"));
    EXPECT_EQ(value.data(), before);
}

}  // namespace
