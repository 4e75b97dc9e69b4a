/*
 * Derives Pacific time from the calendar alone: the offset compares a date with two computed
 * Sundays, and the conversion to UTC subtracts that offset.
 */
#include "client/app/utilities/date_time_extensions.h"

#include <chrono>

namespace tandor {

DateTime DateTimeExtensions::GetNthDayOfWeekOfMonth(int year, int month, DayOfWeek dayOfWeek, int n) {
    const std::chrono::weekday weekday(static_cast<unsigned>(dayOfWeek));
    // The first such weekday exists in every month, but an `n` of 5 can run into the next month.
    const std::chrono::sys_days first = std::chrono::year(year) / month / weekday[1];
    const std::chrono::milliseconds sinceEpoch = first.time_since_epoch() + std::chrono::weeks(n - 1);
    return DateTime::FromUnixMilliseconds(sinceEpoch.count());
}

int DateTimeExtensions::GetPacificOffset(DateTime dateTime) {
    const int year = dateTime.Calendar().year;
    // The start is included and the end is not: in 2024, from March 10 up to November 3.
    const bool isSummer = dateTime >= GetNthDayOfWeekOfMonth(year, 3, DayOfWeek::Sunday, 2) &&
                          dateTime < GetNthDayOfWeekOfMonth(year, 11, DayOfWeek::Sunday, 1);
    return (isSummer ? -7 : -8) * 3600;
}

DateTime DateTimeExtensions::ConvertPacificTimeToUtc(DateTime pacificTime) {
    // The offset is negative, so subtracting it moves the time forward: midnight in January
    // becomes 08:00 UTC.
    return pacificTime.AddSeconds(-GetPacificOffset(pacificTime));
}

}  // namespace tandor
