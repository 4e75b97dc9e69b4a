/*
 * Takes the matchmaking overlay from its first frame to the joined room, and through the ways in
 * which a search can fail. The sandbox hands out tickets and matches, a fake relay plays regions,
 * connection and room, and a rival queued by the test completes a match. The fixture opens the
 * overlay without the arena lobby and counts how often its closing is reported. From there a test
 * steers by faults, by raised events and by the number of players in the room. Failures end in one
 * of two ways, which the tests keep apart: an alert and a closed overlay, or a fresh search with a
 * new ticket.
 */
#include "client/lobby/matchmaking/matchmaking_overlay.h"

#include <cstdio>
#include <list>

#include "client/app/remote_config/remote_configs.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/competition/be_tournament_manager.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/race/game_manager.h"
#include "client/race/loading/load_race_helper.h"
#include "client/screens/appearing/appearing_looks.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/scenes.h"
#include "tests/support/analytics_events.h"
#include "tests/support/fake_relay.h"
#include "tests/support/journey.h"
#include "tests/support/matchmaking_rival.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* CANCEL = "MatchmakingOverlay/CANCEL";
constexpr const char* SERVERS_ALERT = "There was an error connecting to our servers.";
constexpr const char* OPPONENT_LEFT = "Opponent has left the match, reinitializing matchmaking...";

/// The match "trio", of three members.
Fault TrioMatch() {
    // The attributes hold a JSON object written as a string, hence the escaped quotes inside the
    // member's own JSON.
    const std::string member = R"({"TeamId":"","Entity":{"Id":"e","TypeString":"title_player_account"},)"
                               R"("Attributes":{"EscapedDataObject":"{\"pi\":\"p\"}"}})";
    // The same member stands in the list three times, so the match differs from an ordinary one in
    // its size.
    return Fault::Reply(200, R"({"errorCode":0,"data":{"data":{"MatchId":"trio","RegionPreferences":["eu"],)"
                             R"("Members":[)" +
                                 member + "," + member + "," + member + "]}}}");
}

/// The overlay opened straight from the arena lobby's place, over the sandbox and a fake relay.
class MatchmakingScreen : public Journey {
protected:
    // The members' initialisers run before this body, so the player is already in the sandbox when
    // SignIn is called. The relay is an optional because it is put in place only after the
    // sign-in. The arena and the multiplayer mode are then set by hand, as no arena lobby is
    // passed on the way.
    MatchmakingScreen() {
        SignIn();
        relay.emplace();
        sandbox.StartTournament(player.id, MatchmakingRival::ARENA);
        ServiceLocator::Get<BEServicesManager>()->SetArenaID(MatchmakingRival::ARENA);
        ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    }

    // The callback is tied to the listener and does nothing but count. The count is not reset
    // here, so a test that opens the overlay again sets it to 0 first.
    void Open() {
        TandorScreenManager::Open<MatchmakingOverlay>(MatchmakingOverlayContext{{listener, [this] { ++closed; }}});
        // In its first frame it is still unseen.
        driver.Step(2);
    }

    // The cancel button works only while there is a ticket to cancel, which makes it the sign that
    // the player is queued.
    void WaitUntilQueued() {
        driver.WaitUntil([this] { return driver.CanTap(CANCEL); }, "the ticket");
    }

    // Asks for both the report and the closed screen, because the two do not happen at the same
    // moment. A count left over from an earlier round would meet the first half at once.
    void WaitUntilClosed(double seconds = 30) {
        driver.WaitUntil([this] { return closed > 0 && !TandorScreenManager::IsOpened<MatchmakingOverlay>(); },
                         "the overlay to close", seconds);
    }

    /// Queues a new rival beside the player's ticket, and waits for the room to be joined.
    void Match() {
        WaitUntilQueued();
        MatchNow();
    }

    // For moments when the cancel button is off and waiting for it, as Match does, would never
    // end. It compares the relay's joins with those already accounted for, so a second match in
    // the same test waits for its own join and not for the first.
    void MatchNow() {
        // The size before adding gives the name, so the first is Rival0 and the next Rival1. A
        // list keeps its elements in place as it grows, so earlier rivals are not moved.
        rivals.emplace_back(sandbox, "Rival" + std::to_string(rivals.size()));
        rivals.back().Queue();
        driver.WaitUntil([this] { return relay->room->joins.size() > joins; }, "the room");
        ++joins;
    }

    /// What follows "<arena>:" and the prefix in the ids of the analytics events sent so far.
    std::vector<std::string> Analytics(const std::string& prefix) {
        return AnalyticsIds(sandbox, std::string(MatchmakingRival::ARENA) + ":" + prefix);
    }

    /// Whether each finished search paired the player, in order.
    std::vector<bool> Pairings() {
        std::vector<bool> pairings;
        for (const Json& event : AnalyticsEvents(sandbox, std::string(MatchmakingRival::ARENA) + ":matchmaking:done"))
            pairings.push_back(event["pairing_succeeded"].As<bool>());
        return pairings;
    }

    /// They go out in batches, once a minute.
    void WaitForAnalytics(const std::string& suffix) {
        // Seventy seconds cover one full minute between two batches and leave ten to spare.
        driver.WaitUntil(
            [&] {
                for (const std::string& text : sandbox.AnalyticsEvents())
                    if (Json::Parse(text)["event_id"].As<std::string>().ends_with(suffix)) return true;
                return false;
            },
            suffix, 70);
    }

    bool IsShown(const std::string& panel) const {
        // A panel may be found and yet be hidden, so being found is not enough.
        const Ref<Object> found = driver.Find("MatchmakingOverlay/" + panel);
        return found && found->IsActiveInHierarchy();
    }

    /// The seconds of the search, as the clock under the messages shows them.
    int Elapsed() const {
        const std::string text = driver.TextOf("MatchmakingOverlay/Elapsed");
        int hours = 0, minutes = 0, seconds = 0;
        // All three numbers have to be read, or the text itself is reported. "00h : 01m : 05s"
        // gives 65.
        EXPECT_EQ(std::sscanf(text.c_str(), "%dh : %dm : %ds", &hours, &minutes, &seconds), 3) << text;
        return (hours * 60 + minutes) * 60 + seconds;
    }

    int Tickets() const {
        int count = 0;
        // Rivals queue through the same sandbox, so the requests are told apart by the player in
        // their body. Each comparison adds 0 or 1.
        for (const Exchange& exchange : sandbox.Requests("createTicket")) {
            count += Json::Parse(exchange.request.body)["playerId"] == Json(player.id);
        }
        return count;
    }

    SandboxPlayer player = sandbox.AddPlayer();
    std::optional<FakeRelay> relay;
    std::list<MatchmakingRival> rivals;
    // The joins that MatchNow has waited for. Tests that queue a rival themselves leave it as it
    // is and watch the room's own list.
    size_t joins = 0;
    Tracked listener;
    int closed = 0;
};

TEST_F(MatchmakingScreen, SearchesLongerThenCancelsOnceTheTicketAllowsIt) {
    // The sandbox answers on threads of its own, which a busy machine may let do so between the first frames. The
    // sandbox counts whole seconds, so two of them hold the ticket back for at least one.
    sandbox.Fail("createTicket", Fault::Delay(2));
    Open();
    EXPECT_TRUE(driver.Shows("searching..."));
    EXPECT_TRUE(IsShown("FindingOpponent") && IsShown("Inquiring"));
    EXPECT_FALSE(IsShown("PrepareYourself") || IsShown("Cancelling") || IsShown("CheckingLiveEvent"));
    EXPECT_FALSE(driver.CanTap(CANCEL));
    const Ref<MatchmakingOverlay> overlay = Scenes::Find<MatchmakingOverlay>();
    EXPECT_EQ(overlay->State(), ScreenState::Appearing);
    WaitUntilQueued();
    Shot("MatchmakingOverlay");
    EXPECT_EQ(overlay->State(), ScreenState::Shown);

    const int queued = Elapsed();
    // One second past the configured time, after which the message changes. Reading it from the
    // configuration keeps the test right when the value changes.
    const int longer = RemoteConfigs::Get<GameTimersConfig>().FindingOpponentsTimeout + 1;
    driver.Wait(longer);
    EXPECT_TRUE(IsShown("JustALittleLonger"));
    EXPECT_FALSE(IsShown("Inquiring"));
    // The clock shows whole seconds, so either reading may be off by a part of one.
    EXPECT_NEAR(Elapsed() - queued, longer, 1);

    driver.Tap(CANCEL);
    EXPECT_TRUE(IsShown("Cancelling"));
    EXPECT_FALSE(driver.CanTap(CANCEL));
    driver.WaitUntil([] { return !TandorScreenManager::IsOpened<MatchmakingOverlay>(); }, "the cancel", 8);
    // The lobby hears of it once the overlay has sunk.
    EXPECT_EQ(overlay->State(), ScreenState::Disappearing);
    EXPECT_EQ(closed, 0);
    WaitUntilClosed(SINK_SECONDS);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sandbox.CountRequests("cancelTicket"), 1);
}

TEST_F(MatchmakingScreen, ACancelThatComesTooLateLeadsToTheMatch) {
    Open();
    WaitUntilQueued();
    // After the answer to the first poll, so that the next one finds the ticket matched.
    driver.Wait(1);
    ASSERT_TRUE(IsShown("Inquiring"));
    driver.Tap(CANCEL);
    EXPECT_TRUE(IsShown("Cancelling"));
    EXPECT_FALSE(IsShown("Inquiring")) << "The cancel takes the inquiry's place.";
    // Only the player is in the room, so no race starts loading and the overlay stays where it can
    // be examined.
    relay->room->players = 1;
    // Between the ticket's match and the match's details, the cancel is over and cannot be tried again.
    sandbox.Fail("getMatch", Fault::Hold());
    // Queued directly, since MatchNow would wait for a room that cannot come while the details are
    // held.
    rivals.emplace_back(sandbox, "Rival");
    rivals.back().Queue();
    driver.WaitForText("Matchmaking cancellation is not possible. You've already been matched.");
    EXPECT_FALSE(IsShown("Cancelling"));
    EXPECT_FALSE(driver.CanTap(CANCEL));
    sandbox.ClearFaults();
    driver.WaitUntil([this] { return !relay->room->joins.empty(); }, "the room");
    // The refusal has to stay readable beside the news of the match, not be replaced by it.
    EXPECT_TRUE(driver.Shows("Matchmaking cancellation is not possible. You've already been matched."));
    EXPECT_TRUE(driver.Shows("match found!"));
    EXPECT_TRUE(IsShown("PrepareYourself"));
    // The live event was checked before the room was joined.
    EXPECT_FALSE(IsShown("Cancelling") || IsShown("FindingOpponent") || IsShown("CheckingLiveEvent"));
    EXPECT_FALSE(driver.CanTap(CANCEL));
    Shot("MatchmakingOverlay-found");
    EXPECT_EQ(closed, 0);
    // The tap alone sends nothing: the next poll found the match first, so the backend is never
    // asked to cancel.
    EXPECT_EQ(sandbox.CountRequests("cancelTicket"), 0);
}

TEST_F(MatchmakingScreen, WithoutAnyPingItClosesAndWithTooHighLatencyItPingsAgain) {
    // Neither a list of regions nor earlier pings: there is nothing to pick a region by, and the
    // overlay gives up.
    relay->regions->available = false;
    PhotonRegionsHandler::Regions().reset();
    Open();
    driver.WaitForText(SERVERS_ALERT);
    WaitUntilClosed();

    closed = 0;
    // 700 ms is over the limit of 600 named in the alert. Unlike the case above, this asks for new
    // pings and keeps the overlay open until they are in.
    PhotonRegionsHandler::Regions() = {{{"eu", 700}}};
    Open();
    driver.WaitForText("You have more that 600ms of latency to all our servers.");
    EXPECT_EQ(relay->regions->pings, 1);
    driver.Wait(2);
    EXPECT_EQ(closed, 0);
    relay->regions->EventRegionsReceived.Raise();
    WaitUntilClosed();
    // A search without a usable region must end before a ticket is made.
    EXPECT_EQ(Tickets(), 0);

    // The region list is in and its first pings are not: they are waited for, as a ping again would be.
    closed = 0;
    PhotonRegionsHandler::Regions().reset();
    // Pings already under way, in contrast to the first case, where there were none to wait for.
    relay->regions->pinging = true;
    Open();
    driver.WaitForText("You have more that 600ms of latency to all our servers.");
    driver.Wait(2);
    EXPECT_EQ(closed, 0);
    relay->regions->EventRegionsReceived.Raise();
    WaitUntilClosed();
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(MatchmakingScreen, BackendErrorsPickTheirAlertAndClose) {
    // The error code is the same in each case, so the description picks the alert. The first
    // contains both 2054 and 2046 and must be read as too many requests, so 2054 takes precedence.
    // The last shows that an unknown error is quoted up to its comma: "Odd, sorry" becomes "Odd".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Busy 2054 and 2046, later", "Too many requests... Wait 1 minute."},
        {"Slow 2046, sorry", "Your latency is not good enough, fetching latency again..."},
        {"Odd, sorry", "[Create Matchmaking ticket]: Error:Odd"},
    };
    for (const auto& [description, alert] : cases) {
        SCOPED_TRACE(description);
        closed = 0;
        sandbox.Fail("createTicket", Fault::ErrorCode(1100, description));
        Open();
        driver.WaitForText(alert);
        WaitUntilClosed();
    }

    closed = 0;
    // This round sets no fault. What differs is the arena's id, and it has an alert of its own.
    ServiceLocator::Get<BEServicesManager>()->SetArenaID("arena_99");
    Open();
    driver.WaitForText("Something with the connection. Refresh the web page, please.");
    WaitUntilClosed();
}

TEST_F(MatchmakingScreen, ARelayThatRefusesOrDropsTheClientEndsTheWait) {
    relay->connection->refuses = true;
    Open();
    WaitUntilQueued();
    // The rival object lasts only for this statement, but the ticket it has queued stays with the
    // sandbox and still makes the match.
    MatchmakingRival(sandbox).Queue();
    driver.WaitForText(SERVERS_ALERT);
    WaitUntilClosed();
    // A single attempt: a refused connection is not tried again, and no room is asked for.
    EXPECT_THAT(relay->connection->connections, testing::SizeIs(1));
    EXPECT_THAT(relay->room->joins, IsEmpty());
}

TEST_F(MatchmakingScreen, ARoomThatRefusesTheJoinOrCannotBeAskedEndsTheWait) {
    // Two ways to fail: the request to join cannot be sent at all, or it is sent and the relay
    // answers with a refusal code.
    struct Case {
        const char* name;
        bool unsendable;
        std::optional<std::int16_t> refusal;
    };
    // Does not wait for a join as MatchNow does, because a request that cannot be sent need not
    // leave one behind.
    const auto matchARival = [&] {
        Open();
        WaitUntilQueued();
        rivals.emplace_back(sandbox, "Rival" + std::to_string(rivals.size()));
        rivals.back().Queue();
    };
    for (const Case& refused :
         {Case{"full", false, relay::error_code::GAME_FULL}, Case{"closed", false, relay::error_code::GAME_CLOSED},
          Case{"unsendable", true, std::nullopt}}) {
        SCOPED_TRACE(refused.name);
        closed = 0;
        // Set back in each round, so that the check below means one disconnect for this refusal
        // and not a running total.
        relay->connection->disconnects = 0;
        relay->room->unsendable = refused.unsendable;
        relay->room->refusal = refused.refusal;
        matchARival();
        driver.WaitForText(SERVERS_ALERT);
        WaitUntilClosed();
        EXPECT_EQ(relay->connection->disconnects, 1);
        EXPECT_FALSE(TandorScreenManager::IsOpened<RaceLoadingScreen>());
    }

    // A player still in the room as inactive is rejoined by the room service, and the overlay waits for it.
    closed = 0;
    relay->room->unsendable = false;
    relay->room->refusal = relay::error_code::USER_INACTIVE;
    // Refused joins are listed too, so the wait has to look for one more than the earlier rounds
    // have left.
    const size_t before = relay->room->joins.size();
    matchARival();
    driver.WaitUntil([&] { return relay->room->joins.size() > before; }, "the refused join");
    driver.Wait(2);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(TandorScreenManager::IsOpened<MatchmakingOverlay>());
}

TEST_F(MatchmakingScreen, AMatchStillCheckedWhenTheOverlayClosesIsNotConnected) {
    // A match of three closes the overlay after three seconds, which is sooner than the delayed
    // check of the live event can answer.
    sandbox.Fail("getMatch", TrioMatch());
    // The check ends after the overlay has closed, 3 s after the match was found, and goes with it.
    sandbox.Fail("joinLiveEvent", Fault::Delay(5));
    Open();
    WaitUntilQueued();
    MatchmakingRival(sandbox).Queue();
    driver.WaitForText("You can only test the matchmaking of 4 players, you can't race with 4 yet.");
    // Waits that do not hold the frames up for the late reply.
    driver.Wait(3.5);
    EXPECT_EQ(closed, 1);
    // Now the late reply has come as well. Nothing may be listening for it any more, or the closed
    // overlay would still connect.
    driver.Wait(4);
    EXPECT_THAT(relay->connection->connections, IsEmpty());
    EXPECT_THAT(relay->room->joins, IsEmpty());
}

TEST_F(MatchmakingScreen, ACancelOfTheNextSearchClosesAfterAnAutomaticCancelMetAMatch) {
    Open();
    WaitUntilQueued();
    // After the answer to the first poll, so that the next one finds the ticket matched.
    driver.Wait(1);
    Engine::Current().SetFocus(false);
    driver.WaitUntil([this] { return IsShown("Cancelling"); }, "the automatic cancel", 12);
    // Coming back does not call off a cancel already under way, so the match now meets it.
    Engine::Current().SetFocus(true);
    relay->room->players = 1;
    // The button is off during a cancel, so Match would wait in vain for it here.
    MatchNow();
    EXPECT_TRUE(driver.Shows("match found!"));

    // The opponent never arrives, and the search starts again; this time the player cancels it.
    driver.WaitForText(OPPONENT_LEFT, 30);
    driver.WaitUntil([this] { return Tickets() == 2; }, "a new ticket");
    WaitUntilQueued();
    driver.Tap(CANCEL);
    // The cancel that ran into a match must leave nothing behind: this one has to close the
    // overlay like any other.
    WaitUntilClosed(8);
    // This notice belongs to the automatic cancel. Showing it now would mean the player's own
    // cancel was taken for one.
    EXPECT_FALSE(driver.Shows("SORRY, YOU ARE DISCONNECTED..."));
}

TEST_F(MatchmakingScreen, ATimeOutOfTheRelayAsksForOkAndAnotherDropCloses) {
    relay->room->players = 1;
    Open();
    Match();
    // A disconnect asked for by the client itself must pass without an alert. It is raised first,
    // so the timeout right after it also shows that the overlay was still listening.
    relay->connection->EventClientDisconnected.Raise(DisconnectCause::DisconnectByClientLogic);
    relay->connection->EventClientDisconnected.Raise(DisconnectCause::ServerTimeout);
    driver.WaitForText("Timeout!");
    EXPECT_TRUE(driver.Shows("There was a timeout, please, check internet connection or try again!"));
    // The timeout waits for the player's Ok, whereas the other cause further down closes the
    // overlay without one.
    EXPECT_EQ(closed, 0);
    driver.TapWhenReady("ErrorPopup/Ok");
    WaitUntilClosed();

    closed = 0;
    Open();
    Match();
    relay->connection->EventClientDisconnected.Raise(DisconnectCause::Exception);
    driver.WaitForText(SERVERS_ALERT);
    WaitUntilClosed();
}

TEST_F(MatchmakingScreen, AMemberWhoNeverArrivesRestartsTheSearch) {
    relay->room->players = 1;
    Open();
    Match();
    // The wait for the missing member has to last longer than 20 seconds, and the next wait allows
    // it six more.
    driver.Wait(20);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(driver.Shows(OPPONENT_LEFT));

    driver.WaitForText(OPPONENT_LEFT, 6);
    // The room is left once before the new search, so the second match does not begin with the old
    // connection.
    EXPECT_EQ(relay->connection->disconnects, 1);
    EXPECT_TRUE(driver.Shows("searching..."));
    driver.WaitUntil([this] { return Tickets() == 2; }, "a new ticket");
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(TandorScreenManager::IsOpened<RaceLoadingScreen>());
    WaitForAnalytics("players-not-in-room-timeout");
    EXPECT_THAT(Analytics("photon-connection:"), ElementsAre("players-not-in-room-timeout"));
    // The first search did find a rival; the false records the match that came to nothing.
    EXPECT_THAT(Pairings(), ElementsAre(true, false));
}

// A race scene that cannot be loaded loses the match: the overlay leaves the room and searches again.
TEST_F(MatchmakingScreen, ARaceThatFailsToLoadRestartsTheSearch) {
    // Fails each download and not just the first, so trying again cannot rescue the load.
    sandbox.Fail("/content/", Fault::Status(500).Always());
    // Two players make the room complete, which is what starts the load that then fails.
    relay->room->players = 2;
    Open();
    Match();
    driver.WaitForText(OPPONENT_LEFT);
    EXPECT_GT(log.Count("The bundle 'city' could not be downloaded"), 0);
    EXPECT_EQ(relay->connection->disconnects, 1);
    driver.WaitUntil([this] { return Tickets() == 2; }, "a new ticket");
    EXPECT_TRUE(driver.Shows("searching..."));
    EXPECT_EQ(closed, 0);
    WaitForAnalytics("all-players-in-room");
    // Tells this loss from that of an absent opponent: here everyone was in the room.
    EXPECT_THAT(Analytics("photon-connection:"), ElementsAre("all-players-in-room"));
    EXPECT_THAT(Pairings(), ElementsAre(true, false));
}

TEST_F(MatchmakingScreen, AMemberWhoArrivesInTimeStartsTheLoadOnce) {
    relay->room->players = 1;
    Open();
    WaitUntilQueued();
    driver.Wait(RemoteConfigs::Get<GameTimersConfig>().FindingOpponentsTimeout + 1);
    EXPECT_TRUE(IsShown("JustALittleLonger"));
    // A matched ticket can no longer be cancelled, even before the match's details arrive.
    sandbox.Fail("getMatch", Fault::Hold());
    // Kept out of the list of rivals, as this test never goes through MatchNow.
    MatchmakingRival early{sandbox, "Early"};
    early.Queue();
    driver.WaitUntil([this] { return sandbox.CountRequests("getMatch") > 0; }, "the match");
    EXPECT_FALSE(driver.CanTap(CANCEL));
    sandbox.ClearFaults();
    driver.WaitUntil([this] { return !relay->room->joins.empty(); }, "the room");
    EXPECT_FALSE(IsShown("JustALittleLonger"));
    // Long enough to see that a room with one player starts nothing, and well within the time
    // allowed for the other to arrive.
    driver.Wait(5);
    EXPECT_FALSE(TandorScreenManager::IsOpened<RaceLoadingScreen>());
    relay->room->players = 2;
    driver.WaitUntil(TandorScreenManager::IsOpened<RaceLoadingScreen>, "the race loader");
    // True only if a load was there to be cancelled. With the loading screen closed too, a second
    // start would be noticed below.
    EXPECT_TRUE(ServiceLocator::Get<LoadRaceHelper>()->CancelLoadRace());
    TandorScreenManager::Close<RaceLoadingScreen>();

    // Together with the five seconds above, this goes past the point at which an absent member
    // would have restarted the search. The arrival must have ended that wait.
    driver.Wait(25);
    EXPECT_FALSE(driver.Shows(OPPONENT_LEFT));
    EXPECT_FALSE(TandorScreenManager::IsOpened<RaceLoadingScreen>());
    EXPECT_EQ(relay->connection->disconnects, 0);
    EXPECT_EQ(Tickets(), 1);
}

TEST_F(MatchmakingScreen, LeavingDuringTheSearchOffersARematch) {
    Open();
    WaitUntilQueued();
    Engine::Current().SetFocus(false);
    // The loss of focus is reported twice on purpose of the check: a repeated report must not
    // leave a second countdown running after the return.
    Engine::Current().SetFocus(false);
    driver.Wait(5);
    Engine::Current().SetFocus(true);
    // With the five seconds before, this adds up to 13 since leaving, so a countdown that had
    // survived the return would have run out.
    driver.Wait(8);
    EXPECT_FALSE(driver.Shows("SORRY, YOU ARE DISCONNECTED..."));

    Engine::Current().SetFocus(false);
    // This time the focus stays away, and the search is cancelled without the player.
    driver.WaitForText("SORRY, YOU ARE DISCONNECTED...", 20);
    EXPECT_TRUE(driver.Shows("Please do not close or leave this window next time"));
    Engine::Current().SetFocus(true);
    EXPECT_EQ(closed, 0);
    // The overlay has stayed open behind the notice, and Rematch starts over in it with a second
    // ticket.
    driver.TapWhenReady("ErrorPopup/Rematch");
    driver.WaitUntil([this] { return Tickets() == 2; }, "a new ticket");
    EXPECT_TRUE(driver.Shows("searching..."));

    // Once the match is found, leaving changes nothing.
    relay->room->players = 1;
    Match();
    Engine::Current().SetFocus(false);
    driver.Wait(12);
    EXPECT_EQ(log.Count("match found, waiting to connect"), 1);
    EXPECT_EQ(closed, 0);
    // The one cancel is that of the first search; leaving after the match must not send another.
    EXPECT_EQ(sandbox.CountRequests("cancelTicket"), 1);
}

TEST_F(MatchmakingScreen, AClosingPageCancelsTheSearchAtOnce) {
    Open();
    WaitUntilQueued();
    ServiceLocator::Get<BETournamentManager>()->WebGlPageCloseAttempt();
    // Eight seconds are less than the absence needs to be acted on, so the notice comes from the
    // closing page.
    driver.WaitForText("SORRY, YOU ARE DISCONNECTED...", 8);
    driver.TapWhenReady("ErrorPopup/Cancel");
    WaitUntilClosed();
    EXPECT_EQ(sandbox.CountRequests("cancelTicket"), 1);

    // A closed overlay no longer hears the page.
    ServiceLocator::Get<BETournamentManager>()->WebGlPageCloseAttempt();
    driver.Wait(2);
    EXPECT_FALSE(driver.Shows("SORRY, YOU ARE DISCONNECTED..."));
    // The count is unchanged from before the closing, so the second attempt reached no search.
    EXPECT_EQ(sandbox.CountRequests("cancelTicket"), 1);
}

TEST_F(MatchmakingScreen, AMatchOfMoreThanTwoIsToldAndClosedAfterThreeSeconds) {
    sandbox.Fail("getMatch", TrioMatch());
    Open();
    Match();
    driver.WaitForText("You can only test the matchmaking of 4 players, you can't race with 4 yet.");
    // The room carries the id of the match, and it is joined although a race of this size cannot
    // be run.
    EXPECT_EQ(relay->room->joins.back(), "trio");
    driver.Wait(2.5);
    EXPECT_EQ(closed, 0);
    // The 2.5 seconds before and this one enclose the three after which the overlay closes by
    // itself.
    WaitUntilClosed(1);
}

}  // namespace
}  // namespace tandor::test
