/*
 * Finds a zone's offset from UTC by having Windows turn an instant into local time and subtracting
 * the two. The instant becomes a FILETIME, then calendar fields, is shifted by the rules for its
 * year and comes back as a FILETIME. The difference in ticks, in minutes, gives both the offset
 * and its name.
 */
#include "platform/time_zone.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "platform/crt/format.h"
#include "platform/win32.h"

namespace platform {
namespace {

using namespace std::chrono;

using FileTicks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
// FILETIME counts 100-nanosecond ticks from this day.
constexpr sys_days kFileTimeEpoch = 1601y / January / 1;

FILETIME toFileTime(sys_seconds instant) {
    const auto ticks = static_cast<std::uint64_t>(FileTicks(instant - kFileTimeEpoch).count());
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

FileTicks ticksOf(FILETIME time) {
    return FileTicks(std::int64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime);
}

// `hh_mm_ss` holds magnitudes and keeps the sign apart: -210 minutes gives "GMT-3:30", 60 gives
// "GMT+1" and 0 gives "GMT+0".
std::string nameOf(minutes offset) {
    const hh_mm_ss parts(offset);
    char name[16];
    crt::format(name, parts.minutes() == 0min ? "GMT%c%d" : "GMT%c%d:%02d", parts.is_negative() ? '-' : '+',
                static_cast<int>(parts.hours().count()), static_cast<int>(parts.minutes().count()));
    return name;
}

}  // namespace

ZoneState currentZoneAt(sys_seconds instant) {
    // The system's calendar runs from 1601 to 30827, and the local time has to lie within it too.
    const FILETIME utc = toFileTime(
        std::clamp<sys_seconds>(instant, kFileTimeEpoch + days(1), sys_days(30827y / January / 1)));
    SYSTEMTIME utcFields{};
    TIME_ZONE_INFORMATION rules{};
    SYSTEMTIME localFields{};
    FILETIME local{};
    // Each call needs the fields the one before it filled, and the chain stops at the first
    // failure, so the error code belongs to that call.
    if (!FileTimeToSystemTime(&utc, &utcFields) ||
        !GetTimeZoneInformationForYear(utcFields.wYear, nullptr, &rules) ||
        !SystemTimeToTzSpecificLocalTime(&rules, &utcFields, &localFields) ||
        !SystemTimeToFileTime(&localFields, &local))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "no local time");
    // Both sides come from the clamped instant, so clamping does not distort the difference.
    const auto offset = round<minutes>(ticksOf(local) - ticksOf(utc));
    return {offset, nameOf(offset)};
}

}  // namespace platform
