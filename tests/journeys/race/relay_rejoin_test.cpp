/*
 * Cuts the player's link in the middle of a multiplayer race and follows the reconnection to its
 * end, once with a relay that refuses the rejoin and once with one that grants it. RelayInMemory
 * sets up relay, referee, backend and rival on one shared clock, and its constructor argument
 * decides whether the relay checks sessions. RaceTheRival brings both players into the racing,
 * after which each test strands the link, lets the rival finish by debug command and compares the
 * referee's log lines with the backend's results. The waits can cover many minutes, since the
 * clock is the journey's and not the wall's.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/app/content/menu_loader.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/content/balancing_manager.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/relay/photon_reconnection_service.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/relay/relay_settings.h"
#include "client/race/running/sim_runner.h"
#include "client/race/start_simulation_service.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/engine/objects/scenes.h"
#include "platform/relay/relay_server.h"
#include "sandbox/relay/referee.h"
#include "sandbox/sandbox.h"
#include "simulation/model/commands.h"
#include "simulation/model/records/race_state.h"
#include "simulation/model/sim_game.h"
#include "tests/support/journey.h"
#include "tests/support/links/memory_network.h"
#include "tests/support/matchmaking_rival.h"
#include "tests/support/rival_machine.h"

namespace tandor::test {
namespace {

using sim::EGameplayState;

/// The relay's rooms, stepped once a frame of the client's own, so that they keep the journey's clock.
class RelayOnTheClock : public Component {
public:
    // Not owned. It stays null until the fixture sets it, and an update before that does nothing.
    relay::RelayServer* server = nullptr;

protected:
    void OnUpdate() override {
        if (server) server->Step();
    }
};

/// The real client, matched through the sandbox with a rival, races it over a relay in memory on the journey's clock,
/// with the sandbox's referee in the room. The relay takes user ids from the backend's sessions, as the sandbox's does,
/// or as the clients give them.
class RelayInMemory : public Journey {
protected:
    // relayServer is built before this body runs, so ServerOptions may use just the members
    // declared ahead of it, such as links. UseNetwork comes before SignIn, so the client has the
    // in-memory network from the start.
    explicit RelayInMemory(bool checksCredentials) : relayServer(ServerOptions(checksCredentials)) {
        RelaySettings::UseNetwork(&links.Host("player"), relayServer.NameServerAddress());
        SignIn();
        sandbox.StartTournament(player.id, MatchmakingRival::ARENA);
        ServiceLocator::Get<BEServicesManager>()->SetArenaID(MatchmakingRival::ARENA);
        bool loaded = false;
        ServiceLocator::Get<BEServicesManager>()->GetActiveTournament(MatchmakingRival::ARENA,
                                                                      {listener, [&loaded] { loaded = true; }});
        driver.WaitUntil([&loaded] { return loaded; }, "the tournament");
        ServiceLocator::Get<GameManager>()->SetMultiplayer(true);

        // Nothing else steps the relay. The object must be persistent, or the rooms would stand
        // still as soon as the scene changes.
        const Ref<Object> relayObject = Object::Create("RelayOnTheClock");
        relayObject->MakePersistent();
        relayObject->Add<RelayOnTheClock>()->server = &relayServer;
        const Ref<Object> rivalObject = Object::Create("Rival");
        rivalObject->MakePersistent();
        rival = rivalObject->Add<RivalMachine>();
        // The rival has its own host on the network, so stranding the links of "player" leaves the
        // rival connected. Its token is the account's session cookie, which a relay that checks
        // credentials turns into the player's id.
        rival->client = std::make_unique<relay::RelayClient>(links.Host("rival"));
        rival->client->AuthToken = matchmaking.account.cookie;
        rival->nameServer = relayServer.NameServerAddress();
    }
    /// The client must be gone before the links it talks through.
    ~RelayInMemory() override {
        Quit();
        RelaySettings::UseNetwork(nullptr);
    }

    // Gives the enum's zero value while no game runs, which happens again in the middle of a test
    // when the link drops.
    static EGameplayState State() {
        const Ref<sim::SimGame> game = SimRunner::DefaultGame();
        return game ? game->Verified().Singleton<sim::GameplayState>().state : EGameplayState{};
    }

    /// From the overlay through the match, the room and the loading to the racing itself.
    void RaceTheRival() {
        driver.WaitUntil([] { return PhotonRegionsHandler::Regions().has_value(); }, "the region pings");
        TandorScreenManager::Open<MatchmakingOverlay>(MatchmakingOverlayContext{});
        driver.WaitUntil([this] { return driver.CanTap("MatchmakingOverlay/CANCEL"); }, "the ticket");
        matchmaking.Queue();
        driver.WaitUntil([] { return !ServiceLocator::Get<MatchmakingService>()->MatchId().empty(); }, "the match");
        rival->room = ServiceLocator::Get<MatchmakingService>()->MatchId();
        rival->playerId = matchmaking.account.id;
        driver.WaitUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race", 60);
        driver.WaitUntil([this] { return static_cast<bool>(rival->game); }, "the rival's race");
        RivalJoinsTheRace();
        const sim::PlayerSlot slot = SimRunner::DefaultGame()->LocalPlayers().at(0);
        driver.WaitUntil([] { return State() >= EGameplayState::IntroCinematics; }, "the intro", 30);
        SimRunner::SendCommand(slot, sim::EndedCurrentCinematicCommand{
                                         .PlayerId = static_cast<std::uint8_t>(slot.Index()), .Skipped = true});
        driver.WaitUntil([] { return State() >= EGameplayState::Match; }, "the match", 30);
    }

    /// At the backend, as the rival's own client does once its race has started.
    void RivalJoinsTheRace() {
        // Needs a rival that is already in its room, since the track id is read from the room's
        // properties, and a started tournament for its account, since the latest one is taken.
        const SandboxPlayer& account = matchmaking.account;
        const std::string matchId = ServiceLocator::Get<MatchmakingService>()->MatchId();
        const relay::RoomState& room = *rival->client->CurrentRoom();
        const Json body = Json::Object({{"playerId", account.id},
                                        {"walletAddress", account.walletAddress},
                                        {"initRaceTimestamp", "1"},
                                        {"raceId", matchId},
                                        {"tournamentId", sandbox.Tournaments(account.id).back().id},
                                        {"trackId", ToText(std::get<std::int64_t>(room.properties.at("MAP-GUID")))},
                                        {"drivon", ""},
                                        {"arenaId", MatchmakingRival::ARENA}});
        // Method and path come from the sandbox's own route table, so the request follows the
        // route if it moves.
        const sandbox::Route& route = sandbox.Server().Routes().Named("joinRaceEndPoint");
        const auto response = sandbox.Send({route.method,
                                            route.path,
                                            "",
                                            {{"Cookie", account.cookie}, {"Content-Type", "application/json"}},
                                            body.ToString()});
        // A failed assertion here marks the test as failed but returns only from this helper; the
        // caller goes on.
        ASSERT_EQ(response.status, 200) << response.body;
    }

    // Looks at the latest race alone; a player with no races yet counts as not settled, so it can
    // be polled early.
    bool Settled(const SandboxPlayer& who) {
        const std::vector<SandboxRace> races = sandbox.Races(who.id);
        return !races.empty() && races.back().status == "finished";
    }

    // Counts the client's log lines for joins refused because the user is still active in the
    // room. Failures with other codes are not counted.
    int Refusals() const {
        return log.Count("OnJoinRoomFailed() => Code:" + std::to_string(relay::error_code::USER_STILL_ACTIVE));
    }

    SandboxPlayer player = sandbox.AddPlayer();
    MatchmakingRival matchmaking{sandbox};
    relay::MemoryNetwork links{clock};
    // Called while relayServer is being initialised, so it must touch no member declared after it.
    // The lambdas keep this and run later, when the rest of the fixture stands.
    relay::RelayServerOptions ServerOptions(bool checksCredentials) {
        relay::RelayServerOptions options{
            .regions = {{"eu"}, {"us"}},
            .plugins = [this](const std::string& name) -> std::unique_ptr<relay::RoomPlugin> {
                // Other plug-in names get none, so the referee comes just to rooms that ask for it
                // by name.
                if (name != sandbox::REFEREE_PLUGIN_NAME) return nullptr;
                sandbox::Sandbox& desk = sandbox.Server();
                // The balancing assets are read when the relay asks for a referee, since at the
                // time the options are built the player has not signed in. Debug commands are
                // allowed because the tests end their races with one. The desk calls go straight
                // to the sandbox's server, without requests.
                return std::make_unique<sandbox::Referee>(sandbox::RefereeOptions{
                    .assets =
                        std::make_shared<const sim::AssetDatabase>(ServiceLocator::Get<BalancingManager>()->Assets()),
                    .allowDebugCommands = true,
                    .desk = {.reportResult =
                                 [&desk](const std::string& match, const std::optional<std::string>& winner) {
                                     return desk.ReportMatchResult(match, winner);
                                 },
                             .cancelMatch = [&desk](const std::string& match) { return desk.CancelMatch(match); },
                             .membersOf = [&desk](const std::string& match) { return desk.MatchMembers(match); }}});
            },
            .clock = &clock,
            .network = &links.Host("relay")};
        // Left unset otherwise, and the relay then takes the user ids that the clients give.
        if (checksCredentials) {
            options.checkCredential = [this](const std::string& session) {
                return sandbox.Server().SessionPlayer(session);
            };
        }
        return options;
    }

    // Declared after links and thus destroyed before them, since the server's options hold a
    // pointer to one of their hosts.
    relay::RelayServer relayServer;
    Ref<RivalMachine> rival;
    Tracked listener;
};

/// That relay hands no place that a live link holds to another link, since it cannot tell whose the new one is.
class RefusedRejoin : public RelayInMemory {
protected:
    RefusedRejoin() : RelayInMemory(false) {}
};

TEST_F(RefusedRejoin, ThePlayerIsBackInTheMenuWithinTheReconnectionScheduleAndTheRaceIsSettledWithoutThem) {
    RaceTheRival();
    driver.Wait(3);

    // The player's machine gives its link up, while at the relay somebody keeps it alive: every rejoin is refused.
    const double droppedAt = clock.Seconds();
    links.StrandFarEnds("player");
    // The refusal has to come within the link timeout, while the relay still counts the old link
    // as live.
    driver.WaitUntil([this] { return Refusals() > 0; }, "the first refusal", relay::LINK_TIMEOUT_SECONDS);
    EXPECT_TRUE(driver.Find("Reconnecting"));

    // The rival races on alone to the end, and the referee settles the race as ever.
    rival->game->SendCommand(
        rival->Slot(),
        sim::DebugHelperCommand{ToText(sim::DebugHelperCommand::DebugCommandType::SendPlayersToEndOfRace), 0});
    // Both records must be finished, the absent player's included.
    driver.WaitUntil([&] { return Settled(player) && Settled(matchmaking.account); }, "the verdict", 60);
    EXPECT_EQ(log.Count(" ends, won by "), 1);
    const std::string mine = sandbox.Races(player.id).back().result;
    const std::string theirs = sandbox.Races(matchmaking.account.id).back().result;
    // Either player may win, so the expected results follow from the referee's log line. The check
    // after it makes sure that the winner is one of these two; without it, a race won by nobody
    // would pass as the player's loss.
    const bool won = log.Count(" ends, won by " + player.id) == 1;
    EXPECT_TRUE(won || log.Count(" ends, won by " + matchmaking.account.id) == 1);
    EXPECT_EQ(mine, won ? "won" : "lost");
    EXPECT_EQ(theirs, won ? "lost" : "won");
    EXPECT_EQ(sandbox.Tournaments(matchmaking.account.id).back().wins, won ? 0 : 1);

    // Every try is refused in turn, and once the schedule is spent the player is in the menu.
    driver.frameSeconds = 0.1;
    // Long frames of 0.1 s keep this long wait to about 11000 steps. The limit of 1100 s lies
    // above the schedule's 1 + 2 + 4 + ... + 512 = 1023 s, so a reconnection that runs slightly
    // over is caught by the comparison below and not by this wait.
    driver.WaitUntil([] { return Scenes::IsLoaded(MenuLoader::MENU_SCENE); }, "the menu", 1100);
    const double waited = clock.Seconds() - droppedAt;
    // The pauses of the internet checks, 1 s doubling to 512 s, bound the whole reconnection.
    EXPECT_LT(waited, 1023);
    // Exactly the allowed number of tries: fewer would mean that the client gave up early.
    EXPECT_EQ(Refusals(), PhotonReconnectionService::MAX_RECOVERY_ATTEMPTS);
    EXPECT_FALSE(driver.Find("Reconnecting"));
    // Another minute in the menu shows that no further try follows and that the settled results
    // stay as they were.
    driver.Wait(60);
    EXPECT_EQ(Refusals(), PhotonReconnectionService::MAX_RECOVERY_ATTEMPTS);
    EXPECT_EQ(sandbox.Races(player.id).back().result, mine);
    EXPECT_EQ(sandbox.Races(matchmaking.account.id).back().result, theirs);
}

class TakenOverRejoin : public RelayInMemory {
protected:
    TakenOverRejoin() : RelayInMemory(true) {}
};

TEST_F(TakenOverRejoin, ThePlayerWhoseOldLinkStillCountsAsLiveRacesOnAndTheRaceIsSettledWithThem) {
    RaceTheRival();
    driver.Wait(3);
    const auto starter = ServiceLocator::Get<StartSimulationService>();
    // False before the drop, so that finding it true later proves a restart through the
    // reconnection.
    EXPECT_FALSE(starter->FromReconnection);

    // The same as above, but this relay knows the player by the session, and gives the place to the new link.
    links.StrandFarEnds("player");
    // The old simulation must be seen to go first; otherwise the next wait might be looking at the
    // race from before the drop.
    driver.WaitUntil([] { return !SimRunner::Default(); }, "the race to stop", 1);
    // All three must hold at once: a new runner, started by the reconnection, and already in the
    // match, so the player comes back into the running race and not to its intro.
    driver.WaitUntil(
        [&] { return SimRunner::Default() && starter->FromReconnection && State() >= EGameplayState::Match; },
        "the race back", relay::LINK_TIMEOUT_SECONDS);
    // The place passes over on the first attempt: no refusal, and a single handover in the relay's
    // log.
    EXPECT_EQ(Refusals(), 0);
    EXPECT_EQ(log.Count("hands a player's place in a room to its new link"), 1);
    driver.WaitUntil([this] { return !driver.Find("Reconnecting"); }, "the race to show again", 5);

    rival->game->SendCommand(
        rival->Slot(),
        sim::DebugHelperCommand{ToText(sim::DebugHelperCommand::DebugCommandType::SendPlayersToEndOfRace), 0});
    driver.WaitUntil([&] { return Settled(player) && Settled(matchmaking.account); }, "the verdict", 60);
    EXPECT_EQ(log.Count(" ends, won by "), 1);
    const bool won = log.Count(" ends, won by " + player.id) == 1;
    EXPECT_EQ(sandbox.Races(player.id).back().result, won ? "won" : "lost");
    EXPECT_EQ(sandbox.Races(matchmaking.account.id).back().result, won ? "lost" : "won");
    // The verdict comes from the referee, so this checks separately that the returned player's own
    // simulation also reaches the end.
    driver.WaitUntil([] { return State() >= EGameplayState::MatchEnd; }, "the end on the player's screen", 30);
    // Counted at the very end, so a second drop at any point of the race would show here.
    EXPECT_EQ(log.Count("Trying to reconnect"), 1);
}

}  // namespace
}  // namespace tandor::test
