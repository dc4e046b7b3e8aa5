#pragma once

#include <chrono>
#include <string>

namespace platform {

struct ZoneState {
    /// Local time less UTC, daylight time included.
    std::chrono::seconds offset;
    /// An abbreviation such as "CET" or, on Windows, which has none, the offset as in "GMT+1" and "GMT-3:30".
    std::string name;
};

/// What the machine's present time zone says of an instant. Throws `std::system_error` when the system
/// cannot tell.
ZoneState currentZoneAt(std::chrono::sys_seconds instant);

}  // namespace platform
