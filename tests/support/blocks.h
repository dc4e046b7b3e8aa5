#pragma once

// Where the blocks of text values come from and go to.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "rule_engine/smartmptr.h"
#include "support/allocations.h"

/// What the calling thread has asked of the memory hooks.
struct HookLog {
    long liveBlocks = 0;
    const char* lastFile = nullptr;
    std::int32_t lastLine = 0;
    std::uint64_t lastSize = 0;
    const void* lastBlock = nullptr;
};

HookLog& hookLog();

/// Fails when `failAllocation` says so: by returning null, or by throwing.
struct TestAllocator : BlockAllocator {
    void* allocate(std::uint32_t size) override {
        lastSize = size;
        if (allocationState().grant()) {
            ++liveBlocks;
            return lastBlock = std::malloc(size);
        }
        if (throws)
            throw std::bad_alloc();
        return nullptr;
    }

    void release(void* block) override {
        --liveBlocks;
        std::free(block);
    }

    bool throws = false;
    long liveBlocks = 0;
    std::uint32_t lastSize = 0;
    void* lastBlock = nullptr;
};

/// The reference count in the block of a Heap or Allocator value.
std::int32_t referenceCount(const auto& value) {
    std::int32_t count = 0;
    std::memcpy(&count, reinterpret_cast<const char*>(value.data()) - sizeof count, sizeof count);
    return count;
}
