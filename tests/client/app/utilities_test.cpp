#include <gmock/gmock.h>

#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/app/utilities/encoding_tools.h"
#include "client/app/utilities/guid_utility.h"
#include "client/app/utilities/ua_events_helper.h"
#include "client/app/utilities/uri_utils.h"
#include "client/app/utilities/version.h"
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

TEST_F(Utilities, SignaturesMatchPublishedValues) {
    EXPECT_EQ(SHAGenerationHelper::GenerateHMACSHA256("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(SHAGenerationHelper::GenerateHMACSHA256("é"), SHAGenerationHelper::GenerateHMACSHA256("?", ""));
}

TEST_F(Utilities, AddressesAreJoinedByOneSlash) {
    EXPECT_EQ(UriUtils::Concat("http://a/", "/b"), "http://a/b");
    EXPECT_EQ(UriUtils::Concat("http://a", "b"), "http://a/b");
    EXPECT_THROW(UriUtils::Concat("", "b"), std::invalid_argument);
}

TEST_F(Utilities, VersionsCompareNumberByNumber) {
    EXPECT_LT(*Version::Parse("1.2"), *Version::Parse("1.2.0"));
    EXPECT_LT(*Version::Parse("0.2.9"), *Version::Parse("0.2.10"));
    for (const char* bad : {"", "1", "1.2.3.4.5", "1.-2", "1.x", "1..2"}) EXPECT_FALSE(Version::Parse(bad)) << bad;
}

TEST_F(Utilities, AnIdIsTheTimeAndFourRandomNumbers) {
    EXPECT_THAT(GUIDUtility::generateGUID(), testing::MatchesRegex("6B496180(-[0-9A-F]{1,8}){4}"));
}

TEST_F(Utilities, OncePerInstallEventsSurviveARestart) {
    UAEventsHelper::MatchDone("arena_01");

    Restart();
    UAEventsHelper::MatchDone("arena_02");
    ASSERT_EQ(Attribution::RecordedEvents().size(), 1u);
    EXPECT_EQ(Attribution::RecordedEvents()[0]["arguments"].ToString(), R"({"arenaId":"arena_01"})");
}

}  // namespace
}  // namespace tandor::test
