#pragma once

#include "platform/base/date_time.h"

namespace tandor {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Calendar rules, and Pacific time.
class DateTimeExtensions {
public:
    /// Midnight of that day; `n` is 1 for the first.
    static DateTime GetNthDayOfWeekOfMonth(int year, int month, DayOfWeek dayOfWeek, int n);

    /// Seconds from UTC. Summer time begins and ends at midnight.
    static int GetPacificOffset(DateTime dateTime);
    static DateTime ConvertPacificTimeToUtc(DateTime pacificTime);
};

}  // namespace tandor
