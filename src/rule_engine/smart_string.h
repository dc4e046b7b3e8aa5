#pragma once

#include <cstdint>
#include <vector>

#include "platform/crt/system_locale.h"
#include "rule_engine/smart_text.h"

/// 8-bit text of up to 65,535 characters, 13 of them without a block. A character is a byte.
///
/// `SmartMPtr` tells of sharing, threads and failure, and `SmartText` of positions and searches. A text
/// made from this one takes its block from this one's `BlockAllocator`, if it has one, and is the empty
/// value when it would be too long or its storage cannot be had.
class SmartString : public SmartText<SmartString, char> {
public:
    using SmartText::SmartText;

    // Reading numbers. White space and a sign may come first and whatever follows the number is ignored. A
    // text that is no number gives 0, and a number out of range the type's limit.

    /// Decimal.
    [[nodiscard]] std::int32_t toInt() const noexcept;
    /// Hexadecimal after "0x", octal after "0", else decimal. A minus wraps the number around.
    [[nodiscard]] std::uint32_t toUInt() const noexcept { return toUIntBase(0); }
    [[nodiscard]] std::uint64_t toUInt64() const noexcept { return toUInt64Base(0); }
    /// `base` is 2 to 36, or 0 to go by the prefix; any other gives 0.
    [[nodiscard]] std::uint32_t toUIntBase(std::int32_t base) const noexcept;
    [[nodiscard]] std::uint64_t toUInt64Base(std::int32_t base) const noexcept;
    /// With the decimal point of `locale` or, when that is null, of the module's numeric locale.
    [[nodiscard]] double toDouble(_locale_t locale = nullptr) const;
    [[nodiscard]] float toFloat(_locale_t locale = nullptr) const;

    /// A sign or a digit, then digits alone up to the first zero byte. A lone sign passes.
    [[nodiscard]] bool isInteger() const noexcept;
    /// An optional sign and any mix of digits, "," and ".", then perhaps "e" or "E" and an integer.
    [[nodiscard]] bool isNumber() const noexcept;

    // Writing numbers. A format takes the value as its one argument; one that fails gives the empty value.

    [[nodiscard]] static SmartString fromUInt(std::uint32_t value) noexcept;
    /// The low `byteCount` bytes, at most 4, as two upper-case digits each.
    [[nodiscard]] static SmartString fromUIntHex(std::uint32_t value, std::uint32_t byteCount) noexcept;
    /// The output, cut to 63 characters, without leading spaces and with "." for every ",".
    [[nodiscard]] static SmartString fromDouble(double value, const char* format) noexcept;
    /// The output, cut to 31 characters, without leading spaces and with `separator` for every "," and ".".
    /// A separator of 0 ends the text there.
    [[nodiscard]] static SmartString fromFloatFormat(float value, const char* format,
                                                     char separator) noexcept;
    /// `fromFloatFormat` with a fixed number of decimals.
    [[nodiscard]] static SmartString fromFloat(float value, std::uint32_t decimals, char separator) noexcept;
};

static_assert(sizeof(SmartString) == 16 && SmartString::kInlineCapacity == 13);
