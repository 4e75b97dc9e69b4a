/*
 * Races a whole live event with three clients: two peer processes race each other while the client
 * in this process watches. The fixture seeds both players and the event, and its helpers start the
 * spectator, start the peers and read what each side recorded. Checksums of verified ticks gather
 * in a component on the spectator's side and in the report of each peer, and are compared once the
 * race is over. StartTheSpectator and StartTheRacers have to run before Reports and the checks
 * built on it. One test follows the event from the waiting room to the settled bets, the other
 * joins in mid-race.
 */
#include <map>
#include <memory>

#include "client/app/service_locator.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/lobby/spectator/post_race_sceen.h"
#include "client/lobby/spectator/pre_race_waiting_room.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/sim_runner.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/camera/camera_follow_object.h"
#include "client/race_view/racers/player_bot_view.h"
#include "client/race_view/spectator/multiplayer_spectator_view.h"
#include "client/race_view/spectator/spectator_camera_controller.h"
#include "platform/base/json.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/render/scene/camera.h"
#include "sandbox/sandbox.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_game.h"
#include "tests/journeys/spectator/spectator_journey.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/peer/peer_process.h"

namespace tandor::test {
namespace {

/// Notes the checksum of every tick that this client's race verifies, a catch-up's too.
class VerifiedTicks : public Component {
public:
    // Keyed by tick number, so a tick that is recorded again replaces its earlier checksum instead
    // of adding a second entry.
    std::map<int, std::uint64_t> checksums;

protected:
    void OnCreate() override { RaceDispatcher().TickVerified.Subscribe(*this, &VerifiedTicks::Record); }

private:
    void Record() {
        const Ref<sim::SimGame> game = SimRunner::DefaultGame();
        if (game) checksums[game->Verified().Number()] = game->Verified().Checksum();
    }
};

/// A live event of the sandbox, raced by two players whose clients are peer programs in processes of their own, and
/// watched by the spectator client in this one. All three go through the sandbox's relay and referee in real time.
class LiveEventProcesses : public SpectatorJourney {
protected:
    static constexpr const char* ARENA = "arena_02";

    LiveEventProcesses() {
        // The peers run in processes of their own and do not follow a clock stepped by this test,
        // so the driver has to keep pace with real time.
        driver.realTime = true;
        // The arena has no ghosts, so the two can only be matched with each other.
        sandbox.SetSeed("/arenas/1/ghostAfterSeconds", "null");
        for (const char* handle : {"Ann", "Bob"}) {
            racers.push_back(sandbox.AddPlayer(handle));
            sandbox.StartTournament(racers.back().id, ARENA);
        }
        // The id is kept because the betting round is asked for by it after the race.
        eventId = sandbox.Server().ScheduleLiveEvent(0);
    }
    // A destructor's body runs before the members are destroyed, so the client quits while the
    // listener, the recorder and the peers still exist.
    ~LiveEventProcesses() override { Quit(); }

    void StartTheRacers() {
        // Each peer gets a scratch folder named after its account, so the two do not share files.
        // The order here is the order of the peers and therefore of the reports.
        for (const std::string account : {"local-1", "local-2"}) {
            peers.push_back(
                std::make_unique<PeerProcess>(ScratchFolder() + "/" + account, sandbox.EnvironmentFile(),
                                              std::vector<std::string>{"--account", account, "--arena", ARENA}));
        }
    }

    // The recorder and the race-end listener are set up before SPECTATE is tapped, so they miss
    // nothing of the race. The recorder is made persistent because the scenes change between the
    // landing view, the race and the menu, while its checksums are read at the very end.
    void StartTheSpectator() {
        StartToLanding();
        const Ref<Object> recorder = Object::Create("VerifiedTicks");
        recorder->MakePersistent();
        ours = recorder->Add<VerifiedTicks>();
        RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(listener,
                                                             [this](const sim::EventRaceEnded&) { ++raceEnds; });
    }

    // Gives the phase that the sandbox itself reports, or "none" when the reply carries an error
    // code, as its data is then not read.
    std::string Phase() {
        const Json reply = Call("getActiveLiveEvent", Json::Object());
        return reply["errorCode"].As<int>() == 0 ? reply["data"]["phase"].As<std::string>() : "none";
    }

    // Sends a request straight to the sandbox, looking up method and path by the route's name, so
    // a test can ask for the event's state without going through the spectator client's own
    // searches.
    Json Call(const std::string& route, const Json& body) {
        const sandbox::Route& target = sandbox.Server().Routes().Named(route);
        return Json::Parse(
            sandbox.Send({target.method, target.path, "", {{"Content-Type", "application/json"}}, body.ToString()})
                .body);
    }

    /// Waits for both racers to end, and gives their reports by account: the first is Ann's.
    std::vector<RaceReport> Reports() {
        // Both peers are indexed here, so StartTheRacers must have run. The wait covers the rest
        // of the race and the peers' own shutdown.
        driver.WaitUntil([this] { return peers[0]->Ended() && peers[1]->Ended(); }, "the racers to end", 300);
        std::vector<RaceReport> reports;
        for (const auto& peer : peers) {
            const std::string output = peer->Output();
            EXPECT_EQ(peer->Status(), 0) << output;
            const std::optional<RaceReport> report = peer->Report();
            if (!report) ADD_FAILURE() << output;
            // A peer without a report has already failed the test above; an empty report takes its
            // place so that the list still has two entries, which ExpectUndisturbed indexes as 0
            // and 1.
            reports.push_back(report.value_or(RaceReport{}));
        }
        return reports;
    }

    /// Neither racer felt the spectator: no stall, no second countdown, no storm of rollbacks.
    void ExpectUndisturbed(const std::vector<RaceReport>& reports) {
        for (const RaceReport& report : reports) {
            SCOPED_TRACE(report.playerId);
            // The opponent is found by comparing addresses, which works because the loop takes
            // references into the vector. Its moves set the allowance for rollbacks below: 10 lane
            // changes and 4 cards allow 2 * 14 + 20 = 48.
            const RaceReport& other = &report == &reports[0] ? reports[1] : reports[0];
            EXPECT_EQ(report.ends, 1);
            EXPECT_TRUE(report.resultsShown);
            EXPECT_LT(report.longestStallMs, 3000);
            EXPECT_EQ(report.countdownsAfterGo, 0);
            // A racer rolls back when the other's move comes in later than its guess, about once a move; a spectator
            // who made it go back would make it roll back far more often.
            EXPECT_LE(report.rollbacks, 2 * (other.laneChanges + other.cardsPlayed) + 20);
            EXPECT_EQ(report.exceptions, 0);
        }
        EXPECT_EQ(reports[0].winnerId, reports[1].winnerId);
        // The first count takes in a settlement for any winner and the second only one for the
        // winner both racers reported. With both at one, the single settlement names that same
        // winner.
        EXPECT_EQ(log.Count(" ends, won by "), 1) << "The referee settles the race once";
        EXPECT_EQ(log.Count(" ends, won by " + reports[0].winnerId), 1);
        EXPECT_EQ(sandbox.CountRequests("joinRaceEndPoint"), 2) << "Each racer joins once, and the spectator never";
        EXPECT_EQ(log.Count("EndGameByCheat"), 0);
        EXPECT_EQ(log.Count("has another frame at tick"), 0);
        EXPECT_EQ(log.Count("too late to compare"), 0);
        EXPECT_EQ(log.Count("which no client reports"), 0);
    }

    /// The spectator agrees with both racers on every tick that it and they checked, and the referee found no
    /// difference between the racers.
    void ExpectTheSameChecksums(const std::vector<RaceReport>& reports) {
        for (const RaceReport& report : reports) {
            SCOPED_TRACE(report.playerId);
            int compared = 0;
            // The ticks that differ are collected rather than failed one by one, so a failure
            // lists them together and shows where the frames first parted.
            std::vector<int> differ;
            for (const auto& [tick, checksum] : report.checksums) {
                const auto seen = ours->checksums.find(tick);
                // Ticks noted by one side only are passed over. If the racer reports ticks 6 and 7
                // and the spectator holds 5 and 6, just tick 6 is compared.
                if (seen == ours->checksums.end()) continue;
                ++compared;
                if (seen->second != checksum) differ.push_back(tick);
            }
            // Without a minimum, two sets of ticks with nothing in common would pass, since no
            // compared tick could differ.
            EXPECT_GE(compared, 60) << "Of " << report.checksums.size() << " and " << ours->checksums.size();
            EXPECT_THAT(differ, testing::IsEmpty()) << "The spectator's frames differ at these ticks";
        }
    }

    // Null both before the service exists and while it has no spectator view, so the tests can
    // poll it for the start of watching and check it again after the return to the menu.
    static Ref<MultiplayerSpectatorView> Spectator() {
        const auto spectate = ServiceLocator::TryGet<SpectateService>();
        return spectate ? spectate->Spectator : nullptr;
    }
    // The cast is to a reference, so a view of another type throws std::bad_cast instead of giving
    // a null pointer.
    static PlayerBotView& ViewOf(int racer) {
        return dynamic_cast<PlayerBotView&>(
            *ServiceLocator::Get<RaceSceneSimulationManager>()->GetBotView(sim::PlayerSlot::FromIndex(racer)));
    }
    // Follows Spectator() without a check, so it may be called only once that is set; Followed
    // depends on the same.
    static Ref<CameraController> Rig() { return Spectator()->CameraController->ShoulderCamController(); }
    // Reads the racer from the object that the virtual camera follows, not from the spectator
    // view's own target. The two are compared in WatchFromBothCamerasOnEitherRacer, so they cannot
    // drift apart unnoticed.
    static int Followed() {
        return Rig()->virtualCamera->follow->Get<CameraFollowObject>()->TargetBot()->PlayerRef().Index();
    }
    // Press and release are both queued before the single step, at the same position, so they
    // arrive together as one click.
    void Click(MouseButton button) {
        for (const bool down : {true, false}) Input::Push(MouseButtonEvent{button, down, {640, 400}});
        driver.Step();
    }
    // Pushes one change of the key and not a full stroke: R stays down until HoldR(false) is
    // called. The steps give the cameras time to switch before they are checked.
    void HoldR(bool down) {
        Input::Push(KeyEvent{Key::R, down});
        driver.Step(3);
    }

    /// Goes round both racers with the mouse buttons, and looks back from each with R.
    void WatchFromBothCamerasOnEitherRacer() {
        // The order of the conditions matters: Rig() goes through Spectator(), so it is reached
        // only after the view exists and its opening cinematic has ended.
        driver.WaitUntil([] { return Spectator() && Spectator()->cinematicEnded && Rig(); }, "the spectator's cameras",
                         60);
        const int first = Followed();
        for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
            Click(button);
            const int racer = Followed();
            SCOPED_TRACE(racer);
            // With two racers, the left button goes to the other one and the right button comes
            // back. Starting from racer 0 the loop expects 1 and then 0; starting from racer 1 it
            // expects 0 and then 1.
            EXPECT_EQ(racer, button == MouseButton::Left ? 1 - first : first);
            EXPECT_EQ(Spectator()->targetBotView->PlayerRef().Index(), racer);
            EXPECT_EQ(gfx::Camera::Main(), Rig()->camera);
            HoldR(true);
            EXPECT_TRUE(ViewOf(racer).rearCamera->IsActiveSelf());
            // Looking back has to change the main camera as well as switch the rear camera on, and
            // letting go of R has to undo both.
            EXPECT_EQ(gfx::Camera::Main(), ViewOf(racer).rearCamera->Get<gfx::Camera>());
            HoldR(false);
            EXPECT_FALSE(ViewOf(racer).rearCamera->IsActiveSelf());
            EXPECT_EQ(gfx::Camera::Main(), Rig()->camera);
            // Kept so that the caller can check that both racers were watched, whichever the
            // camera began with.
            followed.push_back(racer);
        }
    }

    // In the order of the peers, Ann first.
    std::vector<SandboxPlayer> racers;
    std::string eventId;
    std::vector<std::unique_ptr<PeerProcess>> peers;
    // Null until StartTheSpectator has run.
    Ref<VerifiedTicks> ours;
    int raceEnds = 0;
    std::vector<int> followed;
    Tracked listener;
};

TEST_F(LiveEventProcesses, TheSpectatorWatchesTheEventFromTheWaitingRoomToThePostRace) {
    StartTheSpectator();
    StartTheRacers();
    driver.Tap("SPECTATE");

    // While the racers look for each other the event is pending, and the spectator keeps asking.
    const auto room = Scenes::Find<PreRaceWaitingRoom>(Search::All);
    driver.WaitUntil([&] { return room->GetObject().IsActiveInHierarchy(); }, "the waiting room", 200);
    EXPECT_EQ(Phase(), "prerace");
    EXPECT_TRUE(driver.Shows("THE RACE STARTS IN"));
    EXPECT_TRUE(driver.Shows("Ann"));
    EXPECT_TRUE(driver.Shows("Bob"));

    const auto loading = Scenes::Find<SpectatorRaceLoadingScreen>(Search::All);
    driver.WaitUntil([&] { return loading->GetObject().IsActiveInHierarchy(); }, "the spectator's versus screen", 30);
    driver.WaitUntil([] { return static_cast<bool>(Spectator()); }, "the race", 60);
    // A spectator runs the simulation without a player of its own, so the local game must list
    // none.
    EXPECT_TRUE(SimRunner::DefaultGame()->LocalPlayers().empty()) << "The spectator took a slot.";
    WatchFromBothCamerasOnEitherRacer();
    EXPECT_THAT(followed, testing::UnorderedElementsAre(0, 1));

    driver.WaitUntil([this] { return raceEnds > 0; }, "the end of the race", 400);
    const auto postRace = Scenes::Find<PostRaceSceen>(Search::All);
    driver.WaitUntil([&] { return postRace->GetObject().IsActiveInHierarchy(); }, "the post-race view", 30);
    EXPECT_EQ(Phase(), "postrace");
    driver.WaitUntil([this] { return driver.CanTap("SPECTATE"); }, "the spectator's menu", 40);
    // The view has to be gone once the menu is back, or the next event would find a leftover
    // spectator.
    EXPECT_FALSE(Spectator());
    EXPECT_EQ(raceEnds, 1);

    const std::vector<RaceReport> reports = Reports();
    ExpectUndisturbed(reports);
    ExpectTheSameChecksums(reports);

    // Each racer's versus screen showed the bets on the race, filled in.
    const Json round = Call("getBettingRound", Json::Object({{"liveEventId", eventId}}))["data"];
    // The prize shown must be this share of the pool: with a share of 0.8 and a pool of 500, it is
    // 400, give or take 0.01.
    const double share = round["configs"]["bettingRewardRules"]["raceWinner"].As<double>();
    for (const RaceReport& report : reports) {
        SCOPED_TRACE(report.playerId);
        // Asserted and not just expected, because std::stoi throws on an empty text.
        ASSERT_FALSE(report.betPool.empty());
        EXPECT_GT(std::stoi(report.betPool), 0);
        EXPECT_NEAR(std::stod(report.betPrize), share * std::stoi(report.betPool), 0.01);
        // std::stod stops at the first character that is no part of a number, so "62.5%" is read
        // as 62.5.
        ASSERT_TRUE(report.betOdds.ends_with("%")) << report.betOdds;
        EXPECT_GT(std::stod(report.betOdds), 0);
        EXPECT_LT(std::stod(report.betOdds), 100);
    }

    // The winner's results show what the sandbox credited from the bets; the loser's show none.
    const std::string winnerId = reports[0].winnerId;
    // The id is used as a key into the reward breakdown below, so an id of neither racer ends the
    // test here.
    ASSERT_TRUE(winnerId == racers[0].id || winnerId == racers[1].id) << winnerId;
    EXPECT_EQ(round["bettingRoundState"].As<std::string>(), "executed");
    const int credited = round["rewardBreakdown"][winnerId]["raceWinner"].As<int>();
    EXPECT_GT(credited, 0);
    for (const RaceReport& report : reports) {
        SCOPED_TRACE(report.playerId);
        // The loser's field must be empty, not "0".
        EXPECT_EQ(report.betWinnings, report.playerId == winnerId ? std::to_string(credited) : "");
    }
    EXPECT_THAT(sandbox.Audit(), testing::IsEmpty());
}

TEST_F(LiveEventProcesses, ASpectatorWhoJoinsMidRaceAgreesAndDisturbsNoOne) {
    StartTheSpectator();
    StartTheRacers();
    driver.WaitUntil([this] { return Phase() == "racing"; }, "the event's race", 200);
    // Well into the race, the spectator comes.
    driver.Wait(20);
    driver.Tap("SPECTATE");
    driver.WaitUntil([] { return static_cast<bool>(Spectator()); }, "the spectator's view", 90);
    // An entry is recorded only when the default game exists, so the first checksum also makes it
    // possible to look at that game's players on the next line.
    driver.WaitUntil([this] { return !ours->checksums.empty(); }, "the spectator's race", 30);
    EXPECT_TRUE(SimRunner::DefaultGame()->LocalPlayers().empty()) << "The spectator took a slot.";
    WatchFromBothCamerasOnEitherRacer();

    driver.WaitUntil([this] { return raceEnds > 0; }, "the end of the race", 400);
    const std::vector<RaceReport> reports = Reports();
    ExpectUndisturbed(reports);
    ExpectTheSameChecksums(reports);
    EXPECT_EQ(raceEnds, 1);
}

}  // namespace
}  // namespace tandor::test
