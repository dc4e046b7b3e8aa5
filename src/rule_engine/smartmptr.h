#pragma once

// The storage of `SmartString`, `SmartWString` and `SmartArray`: 16 bytes that hold up to 65,535 elements
// and a zero element after them.
//
//           0                 8            10         12      13       14         16
//           +-----------------+------------+----------+-------+--------+----------+
//           | m_data          | m_capacity | m_growBy | spare | m_kind | m_length |
//           +-----------------+------------+----------+-------+--------+----------+
//   Inline  | m_inline: 13 chars, 6 units or 2 numbers, and the zero   | m_length |
//           +----------------------------------------------------------+----------+
//
// The kind Inline is 0, so the terminator of a full inline text may lie in `m_kind`. A longer value
// points just past the header of its block:
//
//                                              m_data
//                                                v
//   Heap                         | int32 count | elements ... 0 |
//   Allocator  | BlockAllocator* | int32 count | elements ... 0 |

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "rule_engine/memory_hooks.h"

enum class StorageKind : std::uint8_t {
    /// Inside the value.
    Inline = 0,
    /// In a text that someone else owns and keeps alive and unchanged.
    Borrowed = 1,
    /// In a block from `allocateTracked`, shared by the copies.
    Heap = 2,
    /// In a block from a `BlockAllocator`, shared by the copies.
    Allocator = 3,
};

/// A caller's source of blocks. It must outlive every value that holds one of them.
class BlockAllocator {
public:
    virtual ~BlockAllocator() = default;

    /// At least `size` bytes, aligned for a pointer, or null. It may also throw: the exception passes
    /// through the operation that asked, and a value that was to be changed stays as it was.
    virtual void* allocate(std::uint32_t size) = 0;
    /// Takes a block back. Must not throw.
    virtual void release(void* block) = 0;
};

/// The storage and lifetime of `Value`, which derives from it, over elements of type `T`.
///
/// Copies share a block, and there is no copy-on-write: what an in-place operation writes, every sharer
/// sees, up to its own length. The count is not atomic, so a value and its copies belong to one thread at
/// a time, though any number of threads may read them. Failure shows as false or as the empty value.
template <class Value, class T>
class SmartMPtr {
public:
    static constexpr std::uint32_t kMaxLength = 0xFFFF;
    static constexpr std::uint32_t kInlineCapacity = 14 / sizeof(T) - 1;

    /// The empty value: Inline, all bytes zero.
    SmartMPtr() = default;

    /// Shares the other's block. The copy of a Borrowed value owns its elements, and is empty when storage
    /// for them cannot be had. There is no move: it would save no more than the increment.
    SmartMPtr(const SmartMPtr& other) noexcept : m_layout(other.m_layout) {
        if (isCounted())
            ++referenceCount();
        else if (kind() == StorageKind::Borrowed)
            ownBorrowed();
    }

    /// `other` may be a Borrowed view of this value's own elements.
    SmartMPtr& operator=(const SmartMPtr& other) noexcept {
        if (this != &other) {
            SmartMPtr replacement(other);
            std::swap(m_layout, replacement.m_layout);
        }
        return *this;
    }

    ~SmartMPtr() { release(); }

    /// The copy constructor and the assignment, by name.
    [[nodiscard]] static Value copy(const Value& other) noexcept { return other; }
    Value& assign(const Value& other) noexcept { return self() = other; }

    /// A value with a copy of `count` elements, which need no terminator, in a block from `allocator` if
    /// one is given. With null `elements` it is empty and has room for `count`. It is empty, too, when
    /// `count` is above `kMaxLength` or storage cannot be had.
    [[nodiscard]] static Value fromBuffer(const T* elements, std::uint64_t count,
                                          BlockAllocator* allocator = nullptr);

    /// Makes this an empty value with room for `count` elements, in a block from `allocator` if they need
    /// one and it is given. False, leaving the empty value, when the storage cannot be had.
    bool init(std::uint64_t count, BlockAllocator* allocator = nullptr);

    /// Makes room for `extra` more elements; a value that has to grow gets storage of its own, from its
    /// allocator if it has one. On failure the value is unchanged.
    [[nodiscard]] bool reserve(std::uint64_t extra) requires(!std::same_as<T, char16_t>);

    /// Drops the hold on a block, which leaves the empty value. An Inline or Borrowed value stays as it is.
    void release() noexcept {
        if (!isCounted())
            return;
        if (--referenceCount() == 0)
            freeBlock();
        m_layout = {};
    }

    /// Never null. A terminator follows the elements, unless a sharer has appended over it or a Borrowed
    /// text is longer than `kMaxLength`.
    const T* data() const noexcept {
        return kind() == StorageKind::Inline ? m_layout.m_inline : m_layout.fields.m_data;
    }
    std::uint32_t length() const noexcept { return m_layout.fields.m_length; }
    bool empty() const noexcept { return length() == 0; }
    /// The elements that fit without growing; 0 for a Borrowed value.
    std::uint32_t capacity() const noexcept {
        return kind() == StorageKind::Inline ? kInlineCapacity : m_layout.fields.m_capacity;
    }
    StorageKind kind() const noexcept { return m_layout.fields.m_kind; }

protected:
    struct Borrowing {};

    /// A Borrowed view of at most the first `kMaxLength` of `elements`.
    SmartMPtr(Borrowing, std::span<const T> elements) noexcept {
        m_layout.fields.m_data = const_cast<T*>(elements.data());
        m_layout.fields.m_kind = StorageKind::Borrowed;
        m_layout.fields.m_length =
            static_cast<std::uint16_t>(std::min<std::size_t>(elements.size(), kMaxLength));
    }

    /// A value of exactly `count` elements, which `write` puts at the address that it is given. Empty,
    /// without a call of `write`, when they cannot be held.
    static Value build(std::uint64_t count, BlockAllocator* allocator, auto write) {
        Value value;
        if (count <= kMaxLength && value.init(count, allocator)) {
            write(value.writableData());
            value.setLength(count);
        }
        return value;
    }

    Value& self() noexcept { return static_cast<Value&>(*this); }
    const Value& self() const noexcept { return static_cast<const Value&>(*this); }

    /// Where the block came from; null unless the kind is Allocator.
    BlockAllocator* allocator() const noexcept;

    /// How many more elements fit without growing.
    std::uint32_t room() const noexcept { return capacity() - std::min(capacity(), length()); }

    // These three are for values that own their storage, and stay within its capacity.

    T* writableData() noexcept { return const_cast<T*>(data()); }

    void setLength(std::uint64_t count) noexcept {
        writableData()[count] = 0;
        m_layout.fields.m_length = static_cast<std::uint16_t>(count);
    }

    void appendInPlace(std::span<const T> elements) noexcept {
        std::copy_n(elements.data(), elements.size(), writableData() + length());
        setLength(length() + elements.size());
    }

private:
    struct Fields {
        T* m_data;
        std::uint16_t m_capacity;
        std::uint16_t m_growBy;
        std::uint8_t m_spare;
        StorageKind m_kind;
        std::uint16_t m_length;
    };

    /// The kind and the length are read through `fields` while `m_inline` holds the elements. GCC and Clang
    /// define that for an access which names the union, so no reference to `fields` is ever taken.
    union Layout {
        Fields fields;
        T m_inline[kInlineCapacity + 1];
    };

    static_assert(sizeof(Layout) == 16);
    static_assert(offsetof(Fields, m_data) == 0 && offsetof(Fields, m_capacity) == 8 &&
                  offsetof(Fields, m_growBy) == 10 && offsetof(Fields, m_spare) == 12 &&
                  offsetof(Fields, m_kind) == 13 && offsetof(Fields, m_length) == 14);
    static_assert(kInlineCapacity * sizeof(T) <= offsetof(Fields, m_kind), "no element may lie in m_kind");
    static_assert(sizeof(Layout::m_inline) <= offsetof(Fields, m_length));

    bool isCounted() const noexcept { return kind() >= StorageKind::Heap; }

    std::int32_t& referenceCount() const noexcept {
        return reinterpret_cast<std::int32_t*>(m_layout.fields.m_data)[-1];
    }

    std::byte* blockStart() const noexcept;
    /// Gives an empty value a zeroed block for `count` elements and a terminator.
    bool allocateBlock(std::uint64_t count, BlockAllocator* allocator);
    void freeBlock() noexcept;
    void ownBorrowed() noexcept;

    Layout m_layout{};
};

class SmartString;

/// Up to 65,535 numbers of 32 bits, two of them without a block; what splitting a text gives.
template <class T>
class SmartArray : public SmartMPtr<SmartArray<T>, T> {
    static_assert(std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t>);

public:
    std::span<const T> view() const noexcept { return {this->data(), this->length()}; }

private:
    friend SmartString;
};

static_assert(sizeof(SmartArray<std::int32_t>) == 16 && SmartArray<std::int32_t>::kInlineCapacity == 2);
static_assert(sizeof(SmartArray<std::uint32_t>) == 16);
