/*
 * Races the client against a separate ghost process over a delayed, lossy link and checks that all
 * sides agree on one result. The fixture puts a link proxy between the client and the relay, and
 * its watchers are polled inside the waits to remember what the screens showed only briefly. The
 * single test runs once for each kind of trouble: it waits for the race, causes the trouble, waits
 * for the winner, the ghost's exit and the referee's verdict, and then compares the client, the
 * sandbox and the logs.
 */
#include <csignal>

#include "client/lobby/race_loading/race_loading_avatar_data.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/relay_settings.h"
#include "client/race/running/sim_runner.h"
#include "client/race_view/hand/cards_ui_canvas_manager_mobile.h"
#include "client/race_view/hand/gameplay_card_ui.h"
#include "client/race_view/hud/hud_loader.h"
#include "client/race_view/hud/warnings/incoming_attack_ui_manager.h"
#include "client/screens/widgets/remote_raw_image.h"
#include "platform/engine/objects/scenes.h"
#include "platform/relay/enet_network.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_game.h"
#include "tests/journeys/race/ghost_journey.h"
#include "tests/support/links/udp_link_proxy.h"
#include "tests/support/peer/scripted_racer.h"

namespace tandor::test {
namespace {

using sim::PlayerSlot;

/// What goes wrong while the two race.
enum class Trouble { None, CutLink, KillGhost };

// Supplies the test names at the end of the file. GoogleTest accepts only letters, digits and
// underscores there, so a new enumerator needs its own case; the "?" would be refused.
std::string PrintTo(Trouble trouble) {
    switch (trouble) {
        case Trouble::None: return "None";
        case Trouble::CutLink: return "CutLink";
        case Trouble::KillGhost: return "KillGhost";
    }
    return "?";
}

/// The client in this process against the real ghost program, over the sandbox's relay and referee, with the client's
/// link at 150 ms round trip, 30 ms jitter and 5 % loss.
class GhostOverABadLink : public GhostJourney, public testing::WithParamInterface<Trouble> {
protected:
    GhostOverABadLink() { RelaySettings::UseNetwork(&link); }
    /// The client must be gone before the link it talks through.
    ~GhostOverABadLink() override {
        // Members are destroyed before the base class's destructor runs, so leaving the shutdown
        // to the base would let the client outlive `link`. The settings drop their pointer only
        // after the client has quit.
        Quit();
        RelaySettings::UseNetwork(nullptr);
    }

    static Ref<sim::SimGame> Game() { return SimRunner::DefaultGame(); }
    static sim::EGameplayState State() {
        // Without a game the value-initialised state comes back, so the waits can poll this before
        // the race exists.
        return Game() ? Game()->Verified().Singleton<sim::GameplayState>().state : sim::EGameplayState{};
    }
    // Needs a running game with a local player; `at` throws if there is none.
    static PlayerSlot Own() { return Game()->LocalPlayers().at(0); }

    CardsUICanvasManagerMobile& TheHand() { return *driver.Find("Hand")->GetInChildren<CardsUICanvasManagerMobile>(); }

    /// What the versus screen shows of the ghost while it is up.
    void WatchTheVersusScreen() {
        const Ref<RaceLoadingOpponentAvatarData> side = Scenes::Find<RaceLoadingOpponentAvatarData>();
        if (!side) return;
        // These flags latch, because the screen is long gone when the test checks them at the end.
        // The handle likewise keeps the last text that was not empty.
        versusMask = versusMask || (side->avatarImage && side->avatarImage->sprite);
        versusDeckIcon = versusDeckIcon || (side->selectedDeckImage && side->selectedDeckImage->overrideSprite);
        if (side->playerHandleText && !side->playerHandleText->Text().empty()) {
            versusHandle = side->playerHandleText->Text();
        }
    }

    void WatchTheHud() {
        const Ref<HUDLoader> hud = Scenes::Find<HUDLoader>();
        if (!hud || !hud->mobile || !hud->mobile->incomingAttackUIManager) return;
        for (const auto& panel : hud->mobile->incomingAttackUIManager->incomingAttackUIElements) {
            warned = warned || (panel && panel->GetObject().IsActiveInHierarchy());
        }
    }

    void PlayACard() {
        for (const Ref<GameplayCardUI>& card : TheHand().ActiveCards()) {
            // Returns after the first playable card, so one poll taps at most one card and the
            // next poll sees the hand as that tap left it.
            if (card && card->CanPlay()) return driver.Tap(*card);
        }
    }

    void Watch() {
        WatchTheVersusScreen();
        WatchTheHud();
    }

    // Declared before `link`, which holds a reference to it: members are built in this order and
    // destroyed in reverse.
    std::unique_ptr<relay::Network> udp = relay::MakeEnetNetwork();
    // The delay applies one way, so 0.075 s out and 0.075 s back make the 150 ms round trip. The
    // fixed seed keeps the proxy's random choices from changing with each run.
    relay::UdpLinkProxy link{*udp, {.delaySeconds = 0.075, .jitterSeconds = 0.03, .loss = 0.05, .seed = 9}};
    std::vector<PlayerSlot> winners;
    int countdownsAfterGo = 0;
    bool versusMask = false, versusDeckIcon = false, warned = false;
    std::string versusHandle;
};

TEST_P(GhostOverABadLink, RacesTheGhostToTheRefereesVerdict) {
    const SandboxPlayer player = EnterTheArena();
    const std::size_t podsBefore = sandbox.Pods(player.id).size();
    // Collects the winners in a list instead of setting a flag, so a race that ends twice is
    // caught by the size check below.
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(
        listener, [this](const sim::EventRaceEnded& event) { winners.push_back(event.winner); });

    const auto pid = SendInTheGhost();
    ASSERT_TRUE(pid);

    driver.WaitUntil(
        [&] {
            // Watching happens inside the poll because the versus screen is up only while this
            // wait runs.
            Watch();
            return State() >= sim::EGameplayState::Match;
        },
        "the race", 180);
    // Taken once the race runs, so the comparison at the end shows that a rejoin sends no new join
    // request. The countdown subscription below also starts here, so the regular countdown before
    // the race is not counted.
    const int joins = sandbox.CountRequests("joinRaceEndPoint");
    RaceDispatcher().On<sim::EventCountdownChanged>().Subscribe(listener, [this](const auto&) { ++countdownsAfterGo; });
    driver.Wait(10);

    if (GetParam() == Trouble::CutLink) {
        const PlayerSlot slot = Own();
        const int tick = Game()->Verified().Number();
        link.Cut(10);
        // Outlasts the cut of 10, so the wait for the rejoin begins with the link up again.
        driver.Wait(12);
        // The verified tick must pass its old value by 1200, so from tick 600 it has to exceed
        // 1800. `Game()` is tested first because the poll may find no game during the rejoin.
        driver.WaitUntil([&] { return Game() && Game()->Verified().Number() > tick + 20 * 60; }, "the rejoin", 60);
        EXPECT_EQ(Own(), slot);
        EXPECT_FALSE(TheHand().ActiveCards().empty());
        EXPECT_TRUE(SteerOutOfItsLane(driver, slot, 8)) << "The controls did not come back";
    }
    // The dead ghost's racer keeps its last input and goes on racing, so the player has to race to win: it plays
    // whatever card it can, each at the ghost.
    if (GetParam() == Trouble::KillGhost) kill(*pid, SIGKILL);

    driver.WaitUntil(
        [&] {
            Watch();
            if (GetParam() == Trouble::KillGhost && winners.empty()) PlayACard();
            return !winners.empty();
        },
        "the end of the race", 400);
    driver.WaitUntil([&] { return static_cast<bool>(driver.Find("Finishers")); }, "the results", 120);
    driver.WaitUntil([&] { return launcher.Running() == 0; }, "the ghost to quit", 120);
    driver.WaitUntil(
        [&] { return !sandbox.Races(player.id).empty() && sandbox.Races(player.id).back().status == "finished"; },
        "the verdict", 60);

    // With two racers at index 0 and 1, one minus the own index is the other racer.
    const sim::RuntimePlayer* ghost = Game()->Verified().GetPlayerData(PlayerSlot::FromIndex(1 - Own().Index()));
    ASSERT_TRUE(ghost && ghost->playfabId);
    const std::string ghostId = *ghost->playfabId;
    EXPECT_NE(ghostId, player.id);
    const std::string ghostLog = GhostLog();
    ASSERT_EQ(winners.size(), 1u);
    // Everything below follows from this one value: the referee's result, the screen, the
    // tournament score and the pods must all tell the same story, mirrored for the ghost.
    const bool won = winners.front() == Own();
    EXPECT_EQ(sandbox.Races(player.id).back().result, won ? "won" : "lost");
    EXPECT_EQ(driver.Shows("VICTORY!"), won);
    EXPECT_EQ(log.Count(" ends, won by "), 1);
    EXPECT_EQ(log.Count("has another frame at tick"), 0);
    EXPECT_EQ(log.Count("EndGameByCheat"), 0);
    EXPECT_EQ(log.Count("won by " + player.id), won ? 1 : 0);
    // Over such a link some predictions must have been wrong, so a count of zero would mean that
    // the race never felt the delay.
    EXPECT_GT(Game() ? Game()->Rollbacks() : 0, 0);
    EXPECT_EQ(countdownsAfterGo, 0);
    EXPECT_EQ(sandbox.CountRequests("joinRaceEndPoint"), joins);
    EXPECT_EQ(joins, 2) << "Each racer joins once";
    const std::vector<SandboxTournament> tournaments = sandbox.Tournaments(player.id);
    ASSERT_FALSE(tournaments.empty());
    EXPECT_EQ(tournaments.back().wins + tournaments.back().losses, 1);
    EXPECT_EQ(tournaments.back().wins, won ? 1 : 0);
    ASSERT_FALSE(sandbox.Races(ghostId).empty());
    EXPECT_EQ(sandbox.Races(ghostId).back().result, won ? "lost" : "won");
    EXPECT_EQ(sandbox.Pods(player.id).size(), podsBefore + (won ? 1 : 0));
    EXPECT_EQ(sandbox.Pods(ghostId).size(), won ? 0u : 1u) << "A ghost has no welcome pods";
    if (GetParam() == Trouble::KillGhost) {
        EXPECT_TRUE(won);
    } else {
        EXPECT_EQ(log.Count(Format("Process {0} ended with status 0", *pid)), 1) << ghostLog;
        EXPECT_TRUE(warned) << "No attack was warned of";
    }
    EXPECT_TRUE(versusMask);
    EXPECT_TRUE(versusDeckIcon);
    EXPECT_FALSE(versusHandle.empty());
    EXPECT_NE(versusHandle, player.handle);
}

// The empty prefix leaves the test name in front, as in
// GhostOverABadLink.RacesTheGhostToTheRefereesVerdict/CutLink.
INSTANTIATE_TEST_SUITE_P(, GhostOverABadLink, testing::Values(Trouble::None, Trouble::CutLink, Trouble::KillGhost),
                         [](const auto& info) { return PrintTo(info.param); });

}  // namespace
}  // namespace tandor::test
