/*
 * Runs the live event join flow against scripted sandbox replies and checks its answer, its timing
 * and the number of requests it makes. A test queues replies for the join route and, for a pending
 * event, for the route that reads the active event. Answer() then starts the flow and records each
 * callback, where true means that the match is streamed. The clock is read as soon as an answer is
 * in, so the time limits leave out the extra wait that looks for a second one.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/race/matchmaking/matchmaking_screen_live_event_callbacks.h"
#include "tests/support/signed_in_journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

/// The offer of a found match to the live event, against the sandbox with scripted answers.
class LiveEventJoin : public SignedInJourney {
protected:
    LiveEventJoin() {
        StartAs(player);
        // This arena comes back as arenaId in the join request, which the tests below compare.
        Backend()->SetArenaID("arena_02");
        join = Object::Create("Join")->Add<MatchmakingScreenLiveEventCallbacks>();
    }

    // Builds the body of a successful reply, with error code 0 and the given phase; the flow
    // decides by that phase whether to stream, read again or give up.
    static std::string Event(const std::string& phase) {
        return R"({"errorCode":0,"data":{"id":"event","raceId":"match","phase":")" + phase + R"("}})";
    }

    /// Starts the flow and waits for its answer, then a little longer for a second one.
    bool Answer() {
        // The callback only appends, so a flow that answers twice leaves two entries instead of
        // overwriting the first.
        join->CallJoinLiveEventAPI("match", "eu", {listener, [this](bool streamed) { answers.push_back(streamed); }});
        driver.WaitUntil([this] { return !answers.empty(); }, "the answer", 40);
        // Taken before the three seconds of extra waiting, which would otherwise count as part of
        // the flow's time.
        answeredAt = clock.Seconds();
        driver.Wait(3);
        EXPECT_EQ(answers.size(), 1u) << "The flow answered more than once.";
        return answers.front();
    }

    int Requests(const std::string& route) const { return sandbox.CountRequests(route); }

    Ref<MatchmakingScreenLiveEventCallbacks> join;
    Tracked listener;
    std::vector<bool> answers;
    double answeredAt = 0;
};

TEST_F(LiveEventJoin, AnEventInItsPreRaceTakesTheMatchAtOnce) {
    sandbox.Fail("joinLiveEvent", Fault::Reply(200, Event("prerace")));
    const double start = clock.Seconds();
    EXPECT_TRUE(Answer());
    EXPECT_LT(answeredAt - start, 0.5);
    // The join reply already says prerace, so there is nothing left to poll for.
    EXPECT_EQ(Requests("getActiveLiveEvent"), 0);

    const Json request = Json::Parse(sandbox.Requests("joinLiveEvent").at(0).request.body);
    EXPECT_EQ(request["raceId"], Json("match"));
    EXPECT_EQ(request["regionCode"], Json("eu"));
    EXPECT_EQ(request["arenaId"], Json("arena_02"));
}

TEST_F(LiveEventJoin, AMaskThatIsNotChosenIsSentAsNull) {
    // Without a mask the keys must still be in customData, holding null, while the arena is filled
    // in as usual.
    ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->selectedMask.reset();
    sandbox.Fail("joinLiveEvent", Fault::Reply(200, Event("prerace")));
    EXPECT_TRUE(Answer());
    const Json customData = Json::Parse(sandbox.Requests("joinLiveEvent").at(0).request.body)["customData"];
    EXPECT_TRUE(customData["maskUrl"].IsNull());
    EXPECT_TRUE(customData["maskName"].IsNull());
    EXPECT_EQ(customData["arenaId"], Json("arena_02"));
}

TEST_F(LiveEventJoin, APendingEventIsReadEverySecondUntilItsPreRace) {
    sandbox.Fail("joinLiveEvent", Fault::Reply(200, Event("pending")));
    // Replies to one route are used up in the order they were queued: three reads find the event
    // pending and the fourth finds its pre-race. With a second before each read, that makes 4
    // requests and about 4 seconds.
    sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, Event("pending")).Times(3));
    sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, Event("prerace")));
    const double start = clock.Seconds();
    EXPECT_TRUE(Answer());
    EXPECT_EQ(Requests("getActiveLiveEvent"), 4);
    EXPECT_NEAR(answeredAt - start, 4, 0.5);
}

TEST_F(LiveEventJoin, NotReadyIsAskedAgainEveryTwoSecondsForTenSeconds) {
    sandbox.Fail("joinLiveEvent", Fault::ErrorCode(136, "Not ready").Always());
    const double start = clock.Seconds();
    EXPECT_FALSE(Answer());
    // Asked at 0, 2, 4, 6, 8 and 10 seconds: six requests with five pauses of two seconds, after
    // which the flow answers false.
    EXPECT_EQ(Requests("joinLiveEvent"), 6);
    EXPECT_NEAR(answeredAt - start, 10, 0.5);
}

TEST_F(LiveEventJoin, NotReadyThenReadyStreams) {
    sandbox.Fail("joinLiveEvent", Fault::ErrorCode(136, "Not ready").Times(2));
    sandbox.Fail("joinLiveEvent", Fault::Reply(200, Event("prerace")));
    EXPECT_TRUE(Answer());
    // Two refusals and the reply that takes the match.
    EXPECT_EQ(Requests("joinLiveEvent"), 3);
}

/// Whatever goes wrong, the flow answers, and soon.
TEST_F(LiveEventJoin, NoStreamWhenTheEventRefusesCannotBeReachedOrSkipsItsPreRace) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, Fault>> faults;
    };
    // The first three cases fail at the join itself; the others join a pending event and fail at
    // the read that follows.
    const std::vector<Case> cases = {
        {"no event", {{"joinLiveEvent", Fault::ErrorCode(134, "No event")}}},
        {"a lost join", {{"joinLiveEvent", Fault::Drop()}}},
        {"a broken join", {{"joinLiveEvent", Fault::Garbage()}}},
        {"a failed read",
         {{"joinLiveEvent", Fault::Reply(200, Event("pending"))}, {"getActiveLiveEvent", Fault::Status(500)}}},
        {"a lost read",
         {{"joinLiveEvent", Fault::Reply(200, Event("pending"))}, {"getActiveLiveEvent", Fault::Drop()}}},
        {"a skipped pre-race",
         {{"joinLiveEvent", Fault::Reply(200, Event("pending"))},
          {"getActiveLiveEvent", Fault::Reply(200, Event("racing"))}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The cases share one fixture, so replies, event data and answers left from the case
        // before have to go. An old entry in answers would end the wait in Answer() at once.
        sandbox.ClearFaults();
        Backend()->LiveEventData = nullptr;
        answers.clear();
        for (const auto& [route, fault] : test.faults) sandbox.Fail(route, fault);
        const double start = clock.Seconds();
        EXPECT_FALSE(Answer());
        // Leaves room for the one-second pause before a read, but not for the ten seconds of
        // retries that a not-ready event gets.
        EXPECT_LT(answeredAt - start, 3);
    }
}

}  // namespace
}  // namespace tandor::test
