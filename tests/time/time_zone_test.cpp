// Runs once for each zone below, with TZ and RALQ_ZONE naming it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include "support/system.h"
#include "time/date_time.h"

namespace {

using namespace std::chrono;

struct Shown {
    std::wstring time;
    std::wstring abbreviation;
    std::wstring offset;

    std::wstring onThisTarget() const { return time + L' ' + (kOnWindows ? offset : abbreviation); }
};

struct Zone {
    minutes standardOffset;
    /// 2024-01-01 00:00:00.250 and 2024-07-01 00:00:00 UTC.
    Shown winter;
    Shown summer;
};

Zone expectedZone() {
    const std::map<std::string, Zone> zones = {
        {"Europe/Berlin",
         {1h,
          {L"2024-01-01 01:00:00.250", L"CET", L"GMT+1"},
          {L"2024-07-01 02:00:00.000", L"CEST", L"GMT+2"}}},
        {"America/St_Johns",
         {-3h - 30min,
          {L"2023-12-31 20:30:00.250", L"NST", L"GMT-3:30"},
          {L"2024-06-30 21:30:00.000", L"NDT", L"GMT-2:30"}}},
    };
    const char* name = std::getenv("RALQ_ZONE");
    return zones.at(name ? name : "");
}

TEST(TimeZone, ToWStringFollowsDaylightTime) {
    EXPECT_EQ(DateTime::parse("2024-01-01T00:00:00.25").toWString(), expectedZone().winter.onThisTarget());
    EXPECT_EQ(DateTime::parse("2024-07-01").toWString(), expectedZone().summer.onThisTarget());
}

TEST(TimeZone, ToWStringReachesBothEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::parse("1601-01-01").toWString().substr(0, 3), L"160");
    EXPECT_EQ(DateTime::parse("30999-12-15").toWString().substr(0, 9), L"30999-12-");
}

TEST(TimeZone, TheClockIsReadAsUtcOrAsLocalTime) {
    // The system reads its coarse clock, which may lag a little.
    const auto before = floor<seconds>(system_clock::now()) - 1s;
    const DateTime utc = DateTime::nowUtc();
    const DateTime local = DateTime::nowLocal();
    const auto after = system_clock::now() + 1s;

    const auto isNow = [&](DateTime::SysTime time) { return before <= time && time <= after; };
    const auto standard = local.toSysTime() - expectedZone().standardOffset;
    EXPECT_TRUE(isNow(utc.toSysTime()));
    EXPECT_TRUE(isNow(standard) || isNow(standard - 1h));
    EXPECT_EQ(utc.ticks() % 90, 0U);
}

}  // namespace
