/*
 * Checks `DateTime`, a count of ticks from the start of 2000, against tables of texts, system
 * times and short buffers. Ticks are compared as signed numbers, so that dates before 2000 are
 * negative.
 */
#include "time/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

using namespace std::chrono;
using namespace std::literals;

constexpr std::int64_t kSecond = 90'000;
constexpr std::int64_t kDay = 86'400 * kSecond;
// 2024-03-05T14:07:09.123: 8,830 days make 68,662,080,000,000 ticks, and 50,829.123 seconds add
// 4,574,621,070.
constexpr std::int64_t kSample = 68'666'654'621'070;

// A negative count wraps around to the upper end of the unsigned range, and the cast in `Parse`
// turns it back.
DateTime fromSigned(std::int64_t ticks) {
    return DateTime(static_cast<std::uint64_t>(ticks));
}

TEST(DateTime, Parse) {
    // Date fields are reduced modulo 65,536, so 67536-65537-65538 reads as 2000-1-2, one day. Two
    // time fields are minutes and seconds: 1:2 is 62 seconds. When the date or time is out of
    // range the date is dropped and the time still counts, so 24:00:00 gives a whole day.
    const struct {
        const char* text;
        std::int64_t ticks;
    } cases[] = {
        {"", 0},
        {"2024-03-05T14:07:09.123Z", kSample},
        {"2024-03-05T14:07:09.1234567", kSample + 41},
        {"2024-03-05", 68'662'080'000'000},
        {"2024-03-05T", 68'662'080'000'000},
        {"2000-02-29T1:2", 59 * kDay + 62 * kSecond},
        {"1999-12-31T23:59:59.5", -kSecond / 2},
        {"1601-01-01", -145'731 * kDay},
        {"9999-12-31", 2'921'939 * kDay},
        {"62000-01-01", 150 * 146'097 * kDay},
        {"67536-65537-65538", kDay},
        // Times alone
        {"10:20:30", 3'350'700'000},
        {"20:30.05", 110'700'000 + 4'500},
        {"1 2", 12 * kSecond},
        {"1.2.5", 2 * kSecond + kSecond / 2},
        {"0.99999999999999999999", kSecond - 1},
        {"3.12345678901 UTC", 3 * kSecond},
        {"00000000000000000007", 7 * kSecond},
        {"2147483647", 65'535 * kSecond},
        // No valid date and time
        {"2023-02-29T10:00:00", 36'000 * kSecond},
        {"2024-257-05T10:00:00", 36'000 * kSecond},
        {"1600-12-31T10:00:00", 36'000 * kSecond},
        {"2024-03T10:00:00", 36'000 * kSecond},
        {"2024-03-05T24:00:00", kDay},
        {"2024-03-05T00:60:00", 3600 * kSecond},
        {"2024-03-257T10:00:00", 36'000 * kSecond},
        {"2024-03-05T00:00:60", 60 * kSecond},
        // Malformed
        {"2024-03-05T14:07:09+01:00", 0},
        {"2024-03-05-01", 0},
        {"2024T10:00-1", 0},
        {"2024.03.05T14:07:09.123", 0},
        {"2147483649", 0},
        {"99999999999999999999999:1:1", 0},
    };
    for (const auto& [text, ticks] : cases)
        EXPECT_EQ(static_cast<std::int64_t>(DateTime::parse(text).ticks()), ticks) << text;
}

TEST(DateTime, ToStringAndToSysTime) {
    // A millisecond is 90 ticks and the rest is rounded down, so 89 more ticks change nothing and
    // -1 falls in the last millisecond of 1999. The last two rows set bit 63 or bit 62 on top of
    // one day, and the date stays 2000-01-02.
    const struct {
        std::int64_t ticks;
        std::string_view text;
        sys_time<milliseconds> time;
    } cases[] = {
        {0, "2000.01.01T00:00:00.000", sys_days(2000y / 1 / 1)},
        {kSample + 89, "2024.03.05T14:07:09.123", sys_days(2024y / 3 / 5) + 14h + 7min + 9123ms},
        {-1, "1999.12.31T23:59:59.999", sys_days(2000y / 1 / 1) - 1ms},
        {-145'731 * kDay, "1601.01.01T00:00:00.000", sys_days(1601y / 1 / 1)},
        {INT64_MIN + kDay, "2000.01.02T00:00:00.000", sys_days(2000y / 1 / 2)},
        {(std::int64_t{1} << 62) + kDay, "2000.01.02T00:00:00.000", sys_days(2000y / 1 / 2)},
    };
    // The text has 23 characters, which leaves room for just the terminating null.
    char buffer[24];
    for (const auto& [ticks, text, time] : cases) {
        EXPECT_EQ(fromSigned(ticks).toString(buffer, sizeof buffer), text);
        EXPECT_EQ(fromSigned(ticks).toSysTime(), time) << text;
    }
    // The system time counts in steps of 100 nanoseconds from 1970.
    EXPECT_EQ(fromSigned(kSample).toSysTime().time_since_epoch().count(), 17'096'476'291'230'000);
    EXPECT_EQ(DateTime::parse("9999-12-31").toSysTime(), sys_days(9999y / 12 / 31));
    EXPECT_STREQ(DateTime(std::uint64_t{1} << 51).toString(buffer, sizeof buffer), "2000.01.01T00:00:00.000");
}

TEST(DateTime, FormatStaysWithinItsBuffer) {
    // The length includes the terminating null: 5 leaves room for 2024 alone, and 0 or less writes
    // nothing. With 9 the text fits, and the last byte within the length is null as well.
    const struct {
        std::int32_t length;
        std::string_view buffer;
    } cases[] = {{-1, "<.........>"},
                 {0, "<.........>"},
                 {1, "<\0........>"sv},
                 {5, "<2024\0....>"sv},
                 {9, "<2024/3\0.\0>"sv}};
    for (const auto& [length, expected] : cases) {
        std::string buffer = "<.........>";
        EXPECT_EQ(fromSigned(kSample).format(&buffer[1], length, "%d/%d"), &buffer[1]);
        EXPECT_EQ(buffer, expected) << length;
    }
}

}  // namespace
