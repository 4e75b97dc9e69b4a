/*
 * Drives a signed-in game against the sandbox and checks which analytics events reach the
 * analytics service and which log entries reach the backend. Events leave in batches, so a test
 * sends or raises something, waits for the next batch and then reads back what the sandbox
 * received. The backend's entries travel separately and are read from the sandbox's event log.
 * Some tests call the analytics manager directly, others raise the signals of services and of the
 * race and expect the manager to hear them. The last test works inside a started race instead of
 * from the menu.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/accounts/store/payment_service.h"
#include "client/analytics/analytics_manager.h"
#include "client/analytics/click_analytics_tracker.h"
#include "client/analytics/race/race_statistics_provider.h"
#include "client/app/remote_config/remote_config_records.h"
#include "client/app/service_locator.h"
#include "client/backend/records/matchmaking_member.h"
#include "client/competition/be_tournament_manager.h"
#include "client/lobby/choose_game_screen.h"
#include "client/race/connection_flow.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race/start_simulation_service.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/events/screen_events.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/time.h"
#include "platform/engine/ui/widgets/toggle.h"
#include "simulation/model/events.h"
#include "tests/support/analytics_events.h"
#include "tests/support/race_journey.h"
#include "tests/support/signed_in_journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Base of the tests that begin with a signed-in player. Its readers query the sandbox and not the
// client, so a test sees what was delivered, not merely what was queued.
class Analytics : public SignedInJourney {
protected:
    static Ref<AnalyticsManager> Manager() { return ServiceLocator::Get<AnalyticsManager>(); }

    // Returns the registered service, or registers a new one on a fresh object, so a test can
    // raise the signals of a service that start-up may not have made. An existing one is reused,
    // because signals raised on a second instance would miss the listeners of the first.
    template <class Service>
    static Ref<Service> Require() {
        const auto registered = ServiceLocator::TryGet<Service>();
        return registered ? registered : ServiceLocator::Register(Object::Create("Service")->Add<Service>());
    }

    std::vector<Json> Events(std::string_view prefix) { return AnalyticsEvents(sandbox, prefix); }
    // Gives what follows the prefix in each matching id: with "arena_03:purchase:" the id
    // "arena_03:purchase:failed" becomes "failed", and an id equal to the prefix becomes empty
    // text.
    std::vector<std::string> Ids(std::string_view prefix) { return AnalyticsIds(sandbox, prefix); }

    /// The details of the backend's log entries of one name.
    std::vector<Json> Entries(std::string_view name) {
        std::vector<Json> entries;
        for (const std::string& text : sandbox.EventLogEntries()) {
            const Json entry = Json::Parse(text);
            // The name has to match in full here, while Events and Ids match by prefix.
            if (entry["eventName"] == Json(name)) entries.push_back(entry["eventInfo"]);
        }
        return entries;
    }

    // Counts the batches already logged and waits for one more, so an earlier batch cannot end the
    // wait. Call it after the last event a test sends and before reading Events or Ids.
    void WaitForNextBatch() {
        const int sent = log.Count("Events have been sent.");
        driver.WaitUntil([&] { return log.Count("Events have been sent.") > sent; }, "a batch", 70);
    }
};

// Three sessions: the first cannot deliver, the second delivers what was stored, and the third
// would reveal anything delivered again.
TEST_F(Analytics, EventsQueuedWhileTheServiceIsUnreachableArriveOnceAfterARestartEvenInPieces) {
    sandbox.Fail("/analytics/", Fault::Drop().Always());
    StartToMenu();
    std::vector<std::string> items;
    // emplace_back returns the stored string, so the texts sent and the texts expected later are
    // the same nine, "0" to "8".
    for (int item = 0; item < 9; ++item) Manager()->SendClickEvent("Test", items.emplace_back(ToText(item)));
    Quit();
    EXPECT_THAT(sandbox.AnalyticsEvents(), ElementsAre());

    sandbox.ClearFaults();
    // A limit this low makes the service refuse the stored events as one body, which forces the
    // client to send them in smaller pieces.
    sandbox.SetSeed("/rules/analyticsMaxBytes", "1200");
    StartToMenu();
    driver.WaitUntil([&] { return log.Count("events from the previous session.") > 0; }, "the stored events");
    Quit();
    // One more start gives events that were wrongly kept in storage the chance to arrive twice.
    // The exact comparison of the ids below would then fail.
    StartToMenu();
    driver.Wait(1);

    EXPECT_THAT(Ids("screen:Test:click:"), ElementsAreArray(items));
    // 413 is HTTP's answer to a body that is too large; at least three show that splitting
    // happened repeatedly.
    EXPECT_GE(log.Count("Http Code: 413"), 3);
    EXPECT_EQ(log.Count(sandbox.Setting("GameAnalyticsSecretKey")), 0);
}

TEST_F(Analytics, ClicksAndEndingsAreReportedOnceAndTheGhostReportsNothing) {
    StartAs(player);
    const auto widgets = Object::Create("Mute", [](Object& root) {
        root.Add<BasicButton>();
        root.Add<ui::Toggle>();
        root.Add<ClickAnalyticsTracker>()->screenName = "Test";
    });
    widgets->Get<BasicButton>()->Clicked.Raise();
    // The button is raised once and the toggle is set twice, yet two "Mute" clicks are expected,
    // so one of these three calls must not count as a click.
    for (const bool on : {true, false}) widgets->Get<ui::Toggle>()->SetOn(on);

    // No purchase has been started yet, so this result must leave no event. After the start, the
    // first result, false, gives "failed" and closes the purchase; the later true then finds
    // nothing open and is dropped too.
    Manager()->SendArenaPurchaseFinishedEvent("arena_03", true);
    Manager()->SendArenaPurchaseStartedEvent("arena_03");
    Manager()->SendLoginStartedEvent(LoginService::Fractal);
    for (const bool result : {false, true}) {
        Manager()->SendArenaPurchaseFinishedEvent("arena_03", result);
        // One login start is followed by two results, and a single finished event is expected.
        Manager()->SendLoginFinishedEvent(result);
    }
    // Nothing was started, so the reported waiting time is 0. No arena is set either, which is why
    // the id looked up below begins with a colon.
    Manager()->SendMatchmakingCanceledEvent();

    // The switch comes after the events above, which must still arrive. From here on neither the
    // click nor the race start may reach the service or the backend's log.
    ServiceLocator::Get<GameManager>()->SetIsGhostAI(true);
    Manager()->SendClickEvent("Test", "Ghost");
    Manager()->SendRaceStartedEvent("race");
    WaitForNextBatch();

    EXPECT_THAT(Ids("screen:Test:click:"), ElementsAre("Mute", "Mute"));
    EXPECT_THAT(Ids("arena_03:purchase:"), ElementsAre("started", "failed"));
    EXPECT_THAT(Ids("login:"), ElementsAre("started:Fractal", "finished:Fractal"));
    EXPECT_EQ(Events(":matchmaking:canceled").at(0)["value"].As<double>(), 0);
    EXPECT_EQ(Events("login:").at(0)["playfab_id"], Json(player.id));
    EXPECT_THAT(sandbox.EventLogEntries(), ElementsAre());
}

// Compares the order of arrival across all events, so it reads the ids with an empty prefix and
// keeps just the two kinds it is about.
TEST_F(Analytics, TheFirstScreenIsToldOnceAndBeforeAnyScreenIsToldOfAsOpened) {
    StartAs(player);
    TandorScreenManager::Open<ChooseGameScreen>();
    WaitForNextBatch();

    std::vector<std::string> ids;
    for (const Json& event : Events("")) ids.push_back(event["event_id"].As<std::string>());
    std::erase_if(ids, [](const std::string& id) { return id != "first_screen_shown" && !id.starts_with("screen:"); });
    // Stops the test here when too few ids came, because front() on an empty list is undefined.
    ASSERT_GE(ids.size(), 3u) << "Two screens at least, and the first of them";
    EXPECT_EQ(ids.front(), "first_screen_shown");
    EXPECT_EQ(std::ranges::count(ids, "first_screen_shown"), 1);
    EXPECT_EQ(std::ranges::count(ids, "screen:ChooseGameScreen:opened"), 1);
}

// Repeats actions that other tests here prove to be reported, and expects silence once a spectate
// service is registered.
TEST_F(Analytics, ASpectatorReportsNoDesignEvent) {
    StartAs(player);
    Backend()->SetArenaID("arena_02");
    Manager()->SendClickEvent("Test", "Before");
    // The returned service is not needed: its being registered is what makes the client a
    // spectator. The click before this line must still be delivered, although it leaves in a batch
    // after it.
    Require<SpectateService>();

    Manager()->SendClickEvent("Test", "Spectating");
    SendConnectionFlow("race-load", "load-completed");
    TandorScreenManager::Open<ChooseGameScreen>();
    RaceSceneSimulationManager::RaceStarted().Raise("match-4");
    sim::EventBotPositionChanged moved;
    // The move belongs to the main player, so the missing lap event cannot be put down to the bot
    // being someone else's.
    moved.bot.PlayerId = PlayersRefContainer::MainPlayerRef();
    moved.bot.Lap.CurrentValue = 1;
    RaceDispatcher().On<sim::EventBotPositionChanged>().Raise(moved);
    RaceSceneSimulationManager::RaceFinished().Raise(1);
    WaitForNextBatch();

    EXPECT_THAT(Ids("screen:Test:click:"), ElementsAre("Before"));
    EXPECT_THAT(Ids("arena_02:"), ElementsAre());
    EXPECT_THAT(Ids("screen:ChooseGameScreen"), ElementsAre());
}

// Follows one multiplayer race from matchmaking to its end, through a cancelled search, an
// abandoned race and a lost connection, and checks both receivers.
TEST_F(Analytics, AMultiplayerRaceIsToldToTheServiceAndToTheBackend) {
    StartAs(player);
    const auto matchmaking = Require<MatchmakingService>();
    const auto connection = Require<PhotonConnectionService>();
    const auto starter = Require<StartSimulationService>();
    Backend()->SetArenaID("arena_02");
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    // The opponent's id comes from the "pi" attribute and has to reappear as "playerId" in the
    // pairing and in the race's end.
    ServiceLocator::Get<PlayersDataManager>()->AddRoomOpponents(
        {{.Entity = {"entity"}, .Attributes = {R"({"pi":"rival"})"}}});

    Manager()->SendMatchmakingStartedEvent();
    Manager()->SendMatchmakingCanceledEvent();
    Manager()->SendMatchmakingStartedEvent();
    // This pause is the value expected of "matchmaking:done", about 2 seconds with a tolerance of
    // 0.1.
    driver.Wait(2);
    matchmaking->EventMatchFound.Raise("match-2", "", 0);
    // A race that starts and never ends. With "match-2" it makes two starts, and the finish is
    // expected to carry session number 2.
    Manager()->SendRaceStartedEvent("abandoned");
    Manager()->SendRaceStartedEvent("match-2");
    // The first of two drops before the player is back is the one reported.
    connection->EventClientDisconnected.Raise(DisconnectCause::None);
    const std::int64_t disconnected = Time::Utc().UnixSeconds();
    // Whole seconds are compared later, so the two drops must lie at least a second apart to be
    // told from each other.
    driver.Wait(2);
    connection->EventClientDisconnected.Raise(DisconnectCause::None);
    starter->OnGameStartFromReconnection.Raise();

    sim::EventBotPositionChanged moved;
    moved.bot.PlayerId = sim::PlayerSlot::FromIndex(1);
    // Only with this slot as the main player's do the moves below count as his own laps.
    PlayersRefContainer::SetMainPlayerRef(moved.bot.PlayerId);
    // The step from 0 to 1 finishes a lap and the repeated 1 does not, so one lap event is
    // expected. The card used next is then reported in lap 2, one more than the laps completed.
    for (const int lap : {0, 1, 1}) {
        moved.bot.Lap.CurrentValue = lap;
        RaceDispatcher().On<sim::EventBotPositionChanged>().Raise(moved);
    }
    Manager()->SendCardUsedEvent("nitro");
    Manager()->SendRaceFinishedEvent(1, *ServiceLocator::Get<RaceStatisticsProvider>());
    // The earlier return already used up the disconnection and the race is over, so this signal
    // must not add a second reconnection entry.
    starter->OnGameStartFromReconnection.Raise();
    WaitForNextBatch();

    EXPECT_THAT(Ids("arena_02:"),
                ElementsAre("matchmaking:started", "matchmaking:canceled", "matchmaking:started", "matchmaking:done",
                            "race:started", "race:started", "race:lap_finished", "race:card_used:nitro",
                            "race:finished", "race:finished::average_ping", "race:finished::ping_percentile_90",
                            "race:finished::ping_percentile_95"));
    EXPECT_NEAR(Events("arena_02:matchmaking:done").at(0)["value"].As<double>(), 2, 0.1);
    EXPECT_EQ(Events("arena_02:race:card_used").at(0)["lap"], Json(2));
    EXPECT_EQ(Events("arena_02:race:finished").at(0)["session_num"], Json(2));

    // The backend's entries travel apart, so they may arrive in any order.
    std::vector<Json> pairings;
    // The cancelled search gives an entry with "False" and the found match one with "True".
    // Opponents are a JSON array of texts, each of which is itself a JSON object.
    for (const Json& pairing : Entries("matchmaking-complete")) {
        pairings.push_back(pairing["success"]);
        if (pairing["success"] == Json("True"))
            EXPECT_EQ(pairing["opponents"], Json(R"(["{\"playerId\":\"rival\"}"])"));
    }
    EXPECT_THAT(pairings, testing::UnorderedElementsAre(Json("False"), Json("True")));
    std::vector<Json> starts;
    for (const Json& start : Entries("player-race-start")) {
        starts.push_back(start["raceId"]);
        EXPECT_EQ(start["arenaId"], Json("arena_02"));
    }
    EXPECT_THAT(starts, testing::UnorderedElementsAre(Json("abandoned"), Json("match-2")));
    // The player finished first, which leaves rank 2 to the only opponent.
    EXPECT_EQ(Entries("player-race-end").at(0)["opponents"], Json(R"(["{\"playerId\":\"rival\",\"rank\":2}"])"));
    ASSERT_EQ(Entries("player-reconnection").size(), 1u);
    EXPECT_EQ(Entries("player-reconnection").at(0)["disconnectedTime"], Json(ToText(disconnected)));
    // A multiplayer race is known by its match.
    EXPECT_EQ(Entries("player-reconnection").at(0)["raceId"], Json("match-2"));
    // The manager has to let go of the connection's signal when the race ends, or drops outside a
    // race would still be recorded.
    EXPECT_FALSE(connection->EventClientDisconnected.HasListeners());
}

// Raises the signals themselves instead of calling the manager, which tests the subscriptions. The
// order of the expected ids follows the order of the calls below.
TEST_F(Analytics, WhatTheServicesAndTheRaceTellIsReportedInItsOrder) {
    StartAs(player);
    Backend()->SetArenaID("arena_02");
    const auto matchmaking = ServiceLocator::Get<MatchmakingService>();
    const auto payments = ServiceLocator::Get<PaymentService>();

    // This one signal yields both the start and the end of the login, as the page reports it after
    // the fact.
    Backend()->SignedInByPage.Raise(LoginService::Phantom);
    BETournamentManager::OpponentStillRacing().Raise();
    SendConnectionFlow("race-load", "load-completed");
    matchmaking->EventSuccessfullyQueued.Raise();
    matchmaking->EventTicketCancelled.Raise();
    matchmaking->EventMatchmakingFailed.Raise("Broken");
    matchmaking->EventMatchFound.Raise("match-3", "eu", 2);
    RaceSceneSimulationManager::RaceStarted().Raise("match-3");
    // Adds no id to the list below, since no multiplayer race was set; its trace is the backend's
    // entry with rank "2".
    RaceSceneSimulationManager::RaceFinished().Raise(2);
    payments->StoreInitializationFailed.Raise("NoProductsAvailable");
    payments->RestorePurchaseStarted.Raise("sku-1");
    payments->RestorePurchaseFinished.Raise("sku-1", false, "Lost");
    Backend()->PlayerLoggingOut.Raise();
    WaitForNextBatch();

    std::vector<std::string> ids;
    for (const Json& event : Events("")) ids.push_back(event["event_id"].As<std::string>());
    // Start-up and screen changes send these on their own, so they would disturb the exact list.
    std::erase_if(ids, [](const std::string& id) { return id.starts_with("screen:") || id == "first_screen_shown"; });
    EXPECT_THAT(ids,
                ElementsAre("login:started:Phantom", "login:finished:Phantom", "arena_02:matchmaking:in-progress",
                            "arena_02:race-load:load-completed", "arena_02:matchmaking:started",
                            "arena_02:matchmaking:canceled", "arena_02:matchmaking:error", "arena_02:matchmaking:done",
                            "arena_02:race:started", "iap-store:initialization:failed", "payment:restore:started:sku-1",
                            "payment:restore:finished:sku-1:False", "logout"));
    EXPECT_EQ(Events("arena_02:matchmaking:error").at(0)["error_message"], Json("Broken"));
    EXPECT_EQ(Events("payment:restore:finished").at(0)["error"], Json("Lost"));
    EXPECT_EQ(Entries("player-race-end").at(0)["rank"], Json("2"));
}

// Each case pairs a full id with the action that must send it once.
TEST_F(Analytics, TheShopThePaymentsAndAScreenThatFailedAreReportedUnderTheirOwnIds) {
    StartAs(player);
    ShopItemData item;
    item.Sku = "tandor.pod.rare";
    const struct {
        std::string_view id;
        std::function<void()> send;
    } cases[] = {
        {"shop:opened:BundleOdds", [] { Manager()->OnBundleOddsOpened(); }},
        {"payment:started:tandor.pod.rare", [&] { Manager()->OnPaymentStarted(item); }},
        // Whether or not the payment was started.
        {"arena_03:purchase:confirmed", [] { Manager()->SendArenaPurchaseConfirmedEvent("arena_03"); }},
        {"screen:ChooseGameScreen:failed_to_open",
         [] {
             // No exception is thrown: the failure is published as an event, and the text of the
             // exception it holds becomes the event's "error".
             EventStreams::UserInterface().Publish(
                 FailedOpenScreenEvent{.ScreenData = {ScreenTypeProvider::Get<ChooseGameScreen>(), {}, false},
                                       .Exception = std::make_exception_ptr(std::runtime_error("No layout"))});
         }},
    };
    for (const auto& sent : cases) sent.send();
    WaitForNextBatch();

    // The whole id serves as the prefix, so a single empty remainder means one event with exactly
    // that id.
    for (const auto& sent : cases) EXPECT_THAT(Ids(sent.id), ElementsAre("")) << sent.id;
    EXPECT_EQ(Events("screen:ChooseGameScreen:failed_to_open").at(0)["error"], Json("No layout"));
}

// Feeds a pickup, a card and a lap through the race dispatcher and then checks how they are
// gathered in the backend's entry for the race's end.
TEST_F(Analytics, ASinglePlayerRaceEndsWithItsPulsesAndCardsButNoOpponentsAndNoPings) {
    StartAs(player);
    Backend()->SetArenaID("arena_02");
    ServiceLocator::Get<GameManager>()->SetMultiplayer(false);
    const sim::PlayerSlot me = sim::PlayerSlot::FromIndex(1);
    PlayersRefContainer::SetMainPlayerRef(me);
    const std::int64_t started = Time::Utc().UnixSeconds();

    Manager()->SendRaceStartedEvent("race");
    sim::EventCardEffectCreated pickUp;
    pickUp.Target = me;
    pickUp.CardEffectId = "pulse-pickup";
    pickUp.IsGameplayInput = true;
    RaceDispatcher().On<sim::EventCardEffectCreated>().Raise(pickUp);
    sim::EventCardPlayed played;
    played.PlayerId = me;
    played.PlayedCardInfo.CardId = 7;
    RaceDispatcher().On<sim::EventCardPlayed>().Raise(played);
    sim::EventBotPositionChanged moved;
    moved.bot.PlayerId = me;
    moved.bot.Lap.CurrentValue = 1;
    RaceDispatcher().On<sim::EventBotPositionChanged>().Raise(moved);
    Manager()->SendRaceFinishedEvent(1, *ServiceLocator::Get<RaceStatisticsProvider>());
    WaitForNextBatch();
    // The batch says nothing about the backend's entries, so the entry is awaited by itself before
    // at(0) reads it.
    driver.WaitUntil([&] { return !Entries("player-race-end").empty(); }, "the race's end");

    EXPECT_THAT(Ids("arena_02:race:"), ElementsAre("started", "lap_finished"));
    const Json end = Entries("player-race-end").at(0);
    EXPECT_FALSE(end.Contains("opponents"));
    EXPECT_EQ(end["rank"], Json("1"));
    // Each list travels as the text of a JSON array.
    const Json pulses = Json::Parse(end["pulsesCollected"].As<std::string>());
    const Json cards = Json::Parse(end["cardsUsed"].As<std::string>());
    ASSERT_EQ(pulses.Items().size(), 1u);
    ASSERT_EQ(cards.Items().size(), 1u);
    EXPECT_EQ(pulses.At(0)["PulseValue"].As<int>(),
              ServiceLocator::Get<RaceStatisticsProvider>()->GetPulsePickUpValue());
    EXPECT_EQ(cards.At(0)["CardId"], Json(7));
    // The start time was taken before the race, so 5 seconds of tolerance cover the time the steps
    // take.
    for (const Json* pick : {&pulses.At(0), &cards.At(0)})
        EXPECT_NEAR((*pick)["Timestamp"].As<double>(), static_cast<double>(started), 5);
}

using RaceAnalytics = RaceJourney;

// Both starts must carry the timestamp stored on joining, the one the game sends itself and the
// one sent by hand with another id.
TEST_F(RaceAnalytics, ASinglePlayerRaceIsToldByTheTimeAtWhichItJoined) {
    StartRace();
    driver.WaitUntil([&] { return !AnalyticsEvents(sandbox, "arena_01:race:started").empty(); }, "the race's start",
                     70);
    // Whatever id it is told of.
    ServiceLocator::Get<AnalyticsManager>()->SendRaceStartedEvent("single_player_match");
    driver.WaitUntil([&] { return AnalyticsEvents(sandbox, "arena_01:race:started").size() == 2; }, "the second start",
                     70);

    const std::string joined = Backend()->InitRaceTimestamp();
    // An empty timestamp could equal empty race ids and let the comparisons below pass for
    // nothing.
    ASSERT_FALSE(joined.empty());
    std::vector<Json> ids, starts;
    for (const Json& event : AnalyticsEvents(sandbox, "arena_01:race:started")) ids.push_back(event["race_id"]);
    for (const std::string& text : sandbox.EventLogEntries()) {
        const Json entry = Json::Parse(text);
        if (entry["eventName"] == Json("player-race-start")) starts.push_back(entry["eventInfo"]["raceId"]);
    }
    EXPECT_THAT(ids, ElementsAre(Json(joined), Json(joined)));
    EXPECT_THAT(starts, ElementsAre(Json(joined), Json(joined)));
}

}  // namespace
}  // namespace tandor::test
