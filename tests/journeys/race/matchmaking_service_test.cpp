/*
 * Runs the client's matchmaking against a sandbox backend and checks what it sends, which events
 * it raises and when it stops. The fixture signs a player in, turns the service's events into
 * counters and lists, and tells the client's requests from those of a rival on the same sandbox. A
 * search goes from a created ticket through repeated polls to a fetched match, and the tests
 * cancel it or make it fail along that way. Several of them wait on after the end, because a poll
 * or ghost wait left running shows only later. The last test runs the timeout checker by itself.
 */
#include "client/race/matchmaking/matchmaking_service.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/competition/decks_service.h"
#include "client/race/matchmaking/matchmaking_timeout_checker.h"
#include "client/race/relay/photon_regions_handler.h"
#include "tests/support/analytics_events.h"
#include "tests/support/matchmaking_rival.h"
#include "tests/support/signed_in_journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The client's matchmaking service against the sandbox, beside a rival who queues by hand.
class Matchmaking : public SignedInJourney {
protected:
    // The arguments of one EventMatchFound, kept per call so that a test can see both what was
    // told and how often.
    struct Found {
        std::string matchId, region;
        int members = 0;
    };

    // Every test starts signed in, with a tournament in the arena that the backend object also
    // names as current. The two ping results are fixed here because the ticket carries them, and
    // the first test compares them literally.
    Matchmaking() {
        StartAs(player);
        service = ServiceLocator::Get<MatchmakingService>();
        sandbox.StartTournament(player.id, MatchmakingRival::ARENA);
        Backend()->SetArenaID(MatchmakingRival::ARENA);
        PhotonRegionsHandler::Regions() = {{{"eu", 40}, {"us", 120}}};

        service->EventSuccessfullyQueued.Subscribe(listener, [this] { ++queued; });
        service->EventQueueCancelled.Subscribe(listener, [this] { ++cancelled; });
        service->EventPlayersMatched.Subscribe(listener, [this] { ++matched; });
        service->EventMatchmakingError.Subscribe(listener, [this](const std::string& text) { errors.push_back(text); });
        service->EventMatchFound.Subscribe(listener, [this](const std::string& id, const std::string& region,
                                                            int members) { found.push_back({id, region, members}); });
    }

    /// The client's own requests of one route.
    std::vector<Exchange> Sent(const std::string& route) const {
        // Both players talk to the same sandbox, so its record of a route mixes their requests.
        // Leaving the rival's out is what lets a test count the client's polls or tickets exactly.
        std::vector<Exchange> sent;
        for (const Exchange& exchange : sandbox.Requests(route)) {
            if (!rival.Sent(exchange)) sent.push_back(exchange);
        }
        return sent;
    }

    // Returns at once if a ticket was ever counted, so it serves for the first ticket only. A test
    // that expects a second one waits for the counter to reach 2 instead.
    void WaitUntilQueued() {
        driver.WaitUntil([this] { return queued > 0; }, "the ticket");
    }

    Ref<MatchmakingService> service;
    MatchmakingRival rival{sandbox};
    Tracked listener;
    int queued = 0, cancelled = 0, matched = 0;
    std::vector<std::string> errors;
    std::vector<Found> found;
};

TEST_F(Matchmaking, TwoPlayersAreMatchedAndLearnTheSameMatch) {
    // The rival is in the queue before the client's ticket is created, so the client has somebody
    // to be matched with from the start.
    rival.Queue();
    service->StartMatchmaking();
    driver.WaitUntil([this] { return !found.empty(); }, "the match");

    ASSERT_EQ(found.size(), 1u);
    // The rival asks for its own ticket here, so the id comes from the backend's answer to the
    // other side and not from anything that the client stored.
    EXPECT_EQ(found[0].matchId, rival.Poll()["MatchId"].As<std::string>());
    EXPECT_EQ(found[0].matchId, service->MatchId());
    EXPECT_EQ(found[0].region, "eu");
    EXPECT_EQ(found[0].members, 2);
    EXPECT_EQ(matched, 1);
    // The lookup hands back the data itself, so one call tells whether the rival is known and lets
    // its handle and cards be read.
    const auto opponent = ServiceLocator::Get<PlayersDataManager>()->ContainsPlayerData(rival.account.id);
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->playerHandle, "Rival");
    EXPECT_THAT(opponent->deckCards, ElementsAre(101, 102));

    // What the rival receives of this player.
    const Json ticket = Json::Parse(Sent("createTicket").at(0).request.body);
    // The attributes hold a JSON document as an escaped string inside the ticket's JSON. It takes
    // a second parse to reach the fields.
    const Json data = Json::Parse(
        ticket["matchingData"]["Members"].Items().at(0)["Attributes"]["EscapedDataObject"].As<std::string>());
    EXPECT_EQ(ticket["matchingData"]["GiveUpAfterSeconds"], Json(120));
    // The ticket's own deckId stays null; the deck's id travels as "di" in the escaped data,
    // checked below.
    EXPECT_TRUE(ticket["matchingData"]["deckId"].IsNull());
    EXPECT_EQ(data["mmr"], Json(0));
    EXPECT_EQ(data["regions"].ToString(), R"([{"region":"eu","latency":40},{"region":"us","latency":120}])");
    EXPECT_EQ(data["pi"], Json(player.id));
    EXPECT_EQ(data["name"], Json(player.handle));
    EXPECT_EQ(data["di"], Json(DecksService::SelectedDeck()->Id));
    // Racers are enabled, so the rival sees this player's.
    EXPECT_EQ(data["bot"]["na"],
              Json(ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->selectedDrivon->botData->name));
    EXPECT_FALSE(data["dcd"].Items().empty());

    // The match ends the ghost wait.
    driver.Wait(10);
    // A lone player gets a ghost within 10 seconds of queueing, as a later test shows, so an order
    // would be here by now if the wait had gone on.
    EXPECT_THAT(sandbox.GhostOrders(), IsEmpty());
    EXPECT_THAT(sandbox.Mistakes(), IsEmpty());
}

TEST_F(Matchmaking, WhatIsNotSetYetTravelsAsNull) {
    // No ping result yet, and no mask chosen.
    PhotonRegionsHandler::Regions().reset();
    ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->selectedMask.reset();
    service->StartMatchmaking();
    WaitUntilQueued();
    const Json ticket = Json::Parse(Sent("createTicket").at(0).request.body);
    const std::string members = ticket["matchingData"]["Members"].ToString();
    // The backslashes belong to the expected text: the member data is a string inside JSON, so its
    // quotes are escaped. Looking for the literal null also tells a field sent as null from one
    // left out.
    EXPECT_THAT(members, HasSubstr(R"(\"regions\":null)"));
    EXPECT_THAT(members, HasSubstr(R"(\"mask\":null)"));
}

TEST_F(Matchmaking, ACancelWaitsForThePollAndEndsTheGhostWait) {
    // The ghost wait is set to 20 seconds so that it cannot end before the cancel. The fixed waits
    // below add up to 7 + 1 + 14 = 22 seconds, so a wait that the cancel failed to end would have
    // ordered a ghost by the last checks.
    Backend()->TryGetArenaCatalog(MatchmakingRival::ARENA)->waitingBeforeSpinUpGhostSeconds = 20;
    service->StartMatchmaking();
    WaitUntilQueued();
    driver.Wait(7);
    const std::vector<Exchange> polls = Sent("getTicket");
    ASSERT_EQ(polls.size(), 2u);
    // Equal bodies mean that the second poll asks for the same ticket as the first.
    EXPECT_EQ(polls[0].request.body, polls[1].request.body);

    service->CancelMatchmakingTicket();
    driver.Wait(1);
    // The cancel is held back: a second after the call nothing has been sent. It goes out around
    // the third poll, which is why three polls are counted at the end and none after them.
    EXPECT_THAT(Sent("cancelTicket"), IsEmpty());
    driver.WaitUntil([this] { return cancelled > 0; }, "the cancellation");
    EXPECT_EQ(Sent("cancelTicket").size(), 1u);

    driver.Wait(14);
    EXPECT_EQ(Sent("getTicket").size(), 3u);
    EXPECT_THAT(sandbox.GhostOrders(), IsEmpty());
    EXPECT_EQ(cancelled, 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Matchmaking, ACancelThatIsNotDeliveredEndsTheWaitWithAnError) {
    // The fault holds for every request of the route, so sending the cancel again does not get it
    // through either.
    sandbox.Fail("cancelTicket", Fault::Drop().Always());
    service->StartMatchmaking();
    WaitUntilQueued();
    service->CancelMatchmakingTicket();
    driver.WaitUntil([this] { return !errors.empty(); }, "the error", 20);
    EXPECT_THAT(errors, ElementsAre("Please, refresh web page."));
    // A failed cancel raises the error in place of the cancellation, so a listener hears one
    // ending and not two.
    EXPECT_EQ(cancelled, 0);
    EXPECT_THAT(sandbox.GhostOrders(), IsEmpty());
}

TEST_F(Matchmaking, AGhostIsCalledForALonePlayer) {
    service->StartMatchmaking();
    WaitUntilQueued();
    driver.WaitUntil([this] { return !sandbox.GhostOrders().empty(); }, "a ghost", 10);
    EXPECT_EQ(sandbox.GhostOrders().at(0).arenaId, MatchmakingRival::ARENA);
}

TEST_F(Matchmaking, ATimedOutTicketIsQueuedAgainAtOnce) {
    service->StartMatchmaking();
    WaitUntilQueued();
    // Longer frames get through the wait in fewer steps: 130 seconds are at most 520 frames of
    // 0.25 seconds. The limit lies just beyond the 120 seconds after which the ticket is given up.
    driver.frameSeconds = 0.25;
    driver.WaitUntil([this] { return queued == 2; }, "a new ticket", 130);

    EXPECT_EQ(Sent("createTicket").size(), 2u);
    // The change of tickets is silent. Listeners hear only that a ticket was queued once more.
    EXPECT_EQ(cancelled, 0);
    EXPECT_THAT(errors, IsEmpty());

    // The new ticket is matched like the first.
    rival.Queue();
    driver.WaitUntil([this] { return !found.empty(); }, "the match");
}

TEST_F(Matchmaking, ATicketTheBackendCancelsForAnotherReasonEndsTheSearch) {
    service->StartMatchmaking();
    WaitUntilQueued();
    // The same account queues from somewhere else, and the backend cancels this ticket as replaced.
    MatchmakingRival elsewhere{sandbox, "Elsewhere"};
    // Must come before Queue: the backend replaces a ticket only when the same account queues
    // again, and with its own account this would be an ordinary rival.
    elsewhere.account = player;
    elsewhere.Queue();
    driver.WaitUntil([this] { return cancelled > 0; }, "the cancellation", 10);
    // The number of polls up to the cancellation depends on timing, so it is taken here and
    // compared after the wait instead of being written as a constant.
    const size_t polls = Sent("getTicket").size();

    driver.Wait(15);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(Sent("getTicket").size(), polls);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(sandbox.GhostOrders(), IsEmpty());

    // The analytics service hears why the search ended; how often the ticket was found waiting does not matter.
    driver.WaitUntil([&] { return log.Count("Events have been sent.") > 0; }, "a batch of events", 70);
    std::vector<std::string> steps = AnalyticsIds(sandbox, "arena_02:matchmaking:");
    // One such step may be reported per poll, so their number varies. Without them the rest has a
    // fixed order that can be compared whole.
    std::erase_if(steps, [](const std::string& step) { return step.ends_with("WaitingForMatch"); });
    EXPECT_THAT(steps, ElementsAre("started", "ticket-status-Canceled", "canceled", "ticket-status:Canceled-Replaced"));
}

TEST_F(Matchmaking, AFailedPollEndsThePollingAndTheGhostWait) {
    sandbox.Fail("getTicket", Fault::ErrorCode(7, "Broken"));
    service->StartMatchmaking();
    driver.WaitUntil([this] { return !errors.empty(); }, "the error");
    EXPECT_THAT(errors, ElementsAre("Please, refresh web page."));

    driver.Wait(15);
    // The first failure is final: in 15 seconds, enough for several polls, no other is sent.
    EXPECT_EQ(Sent("getTicket").size(), 1u);
    EXPECT_THAT(sandbox.GhostOrders(), IsEmpty());
}

// The ticket is matched, but the match cannot be fetched: the search ends with the error, and no match is told of.
struct UnfetchedMatch {
    // Also becomes the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores.
    const char* name;
    Fault fault;
    // Text looked for in the log. Listeners get the same message for each failure, so only the log
    // tells the causes apart.
    const char* logged;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages; otherwise
// it would print the struct's raw bytes.
void PrintTo(const UnfetchedMatch& failure, std::ostream* out) {
    *out << failure.name;
}

class MatchmakingWithoutTheMatch : public Matchmaking, public testing::WithParamInterface<UnfetchedMatch> {};

TEST_P(MatchmakingWithoutTheMatch, EndsTheSearchWithAnError) {
    sandbox.Fail("getMatch", GetParam().fault);
    rival.Queue();
    service->StartMatchmaking();
    driver.WaitUntil([this] { return !errors.empty(); }, "the error", 15);
    // The players are announced as matched before the match is fetched, so this event comes even
    // though the fetch fails.
    EXPECT_EQ(matched, 1);
    EXPECT_THAT(errors, ElementsAre("Please, refresh web page."));
    EXPECT_GT(log.Count(GetParam().logged), 0);
    driver.Wait(10);
    EXPECT_THAT(found, IsEmpty());
    EXPECT_EQ(Sent("getMatch").size(), 1u);
    EXPECT_THAT(sandbox.GhostOrders(), IsEmpty());
}

// The cases are a refusal with an error code, no answer, an answer that cannot be read, and a
// readable one whose Members is text where a list belongs. Only the refusal has a code and
// description to log; the other three end up as an unknown error.
INSTANTIATE_TEST_SUITE_P(
    Failures, MatchmakingWithoutTheMatch,
    testing::Values(UnfetchedMatch{"Refused", Fault::ErrorCode(7, "Gone"),
                                   "MatchmakingService::OnGetMatch = errorCode:7 - desc: Gone - Please stop execution "
                                   "and hit play again."},
                    UnfetchedMatch{"Unanswered", Fault::Drop(), "MatchmakingService::OnGetMatch = unknown error: "},
                    UnfetchedMatch{"Unreadable", Fault::Garbage(), "MatchmakingService::OnGetMatch = unknown error: "},
                    UnfetchedMatch{"UnreadableMatch",
                                   Fault::Reply(200, R"({"errorCode":0,"data":{"data":{"Members":"none"}}})"),
                                   "MatchmakingService::OnGetMatch = unknown error: "}),
    [](const testing::TestParamInfo<UnfetchedMatch>& info) { return std::string(info.param.name); });

// The backend gives the ticket up, and the search that would queue again cannot start: it ends, as a cancel would.
TEST_F(Matchmaking, AQueueAgainThatCannotStartEndsTheSearch) {
    service->StartMatchmaking();
    WaitUntilQueued();
    // The deck is changed only after the first ticket is queued, so that the check fails on the
    // second start. The clone leaves the selected deck untouched until the update puts the new one
    // in its place.
    const SharedDeck empty = DecksService::SelectedDeck()->Clone();
    empty->CardIntIds.assign(empty->CardIntIds.size(), 0);
    DecksService::UpdateSelectedDeck(empty);
    driver.frameSeconds = 0.25;
    driver.WaitUntil([this] { return cancelled > 0; }, "the end of the search", 130);

    EXPECT_EQ(log.Count("Canceled by exception. Deck is not valid"), 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(queued, 1);
    // The second start fails before anything is sent, so the first ticket remains the only one.
    EXPECT_EQ(Sent("createTicket").size(), 1u);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Matchmaking, TwoMatchedRepliesFetchTheMatchOnce) {
    rival.Queue();
    // The first poll's answer comes after the second poll's.
    sandbox.Fail("getTicket", Fault::Delay(8));
    service->StartMatchmaking();
    // Waits that do not hold the frames up for the late reply.
    driver.Wait(9);
    driver.WaitUntil([this] { return Sent("getTicket").size() == 2 && !found.empty(); }, "both replies");
    // Gives a second fetch, started by the late reply, the time to reach the sandbox before the
    // requests are counted.
    driver.Wait(2);

    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(matched, 1);
    EXPECT_EQ(Sent("getMatch").size(), 1u);
}

TEST_F(Matchmaking, ACreateFailureIsToldWithItsReasonAndEndsTheGhostWait) {
    sandbox.Fail("createTicket", Fault::ErrorCode(1100, "No queue here, sorry"));
    service->StartMatchmaking();
    driver.WaitUntil([this] { return !errors.empty(); }, "the error");
    // The backend's text is told only up to its first comma: "No queue here, sorry" becomes "No
    // queue here".
    EXPECT_THAT(errors, ElementsAre("[Create Matchmaking ticket]: Error:No queue here"));
    driver.Wait(10);
    EXPECT_THAT(sandbox.GhostOrders(), IsEmpty());
}

TEST_F(Matchmaking, NothingIsSentForAnUnknownArenaOrADeckWithoutCards) {
    Backend()->SetArenaID("arena_99");
    EXPECT_THROW(service->StartMatchmaking(), std::runtime_error);

    Backend()->SetArenaID(MatchmakingRival::ARENA);
    const SharedDeck empty = DecksService::SelectedDeck()->Clone();
    empty->CardIntIds.assign(empty->CardIntIds.size(), 0);
    empty->CardIds.clear();
    DecksService::UpdateSelectedDeck(empty);
    // EXPECT_THROW would check the type alone, and an unknown arena throws the same type. Catching
    // the error by hand shows that the deck was the reason.
    try {
        service->StartMatchmaking();
        ADD_FAILURE() << "A deck without cards was queued.";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Deck is not valid");
    }

    driver.Wait(1);
    EXPECT_THAT(Sent("createTicket"), IsEmpty());
    // None of the three can be negative, so a sum of 0 means that each is 0: a refused start
    // throws and raises no event.
    EXPECT_EQ(queued + cancelled + static_cast<int>(errors.size()), 0);
}

TEST_F(Matchmaking, ATimeoutCheckerSaysSoOnceAndGoes) {
    const Ref<MatchmakingTimeoutChecker> checker = Object::Create("Checker")->Add<MatchmakingTimeoutChecker>();
    int timeouts = 0;
    checker->MatchmakingTimedout.Subscribe(listener, [&timeouts] { ++timeouts; });
    checker->StartTimeout(3);
    // The waits stop on either side of the 3 seconds: at 2.5 nothing has been told, at 3.5 it has
    // been told once.
    driver.Wait(2.5);
    EXPECT_EQ(timeouts, 0);
    driver.Wait(1);
    EXPECT_EQ(timeouts, 1);
    // The reference turns false when its object is destroyed, so this shows that the checker
    // removed itself after the timeout.
    EXPECT_FALSE(checker);
}

}  // namespace
}  // namespace tandor::test
