/*
 * Builds text values for tests, either straight from a view or, with `withCapacity`, in a block of
 * chosen capacity.
 */
#pragma once

#include <string_view>

#include "rule_engine/smart_string.h"
#include "rule_engine/smart_wstring.h"

inline SmartString text(std::string_view content, BlockAllocator* allocator = nullptr) {
    return SmartString::fromBuffer(content.data(), content.size(), allocator);
}

inline SmartWString text(std::u16string_view content) {
    return SmartWString::fromBuffer(content.data(), content.size());
}

/// An ASCII text in a block with room to append in place.
template <class Text>
Text withCapacity(std::uint32_t capacity, const char* content, BlockAllocator* allocator = nullptr) {
    Text value;
    value.init(capacity, allocator);
    // The narrow content is passed as an argument to `%s`, so percent signs in it stay literal.
    if constexpr (std::same_as<Text, SmartWString>)
        value.appendNarrow(content);
    else
        value.appendFormat("%s", content);
    return value;
}
