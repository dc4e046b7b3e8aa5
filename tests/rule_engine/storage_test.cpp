/*
 * Checks how texts and arrays hold their elements: inline, in a heap block, in a block from a
 * given allocator, or as a borrowed view. The allocation hook and TestAllocator record sizes and
 * live blocks, so the tests can see sharing, release and refusal as well as content. Copies raise
 * a reference count, and the block goes back when the last holder lets go. Borrowed text stays the
 * caller's until an operation needs its own copy.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/blocks.h"
#include "support/texts.h"

namespace {

using enum StorageKind;

constexpr char kLong[] = "twenty characters...";

// Comparing the raw sixteen bytes also catches a stale pointer or length that empty() would not
// show.
bool isEmptyValue(const auto& value) {
    constexpr char kZeros[16] = {};
    return std::memcmp(&value, kZeros, sizeof kZeros) == 0;
}

template <class Value, class T>
void expectLayout(std::uint32_t inlineCapacity, std::uint64_t heapSize, std::uint32_t allocatorSize) {
    // One element more than fits inline, and none of them zero, so a terminator cannot be mistaken
    // for content.
    const std::vector<T> elements(inlineCapacity + 1, static_cast<T>(-1));
    Value full;
    EXPECT_EQ(countAllocations([&] { full = Value::fromBuffer(elements.data(), inlineCapacity); }), 0);
    EXPECT_EQ(full.kind(), Inline);
    EXPECT_EQ(full.length(), inlineCapacity);
    // Inline elements start at the address of the object itself, so they move with it.
    EXPECT_EQ(static_cast<const void*>(full.data()), &full);
    EXPECT_EQ(full.data()[inlineCapacity], 0);

    const Value heap = Value::fromBuffer(elements.data(), elements.size());
    EXPECT_EQ(heap.kind(), Heap);
    EXPECT_EQ(heap.capacity(), elements.size());
    EXPECT_EQ(std::vector(heap.view().begin(), heap.view().end()), elements);
    EXPECT_EQ(hookLog().lastSize, heapSize);

    TestAllocator allocator;
    Value value;
    ASSERT_TRUE(value.init(elements.size(), &allocator));
    EXPECT_EQ(value.kind(), Allocator);
    EXPECT_EQ(allocator.lastSize, allocatorSize);
    // The block begins with a pointer to its allocator, by which release finds the way back.
    EXPECT_EQ(*static_cast<BlockAllocator**>(allocator.lastBlock), &allocator);
    EXPECT_EQ(referenceCount(value), 1);
    EXPECT_EQ(std::vector(value.data(), value.data() + elements.size() + 1),
              std::vector<T>(elements.size() + 1));
    value.release();
    EXPECT_EQ(allocator.liveBlocks, 0);
}

TEST(Storage, InlineCapacitiesAndBlockSizes) {
    // Blocks hold one element more than asked for, as terminator, plus 4 bytes on the heap or 12
    // from an allocator: 14 characters take 14 + 1 + 4 = 19 or 27 bytes, and 7 wide units take 16
    // + 4 = 20 or 28.
    expectLayout<SmartString, char>(13, 19, 27);
    expectLayout<SmartWString, char16_t>(6, 20, 28);
    expectLayout<SmartArray<std::int32_t>, std::int32_t>(2, 20, 28);
    expectLayout<SmartArray<std::uint32_t>, std::uint32_t>(2, 20, 28);
}

TEST(Storage, CopiesShareABlockUntilTheLastIsReleased) {
    const long blocksBefore = hookLog().liveBlocks;
    SmartString first = text(kLong);
    const void* block = hookLog().lastBlock;
    EXPECT_STREQ(hookLog().lastFile, "rule_engine/smartmptr.h");
    EXPECT_EQ(hookLog().lastLine, 225);

    SmartString second = SmartString::copy(first);
    // Assigning a value to itself, or to one that shares its block, must neither free the block
    // nor change the count.
    second.assign(second).assign(first);
    EXPECT_EQ(second.data(), first.data());
    EXPECT_EQ(referenceCount(first), 2);

    first.release();
    // A second release finds an empty value and must not take away the reference that second still
    // holds.
    first.release();
    EXPECT_TRUE(isEmptyValue(first));
    EXPECT_EQ(second.view(), kLong);
    EXPECT_EQ(hookLog().liveBlocks, blocksBefore + 1);

    second.release();
    EXPECT_EQ(hookLog().liveBlocks, blocksBefore);
    EXPECT_EQ(hookLog().lastLine, 201);
    EXPECT_EQ(hookLog().lastBlock, block);
}

TEST(Storage, ABorrowedTextIsViewedAndItsCopiesOwnIt) {
    EXPECT_TRUE(isEmptyValue(SmartString::borrow(nullptr)));
    EXPECT_EQ(SmartString::borrow("").kind(), Borrowed);
    EXPECT_EQ(SmartString::borrow(std::string(70'000, 'x').c_str()).length(), 65'535U);

    std::string foreign = kLong;
    SmartString borrowed = SmartString::borrow(foreign.c_str());
    // Release leaves a borrowed view in place, as there is nothing to give back.
    borrowed.release();
    borrowed.assign(borrowed);
    EXPECT_EQ(borrowed.data(), foreign.c_str());
    EXPECT_EQ(borrowed.capacity(), 0U);

    // Moving a borrowed text makes a copy of its own, which is why the overwrite below does not
    // show in moved.
    const SmartString moved = std::move(borrowed);
    const SmartString tail = SmartString::copy(SmartString::borrow(foreign.c_str() + 15));
    // The same length keeps the string's buffer, so a leftover view would read '!' and fail the
    // check.
    foreign.assign(20, '!');
    EXPECT_EQ(moved.view(), kLong);
    EXPECT_EQ(moved.capacity(), 20U);
    EXPECT_EQ(tail.view(), "rs...");
    EXPECT_EQ(tail.kind(), Inline);
}

TEST(Storage, AValueCanBeAssignedAViewOfItsOwnText) {
    SmartString value = text(kLong);
    for (const char* expected : {"characters...", "ers..."}) {
        // The source lies inside the storage being replaced: first in the heap block about to be
        // released, then, with 13 characters left, in the inline bytes about to be overwritten.
        value.assign(SmartString::borrow(value.data() + 7));
        EXPECT_EQ(value.view(), expected);
    }
}

TEST(Storage, CountsBeyondTheLimit) {
    const std::string huge(70'000, 'x');
    const SmartString tooLong = text(huge);
    EXPECT_TRUE(tooLong.empty());
    // The block is allocated for all 70,000 characters, plus 1 and 4 bytes, but the recorded
    // capacity stops at the limit and the content is not taken.
    EXPECT_EQ(tooLong.capacity(), 65'535U);
    EXPECT_EQ(hookLog().lastSize, 70'005U);
    EXPECT_EQ(text(huge.substr(0, 65'535)).length(), 65'535U);
    EXPECT_EQ(SmartString::fromBuffer(nullptr, 100).capacity(), 100U);

    TestAllocator allocator;
    // The value is passed by copy and must end up empty even if it held text before.
    const auto expectRefused = [](auto value, std::uint64_t count, BlockAllocator* from) {
        EXPECT_EQ(countAllocations([&] { EXPECT_FALSE(value.init(count, from)); }), 0) << count;
        EXPECT_TRUE(isEmptyValue(value));
    };
    // Each count makes the byte size wrap: UINT64_MAX - 4 plus 5 is 0 in 64 bits, and UINT32_MAX -
    // 12 plus 13 is 0 in the allocator's 32. A wrapped size would get a block far too small, so
    // the refusal must come before allocation.
    expectRefused(text(kLong), UINT64_MAX - 4, nullptr);
    expectRefused(SmartWString(), std::uint64_t{1} << 63, nullptr);
    expectRefused(SmartString(), UINT32_MAX - 12, &allocator);
    expectRefused(SmartArray<std::int32_t>(), 1 << 30, &allocator);
}

TEST(Storage, ReserveGrowsExactlyAndLeavesSharersBehind) {
    SmartString value = text("0123456789");
    // The argument is room beyond the current length: 10 + 3 still fits inline, 10 + 65,526 is
    // over the limit, and 10 + (UINT64_MAX - 5) would wrap to 4.
    EXPECT_TRUE(value.reserve(3));
    EXPECT_FALSE(value.reserve(65'526));
    EXPECT_FALSE(value.reserve(UINT64_MAX - 5));
    EXPECT_EQ(value.kind(), Inline);
    EXPECT_TRUE(value.reserve(4));
    EXPECT_EQ(value.capacity(), 14U);

    const SmartString sharer = value;
    EXPECT_TRUE(value.reserve(65'525));
    EXPECT_STREQ(value.data(), "0123456789");
    EXPECT_EQ(referenceCount(value), 1);
    EXPECT_EQ(referenceCount(sharer), 1);

    SmartString borrowed = SmartString::borrow("abc");
    // Even a request for no room turns a borrowed text into an owned one.
    EXPECT_TRUE(borrowed.reserve(0));
    EXPECT_EQ(borrowed.kind(), Inline);
    EXPECT_EQ(borrowed.view(), "abc");

    TestAllocator allocator;
    const std::int32_t numbers[] = {1, -2, 3};
    auto array = SmartArray<std::int32_t>::fromBuffer(numbers, 3, &allocator);
    EXPECT_TRUE(array.reserve(2));
    // Room for 3 + 2 elements and a terminator is 6 * 4 bytes, plus the 12 in front.
    EXPECT_EQ(allocator.lastSize, 4 * 5 + 16U);
    EXPECT_EQ(allocator.liveBlocks, 1);
    EXPECT_TRUE(std::ranges::equal(array.view(), numbers));
}

}  // namespace
