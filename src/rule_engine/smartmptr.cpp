/*
 * Obtains, grows and frees the storage behind the value types. Storage is replaced by building the
 * new state in a temporary and swapping layouts, so the temporary's destructor drops the old hold
 * and a throw from an allocator leaves the value alone. `allocateBlock` lays out header and
 * elements; `allocator` and `blockStart` read that layout back so that `freeBlock` can return the
 * block to its source.
 */
#include "rule_engine/smartmptr.h"

#include <limits>
#include <new>

#include "rule_engine/smart_string.h"
#include "rule_engine/smart_wstring.h"

namespace {

// In both layouts the count sits directly before the elements, so `referenceCount` need not look
// at the kind. With 8-byte pointers an allocator's elements begin at byte 12.
constexpr std::size_t kHeapHeader = sizeof(std::int32_t);
constexpr std::size_t kAllocatorHeader = sizeof(void*) + sizeof(std::int32_t);

// How a memory tracker knows the requests of text values. They are fixed tags, not present line numbers.
constexpr char kTrackedFile[] = "rule_engine/smartmptr.h";
constexpr std::int32_t kAllocationLine = 225;
constexpr std::int32_t kReleaseLine = 201;

void* allocateHeapBlock(std::uint64_t size) noexcept {
    // The last three are such tags too; the module's own hook ignores them.
    return allocateTracked(kTrackedFile, kAllocationLine, size, 8, 1, 0);
}

}  // namespace

template <class Value, class T>
Value SmartMPtr<Value, T>::fromBuffer(const T* elements, std::uint64_t count, BlockAllocator* allocator) {
    Value value;
    // A count above the limit can still get a block, so it is tested again here: the 16-bit length
    // could not hold it.
    if (value.init(count, allocator) && elements && count <= kMaxLength)
        value.appendInPlace({elements, count});
    return value;
}

template <class Value, class T>
bool SmartMPtr<Value, T>::init(std::uint64_t count, BlockAllocator* allocator) {
    SmartMPtr fresh;
    const bool made = count <= kInlineCapacity || fresh.allocateBlock(count, allocator);
    std::swap(m_layout, fresh.m_layout);
    return made;
}

template <class Value, class T>
bool SmartMPtr<Value, T>::reserve(std::uint64_t extra) requires(!std::same_as<T, char16_t>) {
    if (extra > kMaxLength - length())
        return false;
    std::uint64_t wanted = length() + extra;
    if (wanted <= capacity())
        return true;
    // Outside Inline the capacity grows by at least `m_growBy`: capacity 20, a step of 16 and a
    // need of 25 give 36, while a step of 0 gives 25.
    if (kind() != StorageKind::Inline)
        wanted = std::clamp<std::uint64_t>(capacity() + m_layout.fields.m_growBy, wanted, kMaxLength);

    SmartMPtr grown;
    if (!grown.init(wanted, allocator()))
        return false;
    grown.appendInPlace({data(), length()});
    std::swap(m_layout, grown.m_layout);
    return true;
}

template <class Value, class T>
BlockAllocator* SmartMPtr<Value, T>::allocator() const noexcept {
    return kind() == StorageKind::Allocator ? *reinterpret_cast<BlockAllocator**>(blockStart()) : nullptr;
}

template <class Value, class T>
std::byte* SmartMPtr<Value, T>::blockStart() const noexcept {
    return reinterpret_cast<std::byte*>(m_layout.fields.m_data) -
           (kind() == StorageKind::Allocator ? kAllocatorHeader : kHeapHeader);
}

template <class Value, class T>
bool SmartMPtr<Value, T>::allocateBlock(std::uint64_t count, BlockAllocator* allocator) {
    const std::uint64_t header = allocator ? kAllocatorHeader : kHeapHeader;
    const std::uint64_t maxSize =
        allocator ? std::numeric_limits<std::uint32_t>::max() : std::numeric_limits<std::ptrdiff_t>::max();
    // Leaves room for the terminator too: with 2-byte elements and a 12-byte header the largest
    // accepted count is 2,147,483,640, whose size of 4,294,967,294 still fits the allocator's 32
    // bits.
    if (count >= (maxSize - header) / sizeof(T))
        return false;
    const std::uint64_t size = header + (count + 1) * sizeof(T);
    void* block = allocator ? allocator->allocate(static_cast<std::uint32_t>(size)) : allocateHeapBlock(size);
    if (!block)
        return false;

    // Pointer and kind are set first, since `referenceCount` and `writableData` find the block
    // through them.
    m_layout.fields.m_data = reinterpret_cast<T*>(static_cast<std::byte*>(block) + header);
    m_layout.fields.m_capacity = static_cast<std::uint16_t>(std::min<std::uint64_t>(count, kMaxLength));
    m_layout.fields.m_kind = allocator ? StorageKind::Allocator : StorageKind::Heap;
    if (allocator)
        new (block) BlockAllocator*(allocator);
    referenceCount() = 1;
    std::fill_n(writableData(), count + 1, T{});
    return true;
}

template <class Value, class T>
void SmartMPtr<Value, T>::freeBlock() noexcept {
    if (BlockAllocator* owner = allocator())
        owner->release(blockStart());
    else
        releaseTracked(kTrackedFile, kReleaseLine, blockStart());
}

template <class Value, class T>
void SmartMPtr<Value, T>::ownBorrowed() noexcept {
    // Taken before `init`, which replaces the layout that points at the foreign text.
    const std::span<const T> foreign(data(), length());
    if (init(foreign.size()))
        appendInPlace(foreign);
}

template class SmartMPtr<SmartString, char>;
template class SmartMPtr<SmartWString, char16_t>;
template class SmartMPtr<SmartArray<std::int32_t>, std::int32_t>;
template class SmartMPtr<SmartArray<std::uint32_t>, std::uint32_t>;
