// Only here can a process change its own zone.

#include <gtest/gtest.h>

#include <cstdlib>

#include "time/date_time.h"

namespace {

TEST(TimeZone, TheZoneIsAskedOnEveryCall) {
    const char* own = std::getenv("RALQ_ZONE");
    ASSERT_NE(own, nullptr);
    const std::wstring before = DateTime().toWString();
    setenv("TZ", "Asia/Tokyo", 1);
    EXPECT_EQ(DateTime().toWString(), L"2000-01-01 09:00:00.000 JST");
    setenv("TZ", own, 1);
    EXPECT_EQ(DateTime().toWString(), before);
}

}  // namespace
