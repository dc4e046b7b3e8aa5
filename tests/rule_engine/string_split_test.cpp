#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/blocks.h"
#include "support/texts.h"

namespace {

using namespace std::literals;

template <class T>
std::vector<T> elements(const SmartArray<T>& array) {
    return {array.view().begin(), array.view().end()};
}

TEST(Split, EachPieceIsReadAsAWholeTextWouldBe) {
    const struct {
        std::string_view text;
        char separator;
        std::vector<std::int32_t> ints;
        std::vector<std::uint32_t> uints;
    } cases[] = {
        {"", ',', {}, {}},
        {",", ',', {0}, {0}},
        {",1,,2,", ',', {0, 1, 0, 2}, {0, 1, 0, 2}},
        {"1,,", ',', {1, 0}, {1, 0}},
        {"0x10,010, 7,-1", ',', {0, 10, 7, -1}, {16, 8, 7, UINT32_MAX}},
        {"70000;99999999999", ';', {70000, INT32_MAX}, {70000, UINT32_MAX}},
        {"1  2", ' ', {1, 0, 2}, {1, 0, 2}},
        {"10203", '0', {1, 2, 3}, {1, 2, 3}},
        {"1,2\0,3"sv, ',', {1, 2}, {1, 2}},
        {"1\0002"sv, '\0', {1}, {1}},
    };
    for (const auto& [content, separator, ints, uints] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(elements(text(content).splitInts(separator)), ints);
        EXPECT_EQ(elements(text(content).splitUInts(separator)), uints);
        EXPECT_EQ(text(content).splitUShorts(separator),
                  std::vector<std::uint16_t>(uints.begin(), uints.end()));
    }
}

TEST(Split, AnArrayIsExactAndNeverInTheTextsAllocator) {
    TestAllocator allocator;
    const auto numbers = text(std::string(65'535, ','), &allocator).splitInts(',');
    EXPECT_EQ(numbers.length(), 65'535U);
    EXPECT_EQ(numbers.kind(), StorageKind::Heap);
    EXPECT_EQ(referenceCount(numbers), 1);
    EXPECT_EQ(text("1,2").splitUInts(',').kind(), StorageKind::Inline);
    EXPECT_EQ(text("1,2,3").splitUInts(',').capacity(), 3U);
}

TEST(Split, KeyedItems) {
    const struct {
        const char* text;
        const char* separators;
        std::vector<KeyedValues> items;
    } cases[] = {
        {"", ";:", {}},
        {";", ";:", {{0, {}}}},
        {"1:10:70000;0x2:30;", ";:", {{1, {10, 4464}}, {2, {30}}}},
        {"7;8:1:;9:;:5", ";:", {{7, {}}, {8, {1}}, {9, {}}, {0, {5}}}},
        {"1  2", " :", {{1, {}}, {0, {}}, {2, {}}}},
        {"1;2", ";;", {{1, {}}, {2, {}}}},
    };
    for (const auto& [content, separators, items] : cases)
        EXPECT_EQ(text(content).splitKeyed(separators[0], separators[1]), items) << content;
    EXPECT_EQ(text("\0:5"sv).splitKeyed(';', ':'), std::vector<KeyedValues>(1));
}

}  // namespace
