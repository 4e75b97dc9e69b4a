/*
 * Plays one whole multiplayer race between the real client and a rival machine in the same
 * process, through a local relay server. The constructor prepares relay, account, tournament and
 * rival; EnterRace then queues both players and waits until each has a running game. Subscriptions
 * made before the race collect winners, countdown changes and analytics steps, which the test
 * compares with the rival's simulation, the sandbox's backend records and the relay's room. Last,
 * it leaves for the menu and sees through the rival's client that the player's place is given up.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/content/racers/drivon_data.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/race/connection_flow.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/relay/relay_settings.h"
#include "client/race/running/sim_runner.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/start_simulation_service.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/relay/relay_server.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/records/race_state.h"
#include "simulation/model/sim_game.h"
#include "tests/support/journey.h"
#include "tests/support/matchmaking_rival.h"
#include "tests/support/rival_machine.h"

namespace tandor::test {
namespace {

using sim::EGameplayState;
using sim::PlayerSlot;

/// The real client, matched through the sandbox with a rival, racing it over a relay server on UDP.
class RelayMatch : public Journey {
protected:
    // The order matters: the relay has to be running before its address is given out, the seed has
    // to be set before SignIn creates the account's state, and the tournament has to be running
    // before the client asks for it.
    RelayMatch() {
        relayServer.Start();
        RelaySettings::UseNetwork(nullptr, relayServer.NameServerAddress());
        // The relay talks over real sockets and does not follow the journey's clock, so driver and
        // rival both run in real time.
        driver.realTime = true;
        // The player races an owned racer, which the backend hears of.
        sandbox.SetSeed("/rules/newAccount/racers", "1");
        SignIn();
        sandbox.StartTournament(player.id, MatchmakingRival::ARENA);
        ServiceLocator::Get<BEServicesManager>()->SetArenaID(MatchmakingRival::ARENA);
        // The race is joined at the backend in the player's running tournament.
        bool loaded = false;
        // The callback writes to a local by reference, so the wait right after it also keeps that
        // local alive until the answer is in.
        ServiceLocator::Get<BEServicesManager>()->GetActiveTournament(MatchmakingRival::ARENA,
                                                                      {listener, [&loaded] { loaded = true; }});
        driver.WaitUntil([&loaded] { return loaded; }, "the tournament");
        ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
        const Ref<Object> rivalObject = Object::Create("RivalMachine");
        // Persistent, because the rival has to live through the scene changes between lobby, race
        // and menu.
        rivalObject->MakePersistent();
        machine = rivalObject->Add<RivalMachine>();
        machine->realTime = true;
        machine->nameServer = relayServer.NameServerAddress();
        // Subscribed before any race exists, so that not even the earliest events are missed.
        RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(
            listener, [this](const sim::EventRaceEnded& event) { winners.push_back(event.winner); });
        RaceDispatcher().On<sim::EventCountdownChanged>().Subscribe(listener, [this](const auto&) { ++countdowns; });
        ConnectionFlowReported().Subscribe(listener, [this](const std::string& stage, const std::string& step) {
            flow.push_back(stage + ":" + step);
        });
    }
    ~RelayMatch() override { relayServer.Stop(); }

    // Without a running game this gives the enum's zero value, so waits can poll it before the
    // race has started.
    static EGameplayState State() {
        const Ref<sim::SimGame> game = SimRunner::DefaultGame();
        return game ? game->Verified().Singleton<sim::GameplayState>().state : EGameplayState{};
    }

    /// From the overlay through the match, the room and the loading to the race's first frame.
    void EnterRace() {
        // Each wait guards the next step: the regions are known before matchmaking opens, and
        // CANCEL can be tapped once the player's ticket stands, so the rival queues second and
        // finds a partner.
        driver.WaitUntil([] { return PhotonRegionsHandler::Regions().has_value(); }, "the region pings");
        TandorScreenManager::Open<MatchmakingOverlay>(MatchmakingOverlayContext{});
        driver.WaitUntil([this] { return driver.CanTap("MatchmakingOverlay/CANCEL"); }, "the ticket");
        rival.Queue();
        driver.WaitUntil([] { return !ServiceLocator::Get<MatchmakingService>()->MatchId().empty(); }, "the match");
        // The match id doubles as the room's name, which is how the rival machine comes to the
        // same room as the client.
        machine->room = ServiceLocator::Get<MatchmakingService>()->MatchId();
        machine->playerId = rival.account.id;
        driver.WaitUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race", 60);
        driver.WaitUntil([this] { return static_cast<bool>(machine->game); }, "the rival's race");
    }

    SandboxPlayer player = sandbox.AddPlayer();
    MatchmakingRival rival{sandbox};
    /// The sandbox's referee is not here; a plug-in that only watches takes its place.
    struct Watcher final : relay::RoomPlugin {};
    // The factory ignores the name of the plug-in it is asked for and gives each caller a new
    // Watcher, so a client that names a plug-in still gets its room.
    relay::RelayServer relayServer{
        {.regions = {{"eu"}, {"us"}}, .plugins = [](const std::string&) -> std::unique_ptr<relay::RoomPlugin> {
             return std::make_unique<Watcher>();
         }}};
    Ref<RivalMachine> machine;
    Tracked listener;
    std::vector<PlayerSlot> winners;
    int countdowns = 0;
    /// The steps on the way into the race that analytics is told of, each after its stage.
    std::vector<std::string> flow;
};

TEST_F(RelayMatch, TwoPlayersMeetInTheRoomAndRaceToTheSameEnd) {
    EnterRace();
    const PlayerSlot slot = SimRunner::DefaultGame()->LocalPlayers().at(0);
    // Equal slots would mean that both machines steer the same racer.
    EXPECT_NE(slot, machine->game->LocalPlayers().at(0));

    driver.WaitUntil([] { return State() >= EGameplayState::IntroCinematics; }, "the intro", 30);
    // Skips the intro instead of sitting through it; the command names the player by the slot's
    // index.
    SimRunner::SendCommand(
        slot, sim::EndedCurrentCinematicCommand{.PlayerId = static_cast<std::uint8_t>(slot.Index()), .Skipped = true});
    driver.WaitUntil([] { return State() >= EGameplayState::Match; }, "the match", 30);
    EXPECT_GT(countdowns, 0);

    // A debug command brings the racers to the finish, so the test needs no driving.
    SimRunner::SendCommand(
        slot, sim::DebugHelperCommand{ToText(sim::DebugHelperCommand::DebugCommandType::SendPlayersToEndOfRace), 0});
    driver.WaitUntil([this] { return !winners.empty(); }, "the end of the race", 60);
    // The two simulations confirm frames at different moments. The rival has to reach our verified
    // frame before their states are compared, or it could still be short of the end.
    driver.WaitUntil(
        [this] { return machine->game->Verified().Number() >= SimRunner::DefaultGame()->Verified().Number(); },
        "the rival to see the end");
    // Exactly one end is expected; a second entry would mean that the event was raised twice.
    ASSERT_EQ(winners.size(), 1u);
    const sim::SimGame& ours = *SimRunner::DefaultGame();
    const sim::SimGame& theirs = *machine->game;
    for (const sim::SimGame* game : {&ours, &theirs}) {
        EXPECT_EQ(game->Verified().GetPlayerData(slot)->playfabId, player.id);
        EXPECT_EQ(game->Verified().Singleton<sim::GameplayState>().state,
                  ours.Verified().Singleton<sim::GameplayState>().state);
    }
    EXPECT_GE(theirs.Verified().Singleton<sim::GameplayState>().state, EGameplayState::MatchEnd);
    EXPECT_EQ(sandbox.CountRequests("joinRaceEndPoint"), 1);

    // Takes the steps of one stage out of the flow. For "in-game", the entry
    // "in-game:countdown-step:start" has its colon at index 7 and yields "countdown-step:start";
    // colons further on stay. Checking the colon keeps out stages that merely begin with the same
    // name.
    const auto stage = [this](std::string_view name) {
        std::vector<std::string> steps;
        for (const std::string& step : flow) {
            if (step.starts_with(name) && step[name.size()] == ':') steps.push_back(step.substr(name.size() + 1));
        }
        return steps;
    };
    EXPECT_THAT(stage("photon-connection"), testing::ElementsAre("player-entered-room", "all-players-in-room"));
    EXPECT_THAT(stage("quantum"), testing::ElementsAre("start-quantum-game:request", "start-quantum-game:started",
                                                       "start-quantum-game:send-player-data"));
    // Countdown and gameplay-loaded steps come from separate sources, so here the order is left
    // open, unlike in the two stages above.
    EXPECT_THAT(stage("in-game"), testing::UnorderedElementsAre("countdown-step:start", "countdown-step:end",
                                                                "photon-gameplayLoaded-event"));

    // The race was joined as the match's, on the room's track, with the player's owned racer.
    const std::vector<SandboxRace> races = sandbox.Races(player.id);
    ASSERT_FALSE(races.empty());
    EXPECT_EQ(races.back().id, ServiceLocator::Get<MatchmakingService>()->MatchId());
    // The room is read through the rival's client, so the track is checked against what the relay
    // shared and not against the player's own idea of it.
    const relay::RoomState& room = *machine->Client().CurrentRoom();
    EXPECT_EQ(races.back().trackId, ToText(std::get<std::int64_t>(room.properties.at("MAP-GUID"))));
    const auto racer =
        std::dynamic_pointer_cast<DrivonData>(ServiceLocator::Get<PlayersDataManager>()->GetBotData(player.id));
    ASSERT_TRUE(racer);
    EXPECT_FALSE(racer->tokenAddress.empty());
    EXPECT_EQ(races.back().racer, racer->tokenAddress);

    // Back in the menu, the player is no longer in the race's room.
    ServiceLocator::Get<RaceSceneSimulationManager>()->ShutDownAllAndReturnToMenu();
    WaitForMenu();
    driver.WaitUntil(
        [&] {
            // The relay can keep a departed player listed as inactive, so such an entry counts as
            // having left.
            return std::ranges::none_of(machine->Client().CurrentRoom()->players, [&](const relay::Player& each) {
                return each.userId == player.id && !each.isInactive;
            });
        },
        "the player to leave the room", 10);
    EXPECT_EQ(ServiceLocator::Get<PhotonConnectionService>()->Client()->State(), relay::ClientState::Disconnected);
}

}  // namespace
}  // namespace tandor::test
