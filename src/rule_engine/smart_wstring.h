#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "rule_engine/smart_text.h"

/// UTF-16 text of up to 65,535 units, 6 of them without a block. Surrogates are units like any other.
///
/// `SmartMPtr` tells of sharing, threads and failure, and `SmartText` of positions and searches. A text
/// made here never takes its block from a `BlockAllocator`, and has the length 0 when it would be too long
/// or its storage cannot be had.
class SmartWString : public SmartText<SmartWString, char16_t> {
public:
    using SmartText::SmartText;

    /// As `SmartMPtr::fromBuffer`, without an allocator.
    [[nodiscard]] static SmartWString fromBuffer(const char16_t* units, std::uint64_t count) noexcept {
        return SmartText::fromBuffer(units, count);
    }

    /// Converts a terminated text; what is not valid UTF-8 becomes U+FFFD. Null gives the empty value.
    [[nodiscard]] static SmartWString fromUtf8(const char* text) noexcept { return fromUtf8Bytes(text, -1); }
    /// Converts `byteCount` bytes, of which a last one that is zero is the terminator. A count of -1 goes up
    /// to the first zero byte, and a lower one gives the empty value.
    [[nodiscard]] static SmartWString fromUtf8Bytes(const char* bytes, std::int32_t byteCount) noexcept;

    [[nodiscard]] static SmartWString fromInt(std::int32_t value) noexcept;
    [[nodiscard]] static SmartWString fromUInt(std::uint32_t value) noexcept;
    /// As `SmartString::fromFloat`.
    [[nodiscard]] static SmartWString fromFloat(float value, std::uint32_t decimals, char separator) noexcept;

    /// Appends each byte as the unit of the same value. In place, so sharers lose their terminator, and
    /// only within the capacity: otherwise false, with nothing changed.
    bool appendNarrow(std::string_view bytes) noexcept;

    /// Appends output as `crt::vformat` makes it; arguments may point into this text. In place, so sharers
    /// lose their terminator, and only within the capacity. False, with nothing changed, when fewer than
    /// two units are free, the format fails, the output is empty or does not fit, or a long output finds no
    /// working memory.
    bool appendFormat(const char16_t* format, ...) noexcept;

    /// Zeroes the text and keeps its storage. In place, so sharers read the zeros too. A Borrowed text is
    /// not written: the value becomes the empty value.
    void clear() noexcept;

    /// Of two lengths the longer text is the lesser, unlike in `SmartString::compare`: the result is the
    /// other's length less this one's. Texts of one length give -1, 0 or 1 by their units up to a zero.
    [[nodiscard]] std::int32_t compare(const SmartWString& other) const noexcept;

    /// The first occurrence at or after `start`. Units after a zero in the pattern match any unit.
    [[nodiscard]] std::uint32_t find(const SmartWString& pattern, std::uint32_t start) const noexcept;

    /// The units of [from, to). Empty when `to` is past the end, unlike in `SmartString::mid`, and when the
    /// text begins with a zero unit.
    [[nodiscard]] SmartWString mid(std::uint32_t from, std::uint32_t to) const noexcept;

    /// The number that the text begins with, or 0, with the decimal point of the module's numeric locale.
    [[nodiscard]] float toFloat() const noexcept;
};

static_assert(sizeof(SmartWString) == 16 && SmartWString::kInlineCapacity == 6);

using SmartWStringVector = std::vector<SmartWString>;

/// As `SmartWString::toFloat`, for a terminated text that is not null.
[[nodiscard]] float wideTextToFloat(const char16_t* text) noexcept;
