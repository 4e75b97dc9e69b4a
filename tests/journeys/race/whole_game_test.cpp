/*
 * Plays whole races through the lobby's buttons, the keys and the cards, and checks what the
 * sandbox has recorded of them. Click and Press go through the driver or, with real input on,
 * through xdotool, and then wait until the input layer has seen the event. PlayAndSkipTheIntro
 * needs the arena's lobby on show, and waiting for the menu after a race makes way for the next
 * one. One test kills the client during a race, and another enters races on two tracks directly to
 * take pictures.
 */
#include <cstdlib>

#include "client/race/ai/ai_input.h"
#include "client/race/race_dispatcher.h"
#include "client/race/scene/single_player_base_simulation_manager.h"
#include "client/race_view/hand/cards_ui_canvas_manager_mobile.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/ui/ui.h"
#include "simulation/model/events.h"
#include "simulation/rules/cards/play_card_system.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr const char* PLAY = "ArenaLobbyScreen/Play";

/// From the lobby through races and back, as a player goes. With TANDOR_REAL_INPUT set it plays in a real window, and
/// its keys and clicks come from the display server.
class WholeGame : public RaceJourney {
protected:
    WholeGame() {
        if (_realInput) options.engine.display = DisplayMode::Window;
    }

    void Click(const std::string& widget) {
        driver.WaitUntil([&] { return driver.CanTap(widget); }, widget);
        driver.Wait(0.4);
        // The widget is looked up after the wait, so the click goes to the object that is there by
        // then.
        Click(*driver.Find(widget));
    }

    void Click(Object& widget) {
        if (!_realInput) return driver.Tap(widget);
        const Vec2 middle = ui::Box::Of(widget).Bounds().Center();
        // Widgets measure y from the bottom and the window from the top: on a stage 1080 high, a
        // middle at 100 becomes 980 before it is scaled to pixels.
        const Vec2 point = ui::Stage::ToPixels({middle.x, ui::Stage::Size().y - middle.y});
        Xdotool(Format("mousemove --window %1 {0} {1} click 1", std::lround(point.x), std::lround(point.y)),
                [] { return Input::MouseUp(); });
    }

    void Press(Key key, const std::string& name) {
        if (!_realInput) return driver.PressKey(key);
        // With window 0 the key goes to whatever has the focus, so the window is focused first and
        // --sync waits until it is.
        Xdotool("windowfocus --sync %1 key --window 0 " + name, [key] { return Input::KeyUp(key); });
    }

    void GoToTheArena() {
        Click("PLAY NOW");
        Click("SINGLE PLAYER");
    }

    void PlayAndSkipTheIntro() {
        Click(PLAY);
        // State() needs a running game, so the runner is asked for first.
        driver.WaitUntil([] { return SimRunner::Default() && State() == sim::EGameplayState::IntroCinematics; },
                         "the intro");
        driver.Wait(0.5);
        Press(Key::Space, "space");
        driver.WaitUntil([] { return State() == sim::EGameplayState::Countdown; }, "the countdown", 1);
        WaitForState(sim::EGameplayState::Match);
    }

    // The counter is held by reference and must live as long as events can come. The caller names
    // E, since it cannot be deduced from a lambda.
    template <class E>
    void Count(int& count, std::function<bool(const E&)> isOurs) {
        RaceDispatcher().On<E>().Subscribe(listener, [&count, isOurs](const E& event) { count += isOurs(event); });
    }

private:
    void Xdotool(const std::string& action, const std::function<bool()>& hasArrived) {
        ASSERT_EQ(std::system(("xdotool search --name '^Tandor$' " + action).c_str()), 0);
        // The command may return before the client has read the event, so this waits for the
        // release to arrive and then runs a frame for the game to act on it.
        driver.WaitUntil(hasArrived, action);
        driver.Step();
    }

    // Being set is enough: an empty value also turns real input on.
    bool _realInput = std::getenv("TANDOR_REAL_INPUT") != nullptr;
};

TEST_F(WholeGame, FromTheLobbyThroughAWinAndALoss) {
    SignIn();
    int boosts = 0, cards = 0, pickups = 0;
    Count<sim::EventBotCoreBoosterChanged>(boosts, [](auto& e) { return e.bot.PlayerId == PLAYER && e.IsActive; });
    Count<sim::EventCardPlayed>(cards, [](auto& e) { return e.PlayerId == PLAYER; });
    Count<sim::EventCardEffectCreated>(pickups,
                                       [](auto& e) { return e.Target == PLAYER && e.CardEffectId == "pulse-pickup"; });
    GoToTheArena();

    for (const sim::PlayerSlot winner : {PLAYER, OPPONENT}) {
        // The handlers stay subscribed over both races, so the counts start again at 0 for each.
        boosts = cards = pickups = 0;
        PlayAndSkipTheIntro();
        Scenes::Find<SinglePlayerBaseSimulationManager>()->AIDriver()->DisableAI();
        Place(OPPONENT, 500, 2);

        Press(Key::D, "d");
        driver.Wait(0.3);
        EXPECT_EQ(LaneOf(PLAYER), 1);

        // Copied out, because the frame moves on while the player drives the last 4 units to the
        // pip in its lane.
        const sim::PulsePipData pip = *Frame().All<sim::PulsePipData>();
        Place(PLAYER, pip.position - 4, pip.lane);
        driver.WaitUntil([&] { return pickups == 1; }, "a pip", 3);

        Click("Boost");
        driver.WaitUntil([&] { return boosts == 1; }, "the boost", 1);

        const auto hand = driver.Find("Hand")->GetInChildren<CardsUICanvasManagerMobile>();
        for (const int place : {0, 1}) {
            // Each card is paid for from a fresh 9, so the first does not use up the energy for
            // the second. Place 0 is played by key and place 1 by click, which covers both ways.
            Racer(PLAYER).Pulses.CurrentValue = 9;
            driver.WaitUntil([&] { return hand->ActiveCards()[place]->CanPlay(); }, "a playable card");
            place == 0 ? Press(Key::Digit1, "1") : Click(hand->ActiveCards()[place]->GetObject());
            driver.Wait(0.3);
        }
        EXPECT_EQ(cards, 2);

        Racer(PLAYER).Pulses.CurrentValue = 9;
        FastForwardUntil([] { return CanUseFactionPower(Frame(), PLAYER); }, "the faction power");
        driver.Wait(1);
        Press(Key::Q, "q");
        driver.WaitUntil([] { return !CanUseFactionPower(Frame(), PLAYER); }, "the power to be used", 1);

        FinishRace(winner);
        Click("CONTINUE");
        WaitForMenu();
        // No game may be left over, or the wait at the next play would take the old one for the
        // new.
        EXPECT_FALSE(SimRunner::Default());
    }

    driver.WaitUntil([&] { return driver.CanTap(PLAY); }, "the arena's lobby");
    EXPECT_THAT(sandbox.Races(player.id),
                ElementsAre(Field(&SandboxRace::result, "won"), Field(&SandboxRace::result, "lost")));
    EXPECT_EQ(sandbox.CountRequests("joinRaceEndPoint"), 2);
    EXPECT_EQ(sandbox.CountRequests("submitRaceResult"), 2);
}

TEST_F(WholeGame, ARaceLeftByAKillIsClosedAtTheNextPlay) {
    SignIn();
    GoToTheArena();
    PlayAndSkipTheIntro();
    Kill();
    ASSERT_THAT(sandbox.Races(player.id), ElementsAre(Field(&SandboxRace::status, "in_progress")));

    Start();
    WaitForLobby();
    GoToTheArena();
    Click(PLAY);
    driver.WaitForText("You have an ongoing race. We are finalizing it...");
    driver.WaitUntil([&] { return sandbox.Races(player.id).front().status == "finished"; }, "the race to be closed");

    // Either outcome is accepted: the next race starts by itself, or the lobby lets the player
    // press Play again.
    driver.WaitUntil([&] { return SimRunner::Default() || driver.CanTap(PLAY); }, "a way to race again");
    if (!SimRunner::Default()) PlayAndSkipTheIntro();
    driver.WaitUntil([&] { return sandbox.Races(player.id).size() == 2; }, "the next race");
}

TEST_F(WholeGame, BothTracksShowAFightFromTheIntroToTheResults) {
    for (const auto& [track, name] : {std::pair(CITY_TRACK, "City"), {TEMPLE_TRACK, "Temple"}}) {
        const auto shoot = [&](const char* moment) { driver.Screenshot(Format("Race{0}_{1}", name, moment)); };
        EnterRace({.track = track,
                   .playerDeck = {"homer", "firewall", "shield", "warp-speed", "trojan"},
                   .opponentDeck = {"digidrake", "time-trap"}});
        FastForward(3);
        shoot("Intro");
        SkipIntro();
        FastForwardUntil([&] { return static_cast<bool>(driver.Find("Countdown")); }, "the first number");
        driver.Wait(0.3);
        shoot("Countdown");
        WaitForState(sim::EGameplayState::Match);
        FastForward(6);

        // The opponent is 402 - 385 = 17 ahead and one lane over when the cards are played.
        Place(PLAYER, 385, 1);
        Place(OPPONENT, 402, 2);
        PlayCard(PLAYER, "shield");
        driver.Wait(0.7);
        PlayCard(OPPONENT, "digidrake");
        PlayCard(PLAYER, "homer");
        driver.Wait(1.1);
        shoot("Fight");
        FastForward(4);
        EXPECT_LT(Racer(OPPONENT).HealthAttribute.currentHealth, Racer(OPPONENT).HealthAttribute.maxHealth);

        FinishRace(PLAYER);
        FastForwardUntil([&] { return driver.CanTap("CONTINUE"); }, "the results");
        FastForward(2);
        shoot("Results");
        driver.Tap("CONTINUE");
        WaitForMenu();
    }
}

}  // namespace
}  // namespace tandor::test
