#include "platform/crt/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/crt/ascii.h"
#include "platform/crt/numeric_locale.h"
#include "platform/crt/unicode.h"

namespace crt {
namespace {

/// The most that a width, a precision or the whole output may be.
constexpr std::size_t kMaxCount = std::numeric_limits<int>::max();

enum class Size { Default, Char, Short, Long, LongLong, Max, Pointer, LongDouble };

constexpr std::pair<std::string_view, Size> kSizeModifiers[] = {
    {"hh", Size::Char}, {"h", Size::Short},   {"ll", Size::LongLong}, {"l", Size::Long},
    {"j", Size::Max},   {"z", Size::Pointer}, {"t", Size::Pointer},   {"L", Size::LongDouble},
};

/// What stands between a "%" and the end of its conversion.
struct Conversion {
    bool leftAligned = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool alternate = false;
    bool zeroPadded = false;
    std::size_t width = 0;
    std::optional<std::size_t> precision;
    Size size = Size::Default;
    /// The conversion's letter, in lower case.
    char letter = 0;
    bool upperCase = false;

    std::string_view sign(bool negative) const {
        return negative ? "-" : plusSign ? "+" : spaceSign ? " " : "";
    }
    std::size_t paddingFor(std::size_t length) const { return width - std::min(width, length); }
};

/// A number's text in the order of its writing. Runs of zeros are counts, as a precision may ask for
/// more of them than any buffer holds.
struct Number {
    std::string_view sign;
    std::string_view prefix;
    std::size_t leadingZeros = 0;
    std::string_view whole;
    bool point = false;
    std::string_view fraction;
    std::size_t trailingZeros = 0;
    std::string_view exponent;
};

/// Room for the digits of any finite `Float`: no fraction has more of them than `kPrecision`.
template <class Float>
struct FloatDigits {
    using Limits = std::numeric_limits<Float>;
    static constexpr std::size_t kPrecision = Limits::digits - Limits::min_exponent;

    char text[Limits::max_exponent10 + kPrecision + 16];
};

std::size_t significantDigits(const Number& number) {
    if (number.whole != "0")
        return number.whole.size() + number.fraction.size();
    const std::size_t first = number.fraction.find_first_not_of('0');
    return first == std::string_view::npos ? 1 : number.fraction.size() - first;
}

/// Lays out a finite value that is not negative. The result points into `digits`.
template <class Float>
Number layOut(const Conversion& conversion, Float value, FloatDigits<Float>& digits) {
    const bool hex = conversion.letter == 'a';
    const bool general = conversion.letter == 'g';
    const auto style = hex                        ? std::chars_format::hex
                       : general                  ? std::chars_format::general
                       : conversion.letter == 'e' ? std::chars_format::scientific
                                                  : std::chars_format::fixed;
    const std::size_t precision = std::max<std::size_t>(conversion.precision.value_or(hex ? 0 : 6), general);
    const auto exactPrecision = static_cast<int>(std::min(precision, digits.kPrecision));
    const char* end =
        hex && !conversion.precision
            ? std::to_chars(digits.text, std::end(digits.text), value, style).ptr
            : std::to_chars(digits.text, std::end(digits.text), value, style, exactPrecision).ptr;

    const std::string_view text(digits.text, end);
    const std::string_view mantissa = text.substr(0, text.find(hex ? 'p' : 'e'));
    // For a `long double`, MinGW's `to_chars` writes the host's decimal point.
    const std::size_t point = mantissa.find_first_not_of("0123456789abcdef");
    Number number;
    number.prefix = hex ? "0x" : "";
    number.whole = mantissa.substr(0, point);
    if (point != std::string_view::npos)
        number.fraction = mantissa.substr(point + 1);
    number.exponent = text.substr(mantissa.size());
    number.point = !number.fraction.empty() || conversion.alternate;
    if (!general)
        number.trailingZeros = precision - std::min(precision, number.fraction.size());
    else if (conversion.alternate)
        number.trailingZeros = precision - significantDigits(number);
    return number;
}

template <class Char>
class Formatter {
public:
    Formatter(std::span<Char> buffer, const Char* format, std::va_list arguments)
        : m_buffer(buffer), m_capacity(buffer.empty() ? 0 : buffer.size() - 1), m_format(format) {
        va_copy(m_arguments, arguments);
    }
    Formatter(const Formatter&) = delete;
    Formatter& operator=(const Formatter&) = delete;
    ~Formatter() { va_end(m_arguments); }

    std::optional<std::size_t> run() {
        bool valid = true;
        while (valid && !m_format.empty()) {
            const Text literal = m_format.substr(0, m_format.find('%'));
            put(literal);
            m_format.remove_prefix(literal.size());
            if (take("%%"))
                put(1, '%');
            else if (take("%"))
                valid = convert();
        }
        valid = valid && m_length <= kMaxCount;
        if (!m_buffer.empty())
            m_buffer[valid ? std::min(m_length, m_capacity) : 0] = 0;
        return valid ? std::optional(m_length) : std::nullopt;
    }

private:
    using Text = std::basic_string_view<Char>;

    // Reading the format and the arguments

    bool take(std::string_view expected) {
        const auto same = [](char wanted, Char c) { return c == static_cast<Char>(wanted); };
        const bool found = std::ranges::equal(expected, m_format.substr(0, expected.size()), same);
        if (found)
            m_format.remove_prefix(expected.size());
        return found;
    }

    template <class T>
    T argument() {
        // The analyzer does not follow the constructor's `va_copy`.
        return va_arg(m_arguments, T);  // NOLINT(clang-analyzer-valist.Uninitialized)
    }

    /// A width or a precision; only an argument's can be negative.
    std::int64_t takeCount() {
        if (take("*"))
            return argument<int>();
        std::int64_t count = 0;
        for (; !m_format.empty() && isDigit(m_format.front()); m_format.remove_prefix(1))
            count = std::min<std::int64_t>(count * 10 + (m_format.front() - '0'), kMaxCount + 1);
        return count;
    }

    void takeFlags(Conversion& conversion) {
        while (true) {
            if (take("-"))
                conversion.leftAligned = true;
            else if (take("+"))
                conversion.plusSign = true;
            else if (take(" "))
                conversion.spaceSign = true;
            else if (take("#"))
                conversion.alternate = true;
            else if (take("0"))
                conversion.zeroPadded = true;
            else
                return;
        }
    }

    std::optional<Conversion> takeConversion() {
        Conversion conversion;
        takeFlags(conversion);
        const std::int64_t width = takeCount();
        conversion.leftAligned |= width < 0;
        conversion.width = static_cast<std::size_t>(std::abs(width));
        if (const std::int64_t precision = take(".") ? takeCount() : -1; precision >= 0)
            conversion.precision = static_cast<std::size_t>(precision);
        for (const auto& [modifier, size] : kSizeModifiers) {
            if (take(modifier)) {
                conversion.size = size;
                break;
            }
        }
        for (const char letter : std::string_view("diuoxXfFeEgGaAcsp")) {
            if (conversion.precision <= kMaxCount && take({&letter, 1})) {
                conversion.letter = toLower(letter);
                conversion.upperCase = letter != conversion.letter;
                return conversion;
            }
        }
        return std::nullopt;
    }

    // Converting

    /// False for a malformed conversion.
    bool convert() {
        const std::optional<Conversion> taken = takeConversion();
        if (!taken)
            return false;
        const Conversion& conversion = *taken;
        switch (conversion.letter) {
            case 'd':
            case 'i':
            case 'u':
            case 'o':
            case 'x':
                return convertInteger(conversion);
            case 'c':
            case 's':
                return convertText(conversion);
            case 'p':
                putInteger(conversion, reinterpret_cast<std::uintptr_t>(argument<void*>()), "");
                return conversion.size == Size::Default;
            default:
                return convertFloat(conversion);
        }
    }

    bool convertInteger(const Conversion& conversion) {
        switch (conversion.size) {
            case Size::Default:
                return convertInteger(conversion, argument<int>());
            case Size::Char:
                return convertInteger(conversion, static_cast<signed char>(argument<int>()));
            case Size::Short:
                return convertInteger(conversion, static_cast<short>(argument<int>()));
            case Size::Long:
                return convertInteger(conversion, argument<long>());
            case Size::LongLong:
                return convertInteger(conversion, argument<long long>());
            case Size::Max:  // NOLINT(bugprone-branch-clone): the two types need not be the same
                return convertInteger(conversion, argument<std::intmax_t>());
            case Size::Pointer:
                return convertInteger(conversion, argument<std::ptrdiff_t>());
            default:
                return false;
        }
    }

    template <class Signed>
    bool convertInteger(const Conversion& conversion, Signed value) {
        using Unsigned = std::make_unsigned_t<Signed>;
        const auto bits = static_cast<Unsigned>(value);
        if (conversion.letter == 'd' || conversion.letter == 'i')
            putInteger(conversion, value < 0 ? static_cast<Unsigned>(0 - bits) : bits,
                       conversion.sign(value < 0));
        else
            putInteger(conversion, bits, "");
        return true;
    }

    bool convertFloat(const Conversion& conversion) {
        if (conversion.size == Size::LongDouble)
            putFloat(conversion, argument<long double>());
        else if (conversion.size == Size::Default || conversion.size == Size::Long)
            putFloat(conversion, argument<double>());
        else
            return false;
        return true;
    }

    bool convertText(const Conversion& conversion) {
        if (conversion.size == Size::Default)
            convertText<Char>(conversion);
        else if (conversion.size == Size::Long)
            convertText<wchar_t>(conversion);
        else
            return false;
        return true;
    }

    template <class Unit>
    void convertText(const Conversion& conversion) {
        if (conversion.letter == 'c') {
            const auto unit = static_cast<Unit>(argument<int>());
            return putText(conversion, std::basic_string_view<Unit>(&unit, 1));
        }
        static constexpr Unit kNull[] = {'(', 'n', 'u', 'l', 'l', ')', 0};
        const auto* given = argument<const Unit*>();
        putText(conversion, fittingPart(given ? given : kNull, conversion.precision.value_or(kMaxCount + 1)));
    }

    /// As much of a text as fits in `limit` units of the output. One that fills them needs no terminator.
    static Text fittingPart(const Char* text, std::size_t limit) {
        std::size_t length = 0;
        while (length < limit && text[length] != 0)
            ++length;
        return {text, length};
    }

    /// A text that has to be converted fits by whole characters.
    static std::wstring_view fittingPart(const wchar_t* text, std::size_t limit) {
        const wchar_t* end = text;
        for (std::size_t output = 0; output < limit && *end != 0;) {
            std::wstring_view rest(end, isHighSurrogate(static_cast<char32_t>(*end)) ? 2 : 1);
            output += encode<Char>(takeCodePoint(rest)).count;
            if (output <= limit)
                end = rest.data();
        }
        return {text, end};
    }

    // Writing

    std::size_t room() const { return m_capacity - std::min(m_capacity, m_length); }

    void put(Text text) {
        if (room() > 0)
            text.copy(&m_buffer[m_length], room());
        m_length += text.size();
    }

    void put(std::size_t count, Char c) {
        if (room() > 0)
            std::fill_n(&m_buffer[m_length], std::min(count, room()), c);
        m_length += count;
    }

    void putField(const Conversion& conversion, std::size_t length, auto putContent) {
        const std::size_t padding = conversion.paddingFor(length);
        put(conversion.leftAligned ? 0 : padding, ' ');
        putContent();
        put(conversion.leftAligned ? padding : 0, ' ');
    }

    void putText(const Conversion& conversion, Text text) {
        putField(conversion, text.size(), [&] { put(text); });
    }

    void putText(const Conversion& conversion, std::wstring_view text) {
        std::size_t length = 0;
        for (std::wstring_view rest = text; !rest.empty();)
            length += encode<Char>(takeCodePoint(rest)).count;
        putField(conversion, length, [&] {
            while (!text.empty())
                put(encode<Char>(takeCodePoint(text)).view());
        });
    }

    void putNumber(const Conversion& conversion, const Number& number, bool mayPadWithZeros) {
        const Text point = number.point ? decimalPoint<Char>() : Text();
        const std::size_t length = number.sign.size() + number.prefix.size() + number.leadingZeros +
                                   number.whole.size() + point.size() + number.fraction.size() +
                                   number.trailingZeros + number.exponent.size();
        const bool padWithZeros = mayPadWithZeros && conversion.zeroPadded && !conversion.leftAligned;
        const std::size_t zeros = padWithZeros ? conversion.paddingFor(length) : 0;
        const auto putAscii = [&](std::string_view text) {
            for (const char c : text)
                put(1, static_cast<Char>(conversion.upperCase ? toUpper(c) : c));
        };
        putField(conversion, length + zeros, [&] {
            putAscii(number.sign);
            putAscii(number.prefix);
            put(zeros + number.leadingZeros, '0');
            putAscii(number.whole);
            put(point);
            putAscii(number.fraction);
            put(number.trailingZeros, '0');
            putAscii(number.exponent);
        });
    }

    void putInteger(const Conversion& conversion, std::uintmax_t magnitude, std::string_view sign) {
        const char letter = conversion.letter;
        const int base = letter == 'o' ? 8 : letter == 'x' || letter == 'p' ? 16 : 10;
        char digits[std::numeric_limits<std::uintmax_t>::digits / 3 + 1];
        Number number;
        number.sign = sign;
        // Zero has no digits of its own: it is written as the zeros that the precision asks for.
        if (magnitude != 0)
            number.whole = {digits, std::to_chars(digits, std::end(digits), magnitude, base).ptr};
        if (letter == 'p' || (letter == 'x' && conversion.alternate && magnitude != 0))
            number.prefix = "0x";
        const std::size_t leastDigits = number.whole.size() + (letter == 'o' && conversion.alternate ? 1 : 0);
        number.leadingZeros = std::max(conversion.precision.value_or(1), leastDigits) - number.whole.size();
        putNumber(conversion, number, !conversion.precision);
    }

    /// Not inlined, so that only a format with a `long double` needs the stack for its digits.
    template <class Float>
    [[gnu::noinline]] void putFloat(const Conversion& conversion, Float value) {
        FloatDigits<Float> digits;
        Number number;
        if (std::isfinite(value))
            number = layOut(conversion, std::abs(value), digits);
        else
            number.whole = std::isnan(value) ? "nan" : "inf";
        number.sign = conversion.sign(std::signbit(value));
        putNumber(conversion, number, std::isfinite(value));
    }

    std::span<Char> m_buffer;
    /// The buffer's room before the terminator.
    std::size_t m_capacity;
    /// The length of the output so far, whether or not it fitted.
    std::size_t m_length = 0;
    /// What is left of the format.
    Text m_format;
    std::va_list m_arguments;
};

}  // namespace

template <class Char>
std::optional<std::size_t> vformat(std::type_identity_t<std::span<Char>> buffer, const Char* format,
                                   std::va_list arguments) noexcept {
    return Formatter<Char>(buffer, format, arguments).run();
}

template std::optional<std::size_t> vformat(std::span<char>, const char*, std::va_list) noexcept;
template std::optional<std::size_t> vformat(std::span<char16_t>, const char16_t*, std::va_list) noexcept;

}  // namespace crt
