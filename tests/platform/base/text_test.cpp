/*
 * Checks Format, the number parsers and DateTime with tables of input and expected text. The
 * parsers take the whole text or give no value.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

#include "platform/base/date_time.h"

namespace tandor {
namespace {

enum class Lane { Left, Right };
// Supplies the names that Format writes; Lane{5} has none and comes out as its number.
BOOST_DESCRIBE_ENUM(Lane, Left, Right)

TEST(Text, WritesEveryStyle) {
    // Halves go to the even neighbor: 0.5 gives 0, 1.5 gives 2 and 1250.25 gives 1,250.2. A value
    // rounded to zero loses its minus sign. In the last case the inserted "{0}" is not expanded
    // again, and {1}, having no argument, stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0} {1}", "a", 2), "2 a 2"},
        {Format("{0:D2} {1:00} {2:D2}", 7, 123, -4), "07 123 -04"},
        {Format("{0:0.00} {1:0.00} {2:F1}", 12.5f, -0.001, 3), "12.50 0.00 3.0"},
        {Format("{0:0.##} {1:0.##} {2:0.##}", 1.5, 2.0, 0.126), "1.5 2 0.13"},
        {Format("{0:n0} {1:n0} {2:n1}", 1234567, -999, 1250.25), "1,234,567 -999 1,250.2"},
        {Format("{0:0} {1:0} {2:X2}", 0.5, 1.5, 10), "0 2 0A"},
        {Format("{0} {1} {2}", 0.1f, 100.0, true), "0.1 100 True"},
        {Format("{0} {1} [{2}]", Lane::Right, Lane{5}, std::optional<int>()), "Right 5 []"},
        {Format("{\"a\":{0}} {1} {", "{0}"), "{\"a\":{0}} {1} {"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    // The last text is a valid number but exceeds a 32-bit int.
    for (const char* text : {"", "1x", "1.0", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(DateTime, ReadsAndWritesIso8601) {
    // A missing time means midnight and a missing zone UTC. Digits past the milliseconds are cut,
    // and 01:30 at +02:00 falls on the day before.
    const std::pair<const char*, const char*> cases[] = {
        {"2028-02-29", "2028-02-29T00:00:00.000Z"},
        {"2031-04-05T06:07:08.0091234Z", "2031-04-05T06:07:08.009Z"},
        {"2031-01-01 01:30+02:00", "2030-12-31T23:30:00.000Z"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), expected);
    for (const char* text : {"", "2027-02-29", "2031-01-01T25:00", "2031-01-01T10:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // A time far out of range is held at the last year with four digits.
    EXPECT_EQ(DateTime::FromUnixSeconds(1e300).Calendar().year, 9999);
}

}  // namespace
}  // namespace tandor
