#include "time/date_time.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "platform/crt/ascii.h"
#include "platform/crt/format.h"
#include "platform/time_zone.h"
#include "platform/win32.h"

namespace {

using namespace std::chrono;

using Ticks = duration<std::int64_t, std::ratio<1, 90'000>>;
using Instant = sys_time<milliseconds>;

constexpr sys_days kEpoch = 2000y / January / 1;
constexpr year kFirstYear = 1601y;
constexpr std::uint64_t kTickMask = (std::uint64_t{1} << 51) - 1;

DateTime fromTicks(Ticks ticks) {
    return DateTime(static_cast<std::uint64_t>(ticks.count()));
}

/// The instant of a count from the first year up to `end`; of any other, that of its low bits.
Instant instantOf(std::uint64_t count, sys_days end) {
    Ticks ticks(static_cast<std::int64_t>(count));
    if (ticks < sys_days(kFirstYear / January / 1) - kEpoch || ticks >= end - kEpoch)
        ticks = Ticks(count & kTickMask);
    return kEpoch + floor<milliseconds>(ticks);
}

Ticks timeOfDay(const SYSTEMTIME& fields) {
    return hours(fields.wHour) + minutes(fields.wMinute) + seconds(fields.wSecond) +
           milliseconds(fields.wMilliseconds);
}

/// Gives `fallback` when the fields are no valid date and time.
Ticks sinceEpoch(const SYSTEMTIME& fields, Ticks fallback) {
    if (fields.wYear < int{kFirstYear} || fields.wMonth > 12 || fields.wDay > 31 || fields.wHour > 23 ||
        fields.wMinute > 59 || fields.wSecond > 59 || fields.wMilliseconds > 999)
        return fallback;
    // The field goes further than <chrono>'s years do, but the calendar repeats every 400 of them.
    const year_month_day date{year(fields.wYear % 400), month(fields.wMonth), day(fields.wDay)};
    if (!date.ok())
        return fallback;
    return sys_days(date) + fields.wYear / 400 * floor<days>(years(400)) - kEpoch + timeOfDay(fields);
}

DateTime readClock(void (*getTime)(SYSTEMTIME*)) {
    SYSTEMTIME now{};
    getTime(&now);
    return fromTicks(sinceEpoch(now, Ticks::zero()));
}

void formatInstant(std::span<char> buffer, const char* format, Instant instant) {
    const sys_days midnight = floor<days>(instant);
    const year_month_day date(midnight);
    const hh_mm_ss time(instant - midnight);
    const auto asInt = [](auto value) { return static_cast<int>(value); };
    crt::format(buffer, format, int{date.year()}, asInt(unsigned{date.month()}), asInt(unsigned{date.day()}),
                asInt(time.hours().count()), asInt(time.minutes().count()), asInt(time.seconds().count()),
                asInt(time.subseconds().count()));
}

class Parser {
public:
    /// Zero for a malformed text.
    Ticks parse(const char* text) {
        for (text = addDigits(text); *text != '\0'; text = addDigits(text + 1))
            endNumber(*text);
        const Ticks rest = finish();
        return m_malformed ? Ticks::zero() : sinceEpoch(m_fields, timeOfDay(m_fields)) + rest;
    }

private:
    enum class Date { Year, Month, Day, Closed };
    enum class Time { NoColon, OneColon, TwoColons, Fraction };

    static constexpr std::int64_t kMaxNumber = std::numeric_limits<std::int32_t>::max();
    /// What the first digit of a fraction is worth.
    static constexpr nanoseconds kTenth = 100ms;

    /// Returns the first character that is no digit.
    const char* addDigits(const char* text) {
        for (; crt::isDigit(*text); ++text) {
            const int digit = *text - '0';
            m_number = std::min(m_number * 10 + digit, kMaxNumber + 1);
            if (m_time == Time::Fraction) {
                m_fraction += digit * m_place;
                m_place /= 10;
            }
        }
        return text;
    }

    void dropDigits() {
        m_number = 0;
        m_fraction = {};
        m_place = kTenth;
    }

    /// The digits since the last separator, of which a field keeps the low 16 bits.
    WORD takeNumber() {
        m_malformed |= m_number > kMaxNumber;
        const auto field = static_cast<WORD>(m_number);
        dropDigits();
        return field;
    }

    void endNumber(char separator) {
        switch (separator) {
            case '-':
                endYearOrMonth();
                break;
            case ':':
                endHourOrMinute();
                break;
            case '.':
                endSeconds();
                m_time = Time::Fraction;
                break;
            case 'T':
                endDate();
                break;
            default:
                break;
        }
    }

    void endYearOrMonth() {
        if (m_date == Date::Year) {
            m_fields.wYear = takeNumber();
            m_date = Date::Month;
        } else if (m_date == Date::Month) {
            m_fields.wMonth = takeNumber();
            m_date = Date::Day;
        } else {
            m_malformed = true;
        }
    }

    void endHourOrMinute() {
        if (m_time == Time::NoColon) {
            m_fields.wHour = takeNumber();
            m_time = Time::OneColon;
        } else if (m_time == Time::OneColon) {
            m_fields.wMinute = takeNumber();
            m_time = Time::TwoColons;
        } else {
            m_malformed = true;
        }
    }

    void endDate() {
        if (m_date == Date::Day)
            m_fields.wDay = takeNumber();
        // What is dropped is still out of range, unless it is a fraction.
        m_malformed |= m_number > kMaxNumber && m_time != Time::Fraction;
        dropDigits();
        m_date = Date::Closed;
    }

    void endSeconds() {
        if (m_time == Time::OneColon)
            m_fields.wMinute = std::exchange(m_fields.wHour, WORD{0});
        m_fields.wSecond = takeNumber();
    }

    /// Stores the last number, and returns what a fraction has beyond its milliseconds.
    Ticks finish() {
        if (m_date == Date::Day)
            endDate();
        if (m_time != Time::Fraction)
            endSeconds();
        m_fields.wMilliseconds = static_cast<WORD>(m_fraction / 1ms);
        return floor<Ticks>(m_fraction % 1ms);
    }

    SYSTEMTIME m_fields{};
    Date m_date = Date::Year;
    Time m_time = Time::NoColon;
    /// The digits since the last separator as a whole number, which stops just above `kMaxNumber`.
    std::int64_t m_number = 0;
    /// The same digits as a fraction, and what the next one is worth.
    nanoseconds m_fraction{};
    nanoseconds m_place = kTenth;
    bool m_malformed = false;
};

}  // namespace

DateTime DateTime::parse(const char* text) noexcept {
    return fromTicks(Parser().parse(text));
}

DateTime DateTime::nowLocal() noexcept {
    return readClock(GetLocalTime);
}

DateTime DateTime::nowUtc() noexcept {
    return readClock(GetSystemTime);
}

DateTime::SysTime DateTime::toSysTime() const noexcept {
    // Not long after this year a count of 100 ns no longer fits.
    return instantOf(m_ticks, 31000y / January / 1);
}

std::wstring DateTime::toWString() const {
    const Instant utc = floor<milliseconds>(toSysTime());
    const platform::ZoneState zone = platform::currentZoneAt(floor<seconds>(utc));
    char local[32];
    formatInstant(local, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", utc + zone.offset);
    const std::string text = local + zone.name;
    return {text.begin(), text.end()};
}

char* DateTime::format(char* buffer, std::int32_t length, const char* format) const noexcept {
    if (length < 1)
        return buffer;
    formatInstant({buffer, static_cast<std::size_t>(length)}, format, instantOf(m_ticks, kEpoch));
    buffer[length - 1] = '\0';
    return buffer;
}

char* DateTime::toString(char* buffer, std::int32_t length) const noexcept {
    return format(buffer, length, "%04d.%02d.%02dT%02d:%02d:%02d.%03d");
}
