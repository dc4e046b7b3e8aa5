/*
 * Checks crt::format in narrow and UTF-16 form. Most tests go through print, which measures the
 * output and then writes it; expectAsTheCLibrary compares the result with snprintf, while results
 * that libraries may differ on are spelled out. The failure and truncation cases call crt::format
 * directly, because they look at what is left in the buffer. The last test changes the host's
 * locale and then the module's, one at a time.
 */
#include "platform/crt/format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/module_locale.h"
#include "support/system.h"

namespace {

constexpr char kFailed[] = "<failed>";

template <class Char>
std::basic_string<Char> print(const Char* format, auto... arguments) {
    const auto length = crt::format<Char>({}, format, arguments...);
    // A format refused on the measuring pass yields the marker, so a failure shows up as a plain
    // text mismatch.
    if (!length)
        return {std::begin(kFailed), std::end(kFailed) - 1};
    // The length leaves out the terminator, which the second pass writes into the string's own
    // closing slot; hence the + 1.
    std::basic_string<Char> output(*length, '?');
    crt::format({output.data(), *length + 1}, format, arguments...);
    return output;
}

/// Holds both widths against the C library, for every mix of flags, width and precision.
void expectAsTheCLibrary(const std::string& conversion, auto value) {
    for (const char* flags : {"", "-", "+", " ", "#", "0", "-0", "+ #0"}) {
        // MinGW's library gets these wrong; the next test has them.
        if ((conversion.ends_with('u') && std::strchr(flags, ' ')) ||
            (conversion.ends_with('o') && std::strchr(flags, '#')))
            continue;
        for (const char* size : {"", "14", ".0", ".3", "14.", "30.20"}) {
            const std::string format = std::string("[%") + flags + size + conversion + ']';
            // DBL_MAX with 20 decimals needs 309 + 1 + 20 characters plus sign and brackets, so
            // snprintf cuts nothing.
            char buffer[512];
            std::snprintf(buffer, sizeof buffer, format.c_str(), value);
            const std::string expected = buffer;
            ASSERT_EQ(print(format.c_str(), value), expected) << format;
            ASSERT_EQ(print(std::u16string(format.begin(), format.end()).c_str(), value),
                      std::u16string(expected.begin(), expected.end()));
        }
    }
}

TEST(Format, NumbersComeOutAsFromTheCLibrary) {
    for (const std::string letter : {"d", "i", "u", "o", "x", "X"}) {
        // 0x1FF80 shows the narrowing: h keeps 0xFF80 and hh keeps 0x80, both -128 when signed but
        // 65408 and 128 when unsigned.
        for (const int value : {0, 7, -1, 0x1FF80, INT_MIN}) {
            for (const char* size : {"", "h", "hh"})
                expectAsTheCLibrary(size + letter, value);
        }
        expectAsTheCLibrary("l" + letter, LONG_MAX);
        for (const char* size : {"ll", "j", "z", "t"})
            expectAsTheCLibrary(size + letter, INT64_MIN);
    }
    for (const std::string letter : {"f", "e", "E", "g", "G"}) {
        for (const double value :
             {0.0, -0.0, 1.0, 0.0001234, -1234.5678, 100000.0, 1e-5, DBL_MAX, DBL_TRUE_MIN}) {
            expectAsTheCLibrary(letter, value);
            // A third has no finite binary form, so a long double wider than double carries digits
            // that a detour through double would lose.
            expectAsTheCLibrary("L" + letter, static_cast<long double>(value) / 3);
        }
    }
}

TEST(Format, WhatCLibrariesDisagreeOn) {
    EXPECT_EQ(print("% u %#o %#o %#.0o %#.3o", 7U, 8U, 0U, 0U, 8U), "7 010 0 0 010");
    // These are exact ties, which go to the even digit: 0.125 becomes 0.12 but 0.375 becomes 0.38.
    EXPECT_EQ(print("%.2f %.2f %.0f %.0f %.0e", 0.125, 0.375, 0.5, 2.5, 25.0), "0.12 0.38 0 2 2e+01");
    EXPECT_EQ(print("%a %#.0A %.15a %+09a", 3.0, 1.0, 0.5, 0.0),
              "0x1.8p+1 0X1.P+0 0x1.000000000000000p-1 +0x000p+0");
    // The 0 flag does not apply to infinity, which is padded with spaces.
    EXPECT_EQ(print("%06f|%-+5F|%e", -HUGE_VAL, HUGE_VAL, std::nan("")), "  -inf|+INF |nan");
    EXPECT_EQ(print("%p %s", reinterpret_cast<void*>(0xABC), static_cast<char*>(nullptr)), "0xabc (null)");
    EXPECT_EQ(print("%.1100f", 0.5), "0.5" + std::string(1099, '0'));
    EXPECT_EQ(print("%.20000Lf", LDBL_MAX).size(), 4933U + 1 + 20000);
}

TEST(Format, TextAndStarArguments) {
    const char unterminated[] = {'a', 'b'};
    EXPECT_EQ(print("%5s|%-3c|%.2s|100%%", "abc", 'x', unterminated), "  abc|x  |ab|100%");
    // A negative star width means left-justified, so -3 gives "2  "; a negative star precision
    // counts as absent, giving six decimals.
    EXPECT_EQ(print("%*d|%*d|%.*f|%.*f", 3, 1, -3, 2, 1, 0.5, -1, 0.5), "  1|2  |0.5|0.500000");
    EXPECT_EQ(print(u"\u20AC%3s%c", u"\u0125\u00E9", u'\u4E2D'), u"\u20AC \u0125\u00E9\u4E2D");
    // Precision counts output bytes and never splits a character: the second two-byte letter would
    // make 4 of 3, so one is written and padded to 4.
    EXPECT_EQ(print("%ls|%4.3ls|%lc", L"\U0001F600", L"\u00E9\u00E9", L'\u20AC'),
              "\U0001F600|  \u00E9|\u20AC");
    EXPECT_EQ(print(u"%ls|%.2ls", L"a\U0001F600", L"a\U0001F600"), u"a\U0001F600|a");
    const wchar_t wideUnterminated[] = {0xE9, 0xE9};
    EXPECT_EQ(print("%.4ls", wideUnterminated), "\u00E9\u00E9");
}

TEST(Format, MalformedFormatsFailAndLongOutputIsCut) {
    int written = -1;
    for (const char* format : {"a%n", "a%", "%5", "%y", "%1$d", "%5%", "%Ld", "%hf", "%hs", "%lp", "%S",
                               "%2147483648p", "%.2147483648s", "x%2147483647p"}) {
        // The old content must be gone even when valid text, such as the "a" of "a%n", comes
        // before the error.
        char buffer[4] = "old";
        EXPECT_EQ(crt::format(buffer, format, &written), std::nullopt) << format;
        EXPECT_STREQ(buffer, "") << format;
    }
    EXPECT_EQ(written, -1);

    char buffer[6];
    // The full length is returned although only five characters and the terminator fit.
    EXPECT_EQ(crt::format(buffer, "%.2000000000f", 1.5), 2'000'000'002U);
    EXPECT_STREQ(buffer, "1.500");
}

TEST(Format, FollowsTheModulesLocaleAndNeverTheHosts) {
    {
        const HostLocale host(commaLocale());
        EXPECT_EQ(print("%.1f %.1Le %g %a", 1.5, 1.5L, 1.5, 1.5), "1.5 1.5e+00 1.5 0x1.8p+0");
    }
    const ModuleLocale module(commaLocale());
    // The period after the first conversion is literal text and must stay a period.
    EXPECT_EQ(print("%.1f. %.1Le %g %a", 1.5, 1.5L, 1.5, 1.5), "1,5. 1,5e+00 1,5 0x1,8p+0");
    EXPECT_EQ(print(u"%.1f", 1.5), u"1,5");
    EXPECT_EQ(hostWritesOneAndAHalf(), "1.5");
}

}  // namespace
