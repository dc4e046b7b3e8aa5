#include "platform/crt/parse.h"

#include <cstdint>
#include <iterator>

namespace crt {
namespace {

using detail::takeSign;
using detail::takeWhile;
using detail::takeWord;

/// The exact midpoint of two doubles has at most 768 significant digits, so of the digits after these
/// it only matters whether they are all zero.
constexpr std::size_t kSignificantDigits = 800;

/// Far beyond the range of a double, in powers of two as of ten.
constexpr std::int64_t kExponentLimit = 99'999;

template <class Char>
std::int64_t takeExponent(std::basic_string_view<Char>& text) {
    // More than the digits of any text can make up for.
    constexpr std::int64_t kSaturated = std::int64_t{1} << 50;
    const bool negative = takeSign(text);
    std::int64_t exponent = 0;
    for (const Char c : takeWhile(text, isDigit<Char>))
        exponent = std::min(exponent * 10 + (c - '0'), kSaturated);
    return negative ? -exponent : exponent;
}

/// The value of whole.fraction and its exponent. It is rewritten as ".DIGITSeN" in a buffer of fixed
/// size, which spares `from_chars` the text's width, decimal point and length.
template <class Char>
double convert(std::basic_string_view<Char> whole, std::basic_string_view<Char> fraction,
               std::int64_t exponent, bool hex) {
    const auto isZero = [](Char c) { return c == '0'; };
    takeWhile(whole, isZero);
    const std::int64_t places = whole.empty() ? -std::ssize(takeWhile(fraction, isZero)) : std::ssize(whole);
    if (whole.empty() && fraction.empty())
        return 0;
    exponent = std::clamp(exponent + places * (hex ? 4 : 1), -kExponentLimit, kExponentLimit);

    char buffer[kSignificantDigits + 16];
    std::size_t length = 0;
    buffer[length++] = '.';
    for (const auto digits : {whole, fraction}) {
        for (const Char c : digits) {
            if (length <= kSignificantDigits)
                buffer[length++] = static_cast<char>(c);
            else if (c != '0')
                buffer[kSignificantDigits] = '1';
        }
    }
    buffer[length++] = hex ? 'p' : 'e';
    const char* end = std::to_chars(buffer + length, std::end(buffer), exponent).ptr;

    double value = 0;
    const auto format = hex ? std::chars_format::hex : std::chars_format::scientific;
    if (std::from_chars(buffer, end, value, format).ec == std::errc::result_out_of_range)
        return exponent > 0 ? std::numeric_limits<double>::infinity() : 0;
    return value;
}

template <class Char>
double parse(std::basic_string_view<Char> text, std::basic_string_view<Char> decimalPoint) {
    takeWhile(text, isSpace<Char>);
    const bool negative = takeSign(text);
    const auto withSign = [negative](double magnitude) { return negative ? -magnitude : magnitude; };
    if (takeWord(text, "inf"))
        return withSign(std::numeric_limits<double>::infinity());
    if (takeWord(text, "nan"))
        return withSign(std::numeric_limits<double>::quiet_NaN());

    const bool hex = takeWord(text, "0x");
    const auto isDigitOfBase = hex ? isHexDigit<Char> : isDigit<Char>;
    const auto whole = takeWhile(text, isDigitOfBase);
    std::basic_string_view<Char> fraction;
    if (text.starts_with(decimalPoint)) {
        text.remove_prefix(decimalPoint.size());
        fraction = takeWhile(text, isDigitOfBase);
    }
    // A bare "0x" is the number 0 and a letter; a bare sign is no number at all.
    if (whole.empty() && fraction.empty() && !hex)
        return 0;
    const std::int64_t exponent = takeWord(text, hex ? "p" : "e") ? takeExponent(text) : 0;
    return withSign(convert(whole, fraction, exponent, hex));
}

}  // namespace

double parseDouble(std::string_view text, std::string_view decimalPoint) noexcept {
    return parse(text, decimalPoint);
}

double parseDouble(std::u16string_view text, std::u16string_view decimalPoint) noexcept {
    return parse(text, decimalPoint);
}

}  // namespace crt
