#include <cerrno>
#include <ctime>
#include <system_error>

#include "platform/time_zone.h"
#include "platform/win32.h"

namespace {

/// `localtime_r` need not notice by itself that the zone has changed.
std::tm* localTime(const std::time_t* instant, std::tm* fields) {
    tzset();
    return localtime_r(instant, fields);
}

/// All zero, which is no date, when the time cannot be broken down.
SYSTEMTIME clockFields(std::tm* (*breakDown)(const std::time_t*, std::tm*)) {
    std::timespec now{};
    std::tm fields{};
    if (std::timespec_get(&now, TIME_UTC) == 0 || !breakDown(&now.tv_sec, &fields))
        return {};
    const auto word = [](long value) { return static_cast<WORD>(value); };
    return {word(fields.tm_year + 1900), word(fields.tm_mon + 1),      word(fields.tm_wday),
            word(fields.tm_mday),        word(fields.tm_hour),         word(fields.tm_min),
            word(fields.tm_sec),         word(now.tv_nsec / 1'000'000)};
}

}  // namespace

void GetLocalTime(SYSTEMTIME* now) {
    *now = clockFields(localTime);
}

void GetSystemTime(SYSTEMTIME* now) {
    *now = clockFields(gmtime_r);
}

platform::ZoneState platform::currentZoneAt(std::chrono::sys_seconds instant) {
    const std::time_t seconds = instant.time_since_epoch().count();
    std::tm fields{};
    if (!localTime(&seconds, &fields))
        throw std::system_error(errno, std::generic_category(), "no local time");
    return {std::chrono::seconds(fields.tm_gmtoff), fields.tm_zone};
}
