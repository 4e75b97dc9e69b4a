/*
 * Exercises the client's small helpers one at a time, largely by tables of input and expected
 * output. The fixture brings a clock that moves when told, a log whose lines can be counted, and
 * stored data that outlives Restart(). The tests on ids, clicks, events and missing items lean on
 * these.
 */
#include <gmock/gmock.h>

#include "client/app/databases/template_database.h"
#include "client/app/databases/vexel_pod_database_settings.h"
#include "client/app/settings/button_anti_spammer.h"
#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/app/utilities/date_time_extensions.h"
#include "client/app/utilities/encoding_tools.h"
#include "client/app/utilities/engine_logger.h"
#include "client/app/utilities/guid_utility.h"
#include "client/app/utilities/ua_events_helper.h"
#include "client/app/utilities/uri_utils.h"
#include "client/app/utilities/version.h"
#include "platform/base/files.h"
#include "platform/engine/storage/profile.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using namespace std::string_literals;
using Utilities = ClientTest;

TEST_F(Utilities, AFailingCallbackIsLoggedAndGoesNoFurther) {
    AllowLoggedException("broken 7");
    ActionExtenstionHelpers::TryInvoke(Callback<int>(), 1);
    ActionExtenstionHelpers::TryInvoke(
        Callback<int>::Unowned([](int value) { throw std::runtime_error(Format("broken {0}", value)); }), 7);
    EXPECT_EQ(log.Count("broken 7"), 1);
}

TEST_F(Utilities, APodRarityIsNamedInLowerCaseAndAnyOtherNameLooksCommon) {
    const std::pair<std::string_view, VexelPodRarity> cases[] = {
        {"common", VexelPodRarity::Common}, {"rare", VexelPodRarity::Rare},   {"legendary", VexelPodRarity::Legendary},
        {"epic", VexelPodRarity::Epic},     {"Rare", VexelPodRarity::Common}, {"", VexelPodRarity::Common},
    };
    // Names are compared with the enum overloads. The capital in "Rare" is enough to miss the
    // match and fall back to Common.
    for (const auto& [name, rarity] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(VexelPodDatabaseSettings::GetColorByRarity(name), VexelPodDatabaseSettings::GetColorByRarity(rarity));
        EXPECT_EQ(VexelPodDatabaseSettings::GetBigPodIconByRarity(name),
                  VexelPodDatabaseSettings::GetBigPodIconByRarity(rarity));
        EXPECT_EQ(VexelPodDatabaseSettings::GetPodIconWithGlowByRarity(name),
                  VexelPodDatabaseSettings::GetPodIconWithGlowByRarity(rarity));
    }
    // Without this, icons that were alike for every rarity would satisfy the loop above.
    EXPECT_NE(VexelPodDatabaseSettings::GetBigPodIconByRarity("rare"),
              VexelPodDatabaseSettings::GetBigPodIconByRarity("common"));
}

struct Gearbox {};

TEST_F(Utilities, AClassLogsUnderItsNameAndTheTimeThroughOneLogger) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    const LogListener listener([&](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    const ILogger& logger = Logs::GetLogger<Gearbox>();
    EXPECT_EQ(&logger, &Logs::GetLogger<Gearbox>());

    // Without arguments the braces stay as they are; the call with 2 and 5 is the one that gets
    // formatted.
    logger.Log("shifted {0}");
    logger.LogWarning("slipping");
    logger.LogError("stuck");
    Logs::GetLogger<Gearbox>().Log("gear {0} of {1}", 2, 5);
    const std::string time = Format("({0})", Time::Utc());
    // A warning reaches the listener at the Error level, the same as an error.
    EXPECT_THAT(lines, testing::ElementsAre(std::pair(LogLevel::Info, "[Gearbox] " + time + " shifted {0}"),
                                            std::pair(LogLevel::Error, "[Gearbox] " + time + " slipping"),
                                            std::pair(LogLevel::Error, "[Gearbox] " + time + " stuck"),
                                            std::pair(LogLevel::Info, "[Gearbox] " + time + " gear 2 of 5")));
}

TEST_F(Utilities, EncodersMatchPublishedValues) {
    EXPECT_EQ(SHAGenerationHelper::GenerateHMACSHA256("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The accented letter takes two bytes in UTF-8 but is hashed as one question mark, so this
    // helper replaces what ASCII lacks. The Base64 encoder below keeps both bytes: C3 A9 becomes
    // w6k=.
    EXPECT_EQ(SHAGenerationHelper::GenerateHMACSHA256("é"), SHAGenerationHelper::GenerateHMACSHA256("?", ""));

    // Each leading zero byte becomes one "1", so two of them give "11" before the rest. The s
    // suffix keeps the literal's full length; without it the string would end at its first zero
    // byte.
    const std::pair<std::string, std::string> base58[] = {
        {"", ""}, {"Hello World!", "2NEpo7TZRRrLZSi2U"}, {"\0\0\x28\x7f\xb4\xcd"s, "11233QC4"}, {"\0"s, "1"}};
    for (const auto& [bytes, text] : base58) {
        EXPECT_EQ(Base58Tool::Encode(bytes), text);
        EXPECT_EQ(Base58Tool::Decode(text), bytes);
    }
    // These four characters are left out of the Base58 alphabet because they are easily confused.
    EXPECT_THROW(Base58Tool::Decode("0OIl"), std::invalid_argument);

    // One, two and three bytes need two, one and no padding characters. The bytes FB FF reach +
    // and /, the two characters in which the URL-safe alphabet differs.
    const std::pair<std::string, std::string> base64[] = {{"", ""},        {"f", "Zg=="},         {"fo", "Zm8="},
                                                          {"foo", "Zm9v"}, {"\xfb\xff"s, "+/8="}, {"é", "w6k="}};
    for (const auto& [bytes, text] : base64) EXPECT_EQ(Base64Tool::Encode(bytes), text);
}

TEST_F(Utilities, AddressesAreJoinedByOneSlash) {
    EXPECT_EQ(UriUtils::Concat("http://a/", "/b"), "http://a/b");
    EXPECT_EQ(UriUtils::Concat("http://a", "b"), "http://a/b");
    EXPECT_THROW(UriUtils::Concat("", "b"), std::invalid_argument);
}

TEST_F(Utilities, PacificSummerTimeSwitchesAtMidnight) {
    // March 2024 begins on a Friday, so its first two Sundays are the 3rd and the 10th. November
    // begins on a Friday as well, and that day already counts as the first one.
    EXPECT_EQ(DateTimeExtensions::GetNthDayOfWeekOfMonth(2024, 3, DayOfWeek::Sunday, 2),
              *DateTime::Parse("2024-03-10"));
    EXPECT_EQ(DateTimeExtensions::GetNthDayOfWeekOfMonth(2024, 11, DayOfWeek::Friday, 1),
              *DateTime::Parse("2024-11-01"));

    // The offset changes at 00:00 of the switching day. At 2024-03-10 it is -7 hours, so the UTC
    // time lies 25200 seconds later.
    const std::pair<const char*, int> cases[] = {
        {"2024-03-09T23:59:00", -8}, {"2024-03-10", -7}, {"2024-11-02T23:59:00", -7}, {"2024-11-03", -8}};
    for (const auto& [text, hours] : cases) {
        const DateTime pacific = *DateTime::Parse(text);
        EXPECT_EQ(DateTimeExtensions::GetPacificOffset(pacific), hours * 3600) << text;
        EXPECT_EQ(DateTimeExtensions::ConvertPacificTimeToUtc(pacific).SecondsSince(pacific), -hours * 3600) << text;
    }
}

TEST_F(Utilities, VersionsCompareNumberByNumber) {
    // A part that is missing ranks below a part that is zero. In the next pair 10 beats 9 as a
    // number, though as text "10" would sort first.
    EXPECT_LT(*Version::Parse("1.2"), *Version::Parse("1.2.0"));
    EXPECT_LT(*Version::Parse("0.2.9"), *Version::Parse("0.2.10"));
    // A single part, five parts, a negative or empty part and letters are each refused.
    for (const char* bad : {"", "1", "1.2.3.4.5", "1.-2", "1.x", "1..2"}) EXPECT_FALSE(Version::Parse(bad)) << bad;
}

TEST_F(Utilities, AnIdIsTheTimeAndFourRandomNumbers) {
    // The first group is fixed because the test clock has not moved. The random groups are not
    // padded, hence one to eight digits.
    EXPECT_THAT(GUIDUtility::generateGUID(), testing::MatchesRegex("6B496180(-[0-9A-F]{1,8}){4}"));
}

TEST_F(Utilities, TheDeviceIdAndOncePerInstallEventsSurviveARestart) {
    UAEventsHelper::MatchDone("arena_01");
    const std::string id = GUIDUtility::getUniqueID(false);
    EXPECT_THAT(id, testing::MatchesRegex("6B496180(-[0-9A-F]{1,8}){4}"));

    Restart();
    UAEventsHelper::MatchDone("arena_02");
    // The event for arena_02 is dropped, since the one recorded before the restart was read back
    // from storage.
    ASSERT_EQ(Attribution::RecordedEvents().size(), 1u);
    EXPECT_EQ(Attribution::RecordedEvents()[0]["arguments"].ToString(), R"({"arenaId":"arena_01"})");
    EXPECT_EQ(GUIDUtility::getUniqueID(false), id);
    EXPECT_NE(GUIDUtility::getUniqueID(true), id);
}

TEST_F(Utilities, RecordedEventsThatAreNotAListAreReportedOnceAndReplaced) {
    const std::string path = Profile::DataFolder() + "/attribution.json";
    WriteFileAtomically(path, R"({"events": {"name": "match_done"}, "other": 1})");
    Restart();
    // Lines from the restart are dropped, so the count below covers the uses that follow.
    log.Forget();
    EXPECT_TRUE(Attribution::RecordedEvents().empty());
    UAEventsHelper::Event("first_race");
    UAEventsHelper::Event("second_race");
    EXPECT_EQ(Attribution::RecordedEvents().size(), 2u);
    EXPECT_EQ(log.Count("The events in " + path + " are not a list"), 1) << testing::PrintToString(log.Lines());
    // The bad events gave way to a list, while the other key in the same file was kept.
    EXPECT_EQ(Json::Parse(ReadFile(path).value())["other"], 1);
}

TEST_F(Utilities, TheClickLimiterRefusesUntilThereIsAPause) {
    ButtonAntiSpammerSO limiter;
    for (int click = 1; click <= 62; ++click) {
        clock.Advance(1);
        // Clicks one second apart leave no long enough pause, so the count runs up: 60 pass, the
        // 61st and 62nd are refused.
        EXPECT_EQ(limiter.CanClick(), click <= 60) << click;
    }
    EXPECT_EQ(limiter.GetSecondsToUnlockButton(), 3);
    clock.Advance(3);
    // A try exactly three seconds after the last one is refused; the next, four seconds later,
    // passes. It clears the count and is not itself counted.
    EXPECT_FALSE(limiter.CanClick());

    clock.Advance(4);
    EXPECT_TRUE(limiter.CanClick());
    EXPECT_EQ(limiter.timesClicked, 0);
    limiter.AddClick();
    EXPECT_EQ(limiter.timesClicked, 1);
    limiter.ResetClicks();
    EXPECT_EQ(limiter.timesClicked, 0);
}

TEST_F(Utilities, ADatabaseGivesTheFirstItemOfAnIdAndLogsAMissingOne) {
    const TemplateDatabase<int> numbers{{{"one", 1}, {"two", 2}, {"one", 3}}};
    EXPECT_EQ(numbers.GetItem("one"), 1);
    EXPECT_EQ(numbers.GetItem("two"), 2);
    EXPECT_EQ(numbers.GetItem("three"), std::nullopt);
    EXPECT_EQ(log.Count("There no item in the database with id three"), 1);

    // Lookup goes past the empty list and stops at the first one that has the id: 20, not 200.
    const TemplateCollectionDatabase<int> collections{
        {{"empty", {}}, {"first", {{"two", 20}}}, {"second", {{"two", 200}}}}};
    EXPECT_EQ(collections.GetItem("two"), 20);
    EXPECT_EQ(collections.GetItem("one"), std::nullopt);
}

}  // namespace
}  // namespace tandor::test
