/*
 * Signs in to the lobby against a sandbox backend and checks what the season badge shows while a
 * season is locked, open or closed. Rules, clock and wins are set up before sign-in, so that the
 * badge's first reading already reflects them. Each test then waits for a text on screen before it
 * looks at the badge's own fields.
 */
#include "client/lobby/season/season_progress_badge.h"
#include "tests/support/journey.h"

namespace tandor::test {
namespace {

class SeasonBadge : public Journey {
protected:
    Ref<SeasonProgressBadge> Badge() { return driver.Find("SeasonBadge")->Get<SeasonProgressBadge>(); }

    void SignInWithOneWin() {
        sandbox.AddRace(sandbox.AddPlayer().id, "arena_01", RaceResult::Won);
        SignIn();
    }
};

TEST_F(SeasonBadge, CountsDownToALockedSeasonAndThenShowsItsProgress) {
    sandbox.SetSeed("/rules/season/lengthSeconds", "100");
    // Moves the clock to the next multiple of 100, where a season starts: from 250 it advances 50,
    // from 300 a full 100. The countdown then begins near 1 minute 40, which fits "00h : 0".
    sandbox.Advance(100 - sandbox.Now() % 100);
    sandbox.SetSeed("/rules/season/state", R"("published_locked")");
    SignIn();
    driver.WaitForText("00h : 0");
    Shot("SeasonProgressBadge-locked");

    sandbox.SetSeed("/rules/season/state", R"("published_open")");
    driver.frameSeconds = 0.25;
    driver.WaitForText("0/10", 220);
    EXPECT_FALSE(driver.Shows("00h : 0"));
}

TEST_F(SeasonBadge, CountsTheDaysToASeasonFarOff) {
    // A day, two hours and two and a half minutes, in which the clock's start falls at a season's start.
    constexpr int LENGTH = 93750;
    ASSERT_EQ(sandbox.Now() % LENGTH, 0);
    sandbox.SetSeed("/rules/season/lengthSeconds", ToText(LENGTH));
    sandbox.SetSeed("/rules/season/state", R"("published_locked")");
    SignIn();
    driver.WaitForText("01d : 02h : 02m : ");
    // The countdown runs on during sign-in, so the seconds are left open while days, hours and
    // minutes must match.
    EXPECT_THAT(Badge()->comingSoonTime->Text(), testing::MatchesRegex("01d : 02h : 02m : [0-3][0-9]s"));
}

TEST_F(SeasonBadge, ASeasonThatCannotBeReadAgainAtItsStartLeavesTheCountdownBe) {
    sandbox.SetSeed("/rules/season/lengthSeconds", "100");
    sandbox.Advance(100 - sandbox.Now() % 100);
    sandbox.SetSeed("/rules/season/state", R"("published_locked")");
    SignIn();
    driver.WaitForText("00h : 0");
    // Set only once the countdown shows, so that the first reading succeeds and the one at the
    // season's start fails.
    sandbox.Fail("getCurrentSeason", Fault::Status(500).Always());
    driver.frameSeconds = 0.25;
    driver.WaitUntil([&] { return log.Count("failed to get season data") > 0; }, "the failed reading", 220);
    // Drops the failed request from the tally, so that the zero below speaks for the following
    // wait alone.
    sandbox.ForgetRequests();
    driver.Wait(10);
    EXPECT_EQ(log.Count("failed to get season data"), 1);
    EXPECT_EQ(sandbox.CountRequests("getCurrentSeason"), 0) << "It asks no more.";
    EXPECT_TRUE(Badge()->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(driver.Shows("Coming soon"));
}

TEST_F(SeasonBadge, CelebratesTheLastTaskAndLeadsToTheRewards) {
    sandbox.SetSeed("/rules/season/winsPerTask", "[1]");
    SignInWithOneWin();
    driver.WaitForText("1/1");
    driver.Wait(1.5);
    EXPECT_EQ(Badge()->title->Text(), "completed!");
    Shot("SeasonProgressBadge-completed");

    driver.Tap("SeasonBadge");
    EXPECT_THAT(openedLinks, testing::ElementsAre(testing::EndsWith("/missionrewards")));
}

TEST_F(SeasonBadge, FadesTheProgressOfAClosedSeason) {
    sandbox.SetSeed("/rules/season/state", R"("published_closed")");
    SignInWithOneWin();
    driver.WaitForText("1/10");
    driver.Wait(1.5);
    EXPECT_NEAR(Badge()->progressBar->fillAmount, 0.1f, 0.001f);
    EXPECT_NEAR(Badge()->tasks->color.a, 0.4f, 0.001f);
}

}  // namespace
}  // namespace tandor::test
