#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "support/module_locale.h"
#include "support/system.h"
#include "support/texts.h"

namespace {

using namespace std::literals;

TEST(StringNumbers, IntegersSaturateAtTheirOwnWidth) {
    const struct {
        std::string_view text;
        std::int32_t asInt;
        std::uint32_t asUInt;
        std::uint64_t asUInt64;
    } cases[] = {
        {"42abc", 42, 42, 42},
        {"abc", 0, 0, 0},
        {"\t\n +17", 17, 17, 17},
        {"+-1", 0, 0, 0},
        {"0x1A", 0, 26, 26},
        {"0x", 0, 0, 0},
        {"0179", 179, 15, 15},
        {"0b11", 0, 0, 0},
        {"12\00034"sv, 12, 12, 12},
        {"-1", -1, UINT32_MAX, UINT64_MAX},
        {"2147483648", INT32_MAX, 0x80000000, 0x80000000},
        {"-2147483649", INT32_MIN, 0x7FFFFFFF, 0xFFFFFFFF7FFFFFFF},
        {"4294967296", INT32_MAX, UINT32_MAX, 0x100000000},
        {"-4294967296", INT32_MIN, UINT32_MAX, 0xFFFFFFFF00000000},
        {"-18446744073709551616", INT32_MIN, UINT32_MAX, UINT64_MAX},
    };
    for (const auto& [content, asInt, asUInt, asUInt64] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(text(content).toInt(), asInt);
        EXPECT_EQ(text(content).toUInt(), asUInt);
        EXPECT_EQ(text(content).toUInt64(), asUInt64);
    }

    const struct {
        const char* text;
        int base;
        std::uint32_t value;
    } withBase[] = {{"ff", 16, 255}, {"0XfF", 16, 255}, {"ff", 10, 0}, {"zZ", 36, 1295},
                    {"0b1", 2, 0},   {"1", 1, 0},       {"1", 37, 0},  {"1", -1, 0}};
    for (const auto& [content, base, value] : withBase) {
        EXPECT_EQ(text(content).toUIntBase(base), value) << content << " in base " << base;
        EXPECT_EQ(text(content).toUInt64Base(base), value) << content << " in base " << base;
    }
}

TEST(StringNumbers, FloatsAreReadInEveryStandardForm) {
    const std::string midpoint = "9007199254740993." + std::string(900, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"  7x", 7},
        {"-.5e1", -5},
        {"1.e", 1},
        {"1e+", 1},
        {"1d2", 1},
        {"1,5", 1},
        {"", 0},
        {"-.e1", 0},
        {"0x1.8p1", 3},
        {"-0X.Cz", -0.75},
        {"INFinity", HUGE_VAL},
        {"-1e309", -HUGE_VAL},
        {"1e-400", 0},
        {"1e99999999999999999999", HUGE_VAL},
        {"5e-324", DBL_TRUE_MIN},
        {"0." + std::string(2000, '0') + "25e2001", 2.5},
        {midpoint, 9007199254740992.0},
        {midpoint + "1", 9007199254740994.0},
    };
    for (const auto& [content, value] : cases) {
        const std::u16string wide(content.begin(), content.end());
        EXPECT_EQ(text(content).toDouble(), value) << content;
        EXPECT_EQ(text(wide).toFloat(), static_cast<float>(value)) << content;
        EXPECT_EQ(wideTextToFloat(wide.c_str()), static_cast<float>(value)) << content;
    }
    EXPECT_TRUE(std::isnan(text("nan").toDouble()));
    EXPECT_EQ(text("1e39").toFloat(), HUGE_VALF);
    EXPECT_EQ(text(u"\u0131").toFloat(), 0) << "a unit is not taken for its low byte";
}

TEST(StringNumbers, FloatsFollowTheLocalePassedOrTheModulesAndNeverTheHosts) {
    _locale_t comma = _create_locale(LC_NUMERIC, commaLocale());
    _locale_t classic = _create_locale(LC_NUMERIC, "C");
    ASSERT_TRUE(comma && classic);
    {
        const HostLocale host(commaLocale());
        EXPECT_EQ(text("1.5").toDouble(), 1.5);
        EXPECT_EQ(text(u"1,5").toFloat(), 1);
        EXPECT_EQ(text("1,5").toDouble(comma), 1.5);
        EXPECT_EQ(text("1.5").toFloat(comma), 1);
    }
    const ModuleLocale module(commaLocale());
    EXPECT_EQ(text("1.5").toDouble(), 1);
    EXPECT_EQ(text(u"1,5").toFloat(), 1.5);
    EXPECT_EQ(text("1.5").toDouble(classic), 1.5);
    EXPECT_EQ(SmartString::fromDouble(1.5, "%.1f").view(), "1.5");
    EXPECT_EQ(SmartString::fromFloat(1.5, 1, ';').view(), "1;5");
    _free_locale(comma);
    _free_locale(classic);
}

TEST(StringNumbers, Shapes) {
    const struct {
        std::string_view text;
        bool isTrue;
        bool isInteger;
        bool isNumber;
    } cases[] = {
        {"", false, false, false},    {"123", true, true, true},      {"-5", false, true, true},
        {"+", false, true, true},     {"12\0x"sv, true, true, true},  {"1.2,3", true, false, true},
        {",", false, false, true},    {"-.5E-5", false, false, true}, {"1e+", true, false, true},
        {"1e", true, false, false},   {"e5", false, false, false},    {"2e5.0", false, false, false},
        {"2-2", false, false, false}, {" 1", false, false, false},    {"true", true, false, false},
        {"T", true, false, false},    {"yes", false, false, false},
    };
    for (const auto& [content, isTrue, isInteger, isNumber] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(text(content).toBool(), isTrue);
        EXPECT_EQ(text(content).isInteger(), isInteger);
        EXPECT_EQ(text(content).isNumber(), isNumber);
    }
}

TEST(StringNumbers, Writing) {
    const struct {
        SmartString written;
        std::string expected;
    } cases[] = {
        {SmartString::fromUInt(UINT32_MAX), "4294967295"},
        {SmartString::fromUIntHex(0x1A2B, 0), ""},
        {SmartString::fromUIntHex(0x1A2B, 1), "2B"},
        {SmartString::fromUIntHex(0x1A2B, 0x80000001), "00001A2B"},
        {SmartString::fromDouble(3, "%8.3f"), "3.000"},
        {SmartString::fromDouble(3, "\t%-3g,"), "\t3  ."},
        {SmartString::fromDouble(3, "%.99f"), "3." + std::string(61, '0')},
        {SmartString::fromDouble(3, "%f%"), ""},
        {SmartString::fromFloatFormat(1.5, "v=%.1f.", ';'), "v=1;5;"},
        {SmartString::fromFloat(0.125, 2, ','), "0,12"},
        {SmartString::fromFloat(2.5, 2, '\0'), "2"},
        {SmartString::fromFloat(2.5, 1'000'000'000, '.'), "2.5" + std::string(28, '0')},
        {SmartString::fromFloat(2.5, UINT32_MAX, '.'), ""},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written.view(), expected);
}

}  // namespace
