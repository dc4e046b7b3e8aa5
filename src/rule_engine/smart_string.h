#pragma once

#include <cstdint>
#include <vector>

#include "platform/crt/system_locale.h"
#include "rule_engine/smart_text.h"

/// An item of a keyed list.
struct KeyedValues {
    std::uint32_t m_key = 0;
    std::vector<std::uint16_t> m_values;

    bool operator==(const KeyedValues&) const = default;
};

/// 8-bit text of up to 65,535 characters, 13 of them without a block. A character is a byte.
///
/// `SmartMPtr` tells of sharing, threads and failure, and `SmartText` of positions and searches. A text
/// made from this one takes its block from this one's `BlockAllocator`, if it has one, and is the empty
/// value when it would be too long or its storage cannot be had.
class SmartString : public SmartText<SmartString, char> {
public:
    using SmartText::SmartText;

    // Comparing and searching

    /// Of two lengths the longer text is the greater: the result is this length less the other's. Texts of
    /// one length give -1, 0 or 1 by their bytes up to a zero.
    [[nodiscard]] std::int32_t compare(const SmartString& other) const noexcept;
    [[nodiscard]] bool endsWith(const SmartString& suffix) const noexcept;

    /// The first occurrence at or after `start`.
    [[nodiscard]] std::uint32_t find(const SmartString& needle, std::uint32_t start) const noexcept;
    /// The last occurrence that begins at or before `start`.
    [[nodiscard]] std::uint32_t rfind(const SmartString& needle, std::uint32_t start) const noexcept;
    /// The last `c` at or before `start`. From the end, a zero is found in the terminator: at the length.
    [[nodiscard]] std::uint32_t rfindChar(char c, std::uint32_t start) const noexcept;
    /// How often `c` occurs in [from, to) before a zero byte.
    [[nodiscard]] std::uint32_t countChar(char c, std::uint32_t from, std::uint32_t to) const noexcept;

    /// Finds the first match of `pattern` in [*start, *end), where an `*end` of 0 or past the text is the
    /// length. On success the two hold the match, `*end` being 0 for an empty one; otherwise they stay.
    ///
    ///     ^  $           as the first and the last character: at `*start`, at the range's end
    ///     .              any character
    ///     [abc]  [^abc]  one of the characters, none of them; there are no ranges, and `[]` takes nothing
    ///     \c             the character c, whatever it is
    ///     c?             c or nothing; only after a literal character
    ///     c*  c+         any number, at least one, of a literal character or of a set
    ///
    /// Nothing that a repeat has taken is given back, so "a*a" never matches, and ".*" is any one character
    /// followed by dots. An empty pattern, or one with an unclosed "[", matches nothing.
    [[nodiscard]] bool findPattern(const char* pattern, std::uint32_t* start,
                                   std::uint32_t* end) const noexcept;

    // Cutting. A piece never shares this text's block, and every piece of a text that begins with a zero
    // byte is empty.

    /// The characters of [from, to) that the text has.
    [[nodiscard]] SmartString mid(std::uint32_t from, std::uint32_t to) const;
    [[nodiscard]] SmartString midToEnd(std::uint32_t from) const;
    /// The whole text when the needle does not occur.
    [[nodiscard]] SmartString beforeFirst(const SmartString& needle) const;
    /// Empty when the needle does not occur.
    [[nodiscard]] SmartString afterLast(const SmartString& needle) const;
    /// The piece from `from` up to the next separator, whose position goes to `*end`. The next piece begins
    /// at `*end + 1`, unless `*end` is the length.
    [[nodiscard]] SmartString token(char separator, std::uint32_t* end, std::uint32_t from) const;

    // Editing. An operation that fails leaves the value unchanged.

    /// Appends UTF-16 as UTF-8, up to the first zero unit and at most `count` units (65,535 for 0). Each
    /// surrogate becomes three bytes by itself, so a pair becomes six. In place where there is room, so
    /// sharers lose their terminator.
    void appendUtf16(const char16_t* units, std::uint64_t count);
    void appendUtf16(const std::uint16_t* units, std::uint64_t count);
    /// `appendUtf16` of a terminated text; false when it could not be appended.
    bool appendWide(const char16_t* units);
    bool appendWide(const std::uint16_t* units);

    /// Appends output as `crt::vformat` makes it; arguments may point into this text. In place while the
    /// output is shorter than the free room, so sharers lose their terminator; otherwise the capacity grows
    /// to twice the length and the output and 2. False when the format fails, the result cannot be held or a
    /// long output finds no working memory.
    bool appendFormat(const char* format, ...);

    /// Replaces [from, to) in new storage; sharers keep the old text. False when the range is not within the
    /// text or the result cannot be held.
    bool replace(std::uint32_t from, std::uint32_t to, const SmartString& replacement);

    /// Replaces every `sought`; false when there is none. In place, so sharers' characters change too. A
    /// Borrowed value first takes its own copy, and gives false when it cannot.
    bool replaceChar(char sought, char replacement) noexcept;

    /// The text with the occurrences replaced from the last to the first. An occurrence that begins before a
    /// replacement and runs into it is replaced in turn: "aab" with "ab" replaced by "b" gives "b". With
    /// nothing to replace, or an empty `sought`, the result is a copy and shares the block. For a given
    /// `sought` and `replacement` the time is linear in the text. A long edit takes working memory from
    /// `new`.
    [[nodiscard]] SmartString replaceAll(const SmartString& sought, const SmartString& replacement) const;

    /// The text with the letters A to Z converted, up to a zero byte.
    [[nodiscard]] SmartString toLower() const;
    [[nodiscard]] SmartString toUpper() const;

    /// Copies the characters, and a terminator only if `size` leaves room for one: a `size` equal to the
    /// length succeeds without it. False, with nothing written, for a smaller size or a null buffer.
    bool copyTo(char* buffer, std::uint32_t size) const noexcept;

    // Markup. With nothing to replace, the result is a copy and shares the block.

    /// Writes & < > " ' and the byte 0xA7 as "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" and "&sect;", and
    /// drops the bytes 0x0C, 0x0E and 0x1B. 0xA7 is escaped even inside a UTF-8 sequence.
    [[nodiscard]] SmartString escapeMarkup() const;
    /// Turns those six entities, and no others, back into their bytes, once.
    [[nodiscard]] SmartString unescapeMarkup() const;

    // Splitting into numbers. An empty piece is 0, and one separator at the very end opens no further piece.
    // An array is empty when its storage cannot be had; a vector throws `std::bad_alloc`.

    /// Each piece as `toInt` reads it.
    [[nodiscard]] SmartArray<std::int32_t> splitInts(char separator) const noexcept;
    /// Each piece as `toUInt` reads it.
    [[nodiscard]] SmartArray<std::uint32_t> splitUInts(char separator) const noexcept;
    /// The low 16 bits of each piece as `toUInt` reads it: 70000 gives 4464.
    [[nodiscard]] std::vector<std::uint16_t> splitUShorts(char separator) const;
    /// Items such as "1:10:20;2:30": a key as `toUInt` reads it, then values as `splitUShorts` reads them.
    [[nodiscard]] std::vector<KeyedValues> splitKeyed(char itemSeparator, char valueSeparator) const;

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

private:
    template <class Unit>
    bool appendUnits(const Unit* units, std::uint64_t count);
    SmartString convertCase(char (*convert)(char)) const;
    /// `forEachEdit(text, visit)` names the edits, from left to right.
    SmartString applyEdits(auto forEachEdit) const;
    template <class T>
    SmartArray<T> splitArray(char separator) const noexcept;
};

static_assert(sizeof(SmartString) == 16 && SmartString::kInlineCapacity == 13);

/// The file name in a path, without its folders and its last extension. Only a backslash separates
/// folders. Null gives the empty value.
[[nodiscard]] SmartString fileTitle(const char* path) noexcept;
