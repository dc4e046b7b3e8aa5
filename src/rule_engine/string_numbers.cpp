/*
 * Converts between text and numbers. Reading hands the view to the parsers with a base or a
 * decimal point, while the two tests look at characters alone and compute no value. Writing
 * formats into a small stack buffer and copies the result out through `fromView`; the
 * floating-point writers meet in `fromFormat`, which settles the separator.
 */
#include <algorithm>
#include <span>

#include "platform/crt/ascii.h"
#include "platform/crt/format.h"
#include "platform/crt/numeric_locale.h"
#include "platform/crt/parse.h"
#include "rule_engine/smart_string.h"

namespace {

/// Whether `text` is one or more characters: perhaps a sign, then only such as pass `test`.
bool isSignedRunOf(std::string_view text, auto test) {
    const std::size_t sign = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // A sign by itself passes, since the run after it may be empty.
    return !text.empty() && std::ranges::all_of(text.substr(sign), test);
}

bool isSeparator(char c) {
    return c == ',' || c == '.';
}

SmartString fromView(std::string_view text) {
    return SmartString::fromBuffer(text.data(), text.size());
}

SmartString fromFormat(std::span<char> buffer, const char* format, double value, char separator) {
    crt::format(buffer, format, value);
    // Covers the whole buffer, past the terminator too, so callers hand it over zeroed. A comma or
    // point that comes from `format` itself is changed as well.
    std::ranges::replace_if(buffer, isSeparator, separator);
    const std::string_view text = buffer.data();
    return fromView(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

}  // namespace

std::int32_t SmartString::toInt() const noexcept {
    return crt::parseInteger<std::int32_t>(view(), 10);
}

std::uint32_t SmartString::toUIntBase(std::int32_t base) const noexcept {
    return crt::parseInteger<std::uint32_t>(view(), base);
}

std::uint64_t SmartString::toUInt64Base(std::int32_t base) const noexcept {
    return crt::parseInteger<std::uint64_t>(view(), base);
}

double SmartString::toDouble(_locale_t locale) const {
    return locale ? crt::parseDouble(view(), crt::decimalPointOf(locale))
                  : crt::parseDouble(view(), crt::decimalPoint<char>());
}

float SmartString::toFloat(_locale_t locale) const {
    return static_cast<float>(toDouble(locale));
}

bool SmartString::isInteger() const noexcept {
    return isSignedRunOf(beforeZero(view()), crt::isDigit<char>);
}

bool SmartString::isNumber() const noexcept {
    const View text = beforeZero(view());
    // "1.5e-3" splits into "1.5" and "-3", and both pass; "1e" and "e5" fail because one side is
    // empty. Separators are not counted, so "1.2.3" passes.
    const std::size_t mark = text.find_first_of("eE");
    return isSignedRunOf(text.substr(0, mark), [](char c) { return crt::isDigit(c) || isSeparator(c); }) &&
           (mark == View::npos || isSignedRunOf(text.substr(mark + 1), crt::isDigit<char>));
}

SmartString SmartString::fromUInt(std::uint32_t value) noexcept {
    char digits[12];
    crt::format(digits, "%u", value);
    return fromView(digits);
}

SmartString SmartString::fromUIntHex(std::uint32_t value, std::uint32_t byteCount) noexcept {
    char digits[9];
    crt::format(digits, "%08X", value);
    // The value 0x1234ABCD with 2 bytes starts at 8 - 4 = 4 and gives "ABCD"; 0 bytes give an
    // empty text, and more than 4 count as 4.
    return fromView(View(digits).substr(8 - 2 * std::min(byteCount, 4U)));
}

SmartString SmartString::fromDouble(double value, const char* format) noexcept {
    char buffer[64] = {};
    return fromFormat(buffer, format, value, '.');
}

SmartString SmartString::fromFloatFormat(float value, const char* format, char separator) noexcept {
    char buffer[32] = {};
    return fromFormat(buffer, format, value, separator);
}

SmartString SmartString::fromFloat(float value, std::uint32_t decimals, char separator) noexcept {
    char format[16];
    // For 2 decimals this makes "%.2f"; even a ten-digit count needs just 14 characters with the
    // terminator.
    crt::format(format, "%%.%uf", decimals);
    return fromFloatFormat(value, format, separator);
}
