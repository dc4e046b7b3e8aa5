#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// A point in time: a count of 90 kHz ticks since 2000-01-01 00:00:00, local or UTC as its source was. An
/// instant from 1601 to 1999 is a negative count, in two's complement. Any thread may call anything.
class DateTime {
public:
    /// The system clock's time with a tick of 100 ns, whatever the library's own tick.
    using SysTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

    constexpr DateTime() noexcept = default;
    constexpr explicit DateTime(std::uint64_t ticks) noexcept : m_ticks(ticks) {}

    constexpr std::uint64_t ticks() const noexcept { return m_ticks; }

    /// Reads a terminated text such as "2024-03-05T14:07:09.123", of which any part may be missing.
    ///
    /// Only "T" separates the date from the time. Every other unknown character is skipped, even inside a
    /// number. One ":" means minutes:seconds, and a lone number is seconds. What is no valid date and time
    /// gives its time fields counted from midnight. A misplaced "-" or ":" gives 0, as does a number above
    /// 2,147,483,647; of a fraction, the digits after the ninth are ignored.
    [[nodiscard]] static DateTime parse(const char* text) noexcept;

    /// The clock's time in whole milliseconds; 0 if it is no valid date.
    [[nodiscard]] static DateTime nowLocal() noexcept;
    [[nodiscard]] static DateTime nowUtc() noexcept;

    /// The value read as UTC, in whole milliseconds. Of a count that is no instant from 1601 to 30999 only
    /// the low 51 bits are read.
    [[nodiscard]] SysTime toSysTime() const noexcept;

    /// `toSysTime` in the machine's time zone: "2024-03-05 15:07:09.123 CET", on Windows with "GMT+1" for the
    /// name. A value from `nowLocal` is thus shifted twice. Throws `std::system_error` and `std::bad_alloc`.
    [[nodiscard]] std::wstring toWString() const;

    /// Formats seven ints, from the year to the millisecond, into `buffer`, and returns that. The output is
    /// cut to fit and terminated; a `length` below 1 writes nothing. Of a count that is no instant from 1601
    /// to 1999 only the low 51 bits are read, which reach into the year 2792.
    char* format(char* buffer, std::int32_t length, const char* format) const noexcept;

    /// `format` as "2024.03.05T14:07:09.123", which takes 24 bytes. `parse` does not read this form back.
    char* toString(char* buffer, std::int32_t length) const noexcept;

private:
    std::uint64_t m_ticks = 0;
};
