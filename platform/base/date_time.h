#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandor {

/// A moment as the calendar and the clock face show it.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// A moment to the millisecond, between the years 1 and 9999. It carries no time zone: UTC unless said otherwise.
class DateTime {
public:
    constexpr DateTime() = default;

    /// Moments outside the range are moved to its nearer end.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromUnixSeconds(double seconds) { return DateTime().AddSeconds(seconds); }

    /// None for a date or time that does not exist.
    static std::optional<DateTime> FromCalendar(const CalendarTime& calendar);

    /// Reads ISO 8601: a date, then optionally a time, a fraction and a zone. Without a zone it is taken as UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t UnixMilliseconds() const { return _milliseconds; }
    std::int64_t UnixSeconds() const { return _milliseconds / 1000; }
    CalendarTime Calendar() const;

    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(_milliseconds - earlier._milliseconds) / 1000;
    }

    /// ISO 8601, as in "2031-04-05T06:07:08.009Z".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _milliseconds = 0;
};

}  // namespace tandor
