/*
 * Builds UTF-16 values from UTF-8, numbers and formatted output, and compares, searches and cuts
 * them. The appends write into storage the value already has and do not grow it, so they test the
 * free room first and change nothing when they fail. Floats are written through the 8-bit class
 * and parsed with the module's decimal point.
 */
#include "rule_engine/smart_wstring.h"

#include <algorithm>
#include <cstdarg>
#include <optional>
#include <utility>

#include "platform/crt/format.h"
#include "platform/crt/numeric_locale.h"
#include "platform/crt/parse.h"
#include "platform/win32.h"
#include "rule_engine/scratch.h"
#include "rule_engine/smart_string.h"

namespace {

SmartWString fromInteger(const char16_t* format, auto value) {
    // The longest output, "-2147483648", takes 11 units and the terminator the twelfth.
    char16_t digits[12];
    const std::size_t length = crt::format(digits, format, value).value_or(0);
    return SmartWString::fromBuffer(digits, length);
}

float parseFloat(std::u16string_view text) {
    return static_cast<float>(crt::parseDouble(text, crt::decimalPoint<char16_t>()));
}

}  // namespace

SmartWString SmartWString::fromUtf8Bytes(const char* bytes, std::int32_t byteCount) noexcept {
    if (!bytes || byteCount < -1)
        return {};
    std::string_view source =
        byteCount == -1 ? bytes : std::string_view(bytes, static_cast<std::size_t>(byteCount));
    // The terminator is not converted: a system may take it into a sequence that is cut off before it.
    if (source.ends_with('\0'))
        source.remove_suffix(1);
    // The system call takes its size as an `int`.
    if (!std::in_range<int>(source.size()))
        return {};
    const auto convert = [size = static_cast<int>(source.size()), bytes](char16_t* units, int room) {
        return MultiByteToWideChar(CP_UTF8, 0, bytes, size, platform::systemText(units), room);
    };

    // Without a buffer the call only counts the units needed. It gives 0 for an empty source,
    // which then ends as a text of length 0.
    const int unitCount = convert(nullptr, 0);
    const auto length = static_cast<std::uint32_t>(unitCount);
    SmartWString text;
    if (text.init(length) && length <= kMaxLength) {
        convert(text.writableData(), unitCount);
        text.setLength(length);
    }
    return text;
}

SmartWString SmartWString::fromInt(std::int32_t value) noexcept {
    return fromInteger(u"%d", value);
}

SmartWString SmartWString::fromUInt(std::uint32_t value) noexcept {
    return fromInteger(u"%u", value);
}

SmartWString SmartWString::fromFloat(float value, std::uint32_t decimals, char separator) noexcept {
    // The 8-bit temporary lives until the conversion has returned, so its pointer stays valid.
    return fromUtf8(SmartString::fromFloat(value, decimals, separator).data());
}

bool SmartWString::appendNarrow(std::string_view bytes) noexcept {
    if (bytes.empty())
        return true;
    if (bytes.size() > room())
        return false;
    // Going through `unsigned char` keeps the byte 0xE9 as the unit 0x00E9; a signed `char` would
    // widen to 0xFFE9.
    std::ranges::transform(bytes, writableData() + length(),
                           [](char byte) -> char16_t { return static_cast<unsigned char>(byte); });
    setLength(length() + bytes.size());
    return true;
}

bool SmartWString::appendFormat(const char16_t* format, ...) noexcept {
    if (room() < 2)
        return false;
    // The output is a view that may lie in this object, which therefore has to outlive the append
    // below.
    Scratch<char16_t> scratch;
    std::va_list arguments;
    va_start(arguments, format);
    const std::optional<View> output = scratch.format(room(), format, arguments);
    va_end(arguments);
    if (!output || output->empty())
        return false;
    appendInPlace(*output);
    return true;
}

void SmartWString::clear() noexcept {
    if (empty())
        return;
    if (kind() == StorageKind::Borrowed) {
        assign({});
    } else {
        // The fill takes its extent from the length, so it has to come before the length is reset.
        std::fill_n(writableData(), length(), u'\0');
        setLength(0);
    }
}

std::int32_t SmartWString::compare(const SmartWString& other) const noexcept {
    if (length() != other.length())
        return static_cast<std::int32_t>(other.length() - length());
    return compareElements(other);
}

std::uint32_t SmartWString::find(const SmartWString& pattern, std::uint32_t start) const noexcept {
    if (pattern.length() > length())
        return length();
    // A zero ends the comparison, but the whole pattern still has to fit.
    const View compared = pattern.view().substr(0, beforeZero(pattern.view()).size() + 1);
    // For the pattern "ab", a zero and "cd", three units are compared and two ignored. In a text
    // of 10 only the first 8 are searched, so the last possible match is at 5, where all five
    // units fit. The length test above keeps these subtractions from wrapping.
    const std::size_t ignored = pattern.length() - compared.size();
    return position(view().substr(0, length() - ignored).find(compared, start));
}

SmartWString SmartWString::mid(std::uint32_t from, std::uint32_t to) const noexcept {
    // `join` copies even when the range covers the whole text, so the piece never shares this
    // block. A `from` at or past `to` gives an empty piece.
    return to > length() ? SmartWString() : join({slice(from, to)});
}

float SmartWString::toFloat() const noexcept {
    return parseFloat(view());
}

float wideTextToFloat(const char16_t* text) noexcept {
    return parseFloat(text);
}
