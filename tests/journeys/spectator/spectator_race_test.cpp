/*
 * Runs a spectator client and two simulated racers against a relay server in the same process, and
 * checks that the spectator sees the race that the racers run. The sandbox's replies tell the
 * spectator which phase the event is in, while the racers meet in a room of the relay and start
 * the race through its shared properties. Both sides note checksums by tick number, and the tests
 * compare those maps once the race has ended. The racers stay idle until a test names their room,
 * so each test decides whether the search or the race comes first.
 */
#include <map>

#include "client/app/service_locator.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/lobby/spectator/debug_spectate_ui_controller.h"
#include "client/lobby/spectator/post_race_sceen.h"
#include "client/race/game_manager.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/relay/relay_settings.h"
#include "client/race/running/sim_runner.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/hud/health/health_bar_ui.h"
#include "client/race_view/spectator/multiplayer_spectator_view.h"
#include "platform/base/time.h"
#include "platform/engine/objects/scenes.h"
#include "platform/relay/relay_server.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/records/race_state.h"
#include "simulation/model/sim_game.h"
#include "tests/journeys/spectator/spectator_journey.h"
#include "tests/support/relay_machine.h"

namespace tandor::test {
namespace {

using sim::EGameplayState;

/// One racer's machine: a plain relay client over UDP that enters the event's room, counts itself loaded and races the
/// shipped simulation, serviced once a frame of the spectator's own. The first one makes the room and starts the game.
class RacerMachine : public Component, public RelayMachine {
public:
    // The fixture fills these in after the component is created. An empty room holds the machine
    // back, so it must be set last.
    relay::Address nameServer;
    std::string room;
    bool opensTheRoom = false;
    /// Each verified tick's checksum.
    std::map<int, std::uint64_t> checksums;

    // Before StartTicks has made a game this gives the zero value of the enum, so a test can poll
    // it from the first frame on.
    EGameplayState State() const {
        return game ? game->Verified().Singleton<sim::GameplayState>().state : EGameplayState{};
    }

protected:
    void OnUpdate() override {
        if (room.empty()) return;
        // The exchange sets the flag on the first pass, so the callback is installed and the
        // connection asked for once, however many frames follow.
        if (!std::exchange(_connecting, true)) {
            client->UserId = playerId;
            client->StateChanged = [this](relay::ClientState, relay::ClientState to) {
                Log::Info("[RacerMachine] {0} {1}", playerId, relay::NameOf(to));
            };
            client->ConnectUsingSettings({.nameServer = nameServer, .appId = "tandor", .fixedRegion = "eu"});
        }
        // This runs before the state is read, so that the checks below see what the relay has
        // answered by this frame.
        client->Service();
        // An accepted request sets the flag, so a client still at the master in the next frame
        // does not ask twice. The first racer creates the room if it is absent, while the second
        // can only join one that exists.
        if (client->State() == relay::ClientState::ConnectedToMaster && !_entering) {
            const std::int64_t map = ServiceLocator::Get<sim::RuntimeConfig>()->Map.Id;
            _entering = opensTheRoom
                            ? client->OpJoinOrCreateRoom(PhotonRoomService::GetEnterRoomParams(room, map, Settings()))
                            : client->OpJoinRoom({.roomName = room});
        }
        // The second racer may ask before the first has made the room. If it is at the master
        // again after a refusal, clearing the flag makes the next frame try once more. The first
        // racer keeps its flag, as its request makes the room itself.
        if (client->State() == relay::ClientState::ConnectedToMaster && !opensTheRoom) _entering = false;
        if (const relay::RoomState* joined = client->CurrentRoom()) Take(*joined);
        if (!game) return;
        // The verified tick is noted once per update. An update that verifies several ticks leaves
        // only the last in the map: going from tick 40 to 43 records 43, not 41 or 42. The
        // comparison therefore has to accept gaps.
        game->Update(Time::RealDelta());
        checksums[game->Verified().Number()] = game->Verified().Checksum();
        // The flag takes the result of sending, so a command that was not accepted is tried again
        // in the next frame while the cinematic lasts.
        if (!_skipped && State() == EGameplayState::IntroCinematics) {
            _skipped = game->SendCommand(sim::EndedCurrentCinematicCommand{
                .PlayerId = static_cast<std::uint8_t>(Slot().Index()), .Skipped = true});
        }
    }

private:
    relay::ClientSettings Settings() const {
        return {.nameServer = nameServer, .appId = "tandor", .fixedRegion = "eu"};
    }

    // Called each frame in a room, it moves the start along through the room's properties. The
    // first racer writes a count of 1, the second sees it and writes 2, the first then sets
    // STARTED, and each machine starts its ticks when it sees that.
    void Take(const relay::RoomState& joined) {
        const auto loaded = joined.properties.find(LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE);
        // The count is read and then written back, so the racers must take turns. If both read 0,
        // both would write 1 and the count would never reach the 2 that the start needs. The
        // second racer therefore waits for a count above 0.
        if (!_counted) {
            const std::int64_t count = loaded == joined.properties.end() ? 0 : std::get<std::int64_t>(loaded->second);
            if (opensTheRoom || count > 0) {
                _counted = client->OpSetRoomProperties({{LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE, count + 1}});
            }
        }
        // Only the first racer gives the start. It asks again each frame until STARTED shows among
        // the room's properties.
        if (opensTheRoom && loaded != joined.properties.end() && std::get<std::int64_t>(loaded->second) >= 2 &&
            !joined.properties.contains(PhotonRoomService::STARTED)) {
            client->OpSetRoomProperties({{PhotonRoomService::STARTED, true}});
        }
        // STARTED stays in the room, so without the check on TicksStarted this would start the
        // ticks anew in each later frame.
        if (joined.properties.contains(PhotonRoomService::STARTED) && !TicksStarted()) {
            StartTicks();
        }
    }

    bool _connecting = false, _entering = false, _counted = false, _skipped = false;
};

/// Notes the checksum of every tick that this client's race verifies, a catch-up's too.
class ChecksumRecorder : public Component {
public:
    std::map<int, std::uint64_t> checksums;

protected:
    void OnCreate() override { RaceDispatcher().TickVerified.Subscribe(*this, &ChecksumRecorder::Record); }

private:
    // It runs for each verified tick, so a catch-up leaves no gaps here, unlike the racers' map. A
    // signal without a default game is ignored.
    void Record() {
        const Ref<sim::SimGame> game = SimRunner::DefaultGame();
        if (game) checksums[game->Verified().Number()] = game->Verified().Checksum();
    }
};

/// The spectator watches a live event's race of two racers over a relay server on UDP.
class SpectatorRace : public SpectatorJourney {
protected:
    // The relay runs, and the client is pointed at its address, before StartToLanding starts the
    // client. The subscription to the race's end is in place before any room opens, so the end
    // cannot be missed.
    SpectatorRace() {
        relayServer.Start();
        RelaySettings::UseNetwork(nullptr, relayServer.NameServerAddress());
        driver.realTime = true;
        StartToLanding();
        ServiceLocator::Get<GameManager>()->SelectMap("arena_02");
        RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(
            listener, [this](const sim::EventRaceEnded& event) { winners.push_back(event.winner); });
        // The racers and the recorder are persistent, so that the scenes loaded on the way into
        // the race and back do not take them along.
        for (const auto& [index, id] : {std::pair{0, "p1"}, std::pair{1, "p2"}}) {
            const Ref<Object> object = Object::Create(std::string("Racer ") + id);
            object->MakePersistent();
            racers[index] = object->Add<RacerMachine>();
            racers[index]->nameServer = relayServer.NameServerAddress();
            racers[index]->playerId = id;
            racers[index]->opensTheRoom = index == 0;
        }
        const Ref<Object> recorder = Object::Create("ChecksumRecorder");
        recorder->MakePersistent();
        ours = recorder->Add<ChecksumRecorder>();
    }
    ~SpectatorRace() override { relayServer.Stop(); }

    // A room name is what lets RacerMachine::OnUpdate past its first line, so both racers begin to
    // connect in their next update.
    void OpenTheRoom() {
        for (const Ref<RacerMachine>& racer : racers) racer->room = "match-1";
    }

    /// Sends the racers to the finish, and waits for everyone to see the end.
    void FinishTheRace() {
        // Both racers must have reached the match before the command goes out, and one racer sends
        // it for all players.
        driver.WaitUntil(
            [this] {
                return racers[0]->State() >= EGameplayState::Match && racers[1]->State() >= EGameplayState::Match;
            },
            "the racers' match", 60);
        racers[0]->game->SendCommand(
            sim::DebugHelperCommand{ToText(sim::DebugHelperCommand::DebugCommandType::SendPlayersToEndOfRace), 0});
        // The winners come from this client's own dispatcher, so the wait ends when the spectator
        // sees the finish. A racer may still be short of its end state then.
        driver.WaitUntil([this] { return !winners.empty(); }, "the end of the race", 60);
    }

    /// The ticks that the spectator and the first racer both verified, and whether they agree on every one.
    void ExpectTheSameChecksums() const {
        // Only ticks in both maps can be compared, as the spectator may begin later and the
        // racer's map has gaps. If the spectator noted ticks 100 to 400 and the racer 1 to 250
        // without a gap, 151 are shared.
        int shared = 0;
        for (const auto& [tick, sum] : ours->checksums) {
            const auto theirs = racers[0]->checksums.find(tick);
            if (theirs == racers[0]->checksums.end()) continue;
            ++shared;
            EXPECT_EQ(sum, theirs->second) << "tick " << tick;
        }
        // Without a minimum, two maps with no tick in common would pass with nothing compared.
        EXPECT_GT(shared, 60) << "The spectator verified " << ours->checksums.size() << " ticks from "
                              << (ours->checksums.empty() ? -1 : ours->checksums.begin()->first) << ", the racer "
                              << racers[0]->checksums.size() << " from "
                              << (racers[0]->checksums.empty() ? -1 : racers[0]->checksums.begin()->first);
    }

    /// The sandbox's referee is not here; a plug-in that only watches takes its place.
    struct Watcher final : relay::RoomPlugin {};
    relay::RelayServer relayServer{
        {.regions = {{"eu"}, {"us"}}, .plugins = [](const std::string&) -> std::unique_ptr<relay::RoomPlugin> {
             return std::make_unique<Watcher>();
         }}};
    std::array<Ref<RacerMachine>, 2> racers;
    Ref<ChecksumRecorder> ours;
    // One entry for each EventRaceEnded, so the size tells how often the spectator's race ended.
    std::vector<sim::PlayerSlot> winners;
    Tracked listener;
};

TEST_F(SpectatorRace, TheSpectatorWaitsWatchesTheRaceAndReturnsAfterThePostRace) {
    OpenTheRoom();
    // The reply holds for one request and puts the end of the pre-race shortly ahead, so that the
    // countdown shows before the race is entered.
    sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, EventReply("prerace", sandbox.Now() + 4)).Times(1));
    driver.Tap("SPECTATE");
    driver.WaitForText("THE RACE STARTS IN", 5);

    // The search covers inactive objects too, since the screen is looked up before it is shown.
    const auto loading = Scenes::Find<SpectatorRaceLoadingScreen>(Search::All);
    driver.WaitUntil([&] { return loading->GetObject().IsActiveInHierarchy(); }, "the versus screen", 30);
    EXPECT_TRUE(driver.Shows("Ann"));
    EXPECT_TRUE(driver.Shows("Bob"));

    const auto spectate = ServiceLocator::Get<SpectateService>();
    driver.WaitUntil([&] { return static_cast<bool>(spectate->Spectator); }, "the spectator's view", 60);
    driver.WaitUntil([&] { return !loading->GetObject().IsActiveInHierarchy(); }, "the race", 10);
    EXPECT_TRUE(SimRunner::DefaultGame()->LocalPlayers().empty()) << "The spectator took a slot.";

    // The tester's panel keeps only its way out in a race, clear of the racers' health.
    const auto debug = Scenes::Find<DebugSpectateUIController>(Search::All);
    EXPECT_TRUE(debug->DisconnectButton->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(debug->SpectateDebugButton->GetObject().IsActiveInHierarchy());
    // The racers, and their health, come as the spectator's race catches up with the room's.
    driver.WaitUntil([] { return !Scenes::FindAll<HealthBarUI>().empty(); }, "the racers' health", 5);
    for (const Ref<HealthBarUI>& bar : Scenes::FindAll<HealthBarUI>()) {
        EXPECT_FALSE(ui::Box::Of(*bar).Bounds().Overlaps(ui::Box::Of(*debug->panel).Bounds()));
    }

    // Set before the finish, so that the next request for the event is told of the post-race. Its
    // end at Now() + 12 comes before the wait for the landing view runs out.
    sandbox.Fail("getActiveLiveEvent",
                 Fault::Reply(200, EventReply("postrace", sandbox.Now() - 60, sandbox.Now() + 12)).Times(1));
    FinishTheRace();
    EXPECT_GE(racers[0]->State(), EGameplayState::Match);
    ExpectTheSameChecksums();

    const auto postRace = Scenes::Find<PostRaceSceen>(Search::All);
    driver.WaitUntil([&] { return postRace->GetObject().IsActiveInHierarchy(); }, "the post-race view", 10);
    driver.WaitUntil([this] { return driver.CanTap("SPECTATE"); }, "the landing view", 20);
    EXPECT_FALSE(spectate->Spectator);

    // The racers were never disturbed: both saw the race to its end, with the spectator's winner.
    driver.WaitUntil([this] { return racers[1]->State() >= EGameplayState::MatchEnd; }, "the second racer's end", 10);
    EXPECT_EQ(log.Count("EndGameByCheat"), 0);
    ASSERT_EQ(winners.size(), 1u);
}

TEST_F(SpectatorRace, ASpectatorWhoComesInMidRaceCatchesUpAndAgrees) {
    OpenTheRoom();
    // The racers count themselves in and start without anyone watching.
    driver.WaitUntil([this] { return racers[0]->State() >= EGameplayState::Match; }, "the racers' match", 60);
    // Lets the race run on, so that the spectator has ticks to catch up on.
    driver.Wait(3);

    // The pre-race ended 30 before now, so there is no countdown to sit through and the client
    // goes straight to a race under way.
    sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, EventReply("racing", sandbox.Now() - 30)).Times(1));
    driver.Tap("SPECTATE");
    const auto spectate = ServiceLocator::Get<SpectateService>();
    driver.WaitUntil([&] { return static_cast<bool>(spectate->Spectator); }, "the spectator's view", 60);
    // Ten ticks of lag count as caught up, as both games keep moving: with the racer at tick 500,
    // the spectator passes from 490.
    driver.WaitUntil(
        [this] {
            const Ref<sim::SimGame> game = SimRunner::DefaultGame();
            return game && game->Verified().Number() >= racers[0]->game->Verified().Number() - 10;
        },
        "the spectator to catch up", 30);

    FinishTheRace();
    ExpectTheSameChecksums();
    EXPECT_EQ(log.Count("EndGameByCheat"), 0);
    EXPECT_GE(racers[1]->State(), EGameplayState::Match);
}

}  // namespace
}  // namespace tandor::test
