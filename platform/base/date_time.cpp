/*
 * Converts between ISO-style text, calendar fields and a count of milliseconds since 1970 in UTC,
 * which is what a DateTime stores. Parse lets a Scanner take the text apart, has FromCalendar
 * check the fields and then removes the zone's offset. Calendar goes the other way, and ToString
 * prints its fields. Results pass through FromUnixMilliseconds, which holds them within the years
 * 1 to 9999.
 */
#include "platform/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/base/text.h"

namespace tandor {
namespace {

namespace chrono = std::chrono;

// The first and last milliseconds of the years 1 to 9999, the same range of years that
// FromCalendar accepts.
constexpr std::int64_t FIRST_MILLISECOND = -62'135'596'800'000;
constexpr std::int64_t LAST_MILLISECOND = 253'402'300'799'999;

/// Takes a text apart from its front.
struct Scanner {
    std::string_view rest;

    // Takes one character if it is among those given, and otherwise leaves the text untouched, so
    // it also serves to test for optional parts.
    bool Skip(std::string_view anyOf) {
        if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos) return false;
        rest.remove_prefix(1);
        return true;
    }

    bool Digits(int count, int& value) {
        value = 0;
        for (; count > 0; --count) {
            // Skip drops the digit that it accepts, so the view from before is kept to read it.
            // Digits taken before a failure are not put back.
            const std::string_view before = rest;
            if (!Skip("0123456789")) return false;
            value = value * 10 + (before.front() - '0');
        }
        return true;
    }

    bool Date(CalendarTime& at) {
        return Digits(4, at.year) && Skip("-") && Digits(2, at.month) && Skip("-") && Digits(2, at.day);
    }

    bool TimeOfDay(CalendarTime& at) {
        if (!Digits(2, at.hour) || !Skip(":") || !Digits(2, at.minute)) return false;
        // Seconds may be missing, as in "12:30", but a second colon must be followed by two
        // digits.
        if (Skip(":") && !Digits(2, at.second)) return false;
        if (!Skip(".")) return true;
        // The weight goes 100, 10, 1 and then 0, so further digits are consumed but add nothing:
        // ".5" gives 500 and ".1234567" gives 123.
        for (int weight = 100, digit = 0; Digits(1, digit); weight /= 10) at.millisecond += digit * weight;
        return true;
    }

    bool Zone(int& offsetSeconds) {
        // A text without a zone is taken as UTC, leaving the caller's offset as it was.
        if (rest.empty() || Skip("Zz")) return true;

        // Read before Skip removes the sign.
        const int sign = rest.starts_with('-') ? -1 : 1;
        int hours = 0;
        int minutes = 0;
        if (!Skip("+-") || !Digits(2, hours)) return false;
        // Minutes may be absent only if nothing follows the hours: "+02", "+0230" and "+02:30"
        // pass, "+02:" does not. "-05:30" gives -(5 * 60 + 30) * 60 = -19800.
        if ((Skip(":") || !rest.empty()) && !Digits(2, minutes)) return false;
        offsetSeconds = sign * (hours * 60 + minutes) * 60;
        return true;
    }
};

bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    DateTime result;
    result._milliseconds = std::clamp(milliseconds, FIRST_MILLISECOND, LAST_MILLISECOND);
    return result;
}

std::optional<DateTime> DateTime::FromCalendar(const CalendarTime& at) {
    if (!Within(at.year, 1, 9999) || !Within(at.month, 1, 12) || !Within(at.day, 1, 31)) return std::nullopt;
    if (!Within(at.hour, 0, 23) || !Within(at.minute, 0, 59) || !Within(at.second, 0, 59)) return std::nullopt;

    const chrono::year_month_day date = chrono::year(at.year) / at.month / at.day;
    // The ranges above allow day 31 in any month; this refuses dates that do not exist, such as 30
    // February.
    if (!date.ok()) return std::nullopt;

    // The sum takes its finest unit, milliseconds, which is what count() below then gives.
    const auto moment = chrono::sys_days(date) + chrono::hours(at.hour) + chrono::minutes(at.minute) +
                        chrono::seconds(at.second) + chrono::milliseconds(at.millisecond);
    return FromUnixMilliseconds(moment.time_since_epoch().count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner{Trim(text)};
    CalendarTime calendar;
    int offsetSeconds = 0;
    if (!scanner.Date(calendar)) return std::nullopt;
    if (scanner.Skip("Tt ") && !scanner.TimeOfDay(calendar)) return std::nullopt;
    // Anything left after the zone makes the whole text invalid.
    if (!scanner.Zone(offsetSeconds) || !scanner.rest.empty()) return std::nullopt;

    const std::optional<DateTime> inZone = FromCalendar(calendar);
    if (!inZone) return std::nullopt;
    // The offset says how far the zone is ahead of UTC, so it is subtracted:
    // 2024-03-01T01:00+02:00 becomes 2024-02-29T23:00Z.
    return inZone->AddSeconds(-offsetSeconds);
}

CalendarTime DateTime::Calendar() const {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(_milliseconds)};
    // Rounds down, not towards zero, which matters before 1970: -1 ms belongs to 1969-12-31 at
    // 23:59:59.999, and the time of day is never negative.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr double SPAN = LAST_MILLISECOND - FIRST_MILLISECOND;
    if (std::isnan(seconds)) return *this;
    // Limited before rounding, because llround has no defined result for infinity or values too
    // large for it. The span reaches from either end of the range to the other, so no valid result
    // is lost, and the sum cannot overflow. NaN would pass through clamp, hence the test above.
    return FromUnixMilliseconds(_milliseconds + std::llround(std::clamp(seconds * 1000, -SPAN, SPAN)));
}

std::string DateTime::ToString() const {
    const CalendarTime at = Calendar();
    return Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}.{6:D3}Z", at.year, at.month, at.day, at.hour, at.minute,
                  at.second, at.millisecond);
}

}  // namespace tandor
