/*
 * Follows two kinds of game mode button through closed and open time windows. The setters take the
 * tournament flag and the window, ConfigureButton then applies them to the status layout, and the
 * countdown works on from there as time passes. The plain button follows its window by itself,
 * while the one with a loader leaves being pressable to whoever owns it.
 */
#include "client/lobby/game_modes/game_mode_button.h"

#include "client/app/time/time_service.h"
#include "client/kit/kit.h"
#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

/// A game mode's tile as the lobby lays one out: its status, and the countdown over it.
class GameModeButtons : public UiTest {
protected:
    template <class Button>
    Ref<Button> AddTile(const std::string& name) {
        Ref<Button> button;
        canvas.GetObject().AddChild(name, [&](Object& root) {
            const auto tile = ui::Edit(root).Size(600, 160);
            // The button and its status sit on the same root object. The button is kept in the
            // outer variable because it is made inside the callback and returned after it.
            button = root.Add<Button>();
            const auto status = root.Add<ArenaStatusLayout>();
            status->activeTournamentIcon = kit::Badge(tile, "TOURNAMENT RUNNING").GetObject();
            const auto locked = ui::AddBox(tile, "Locked");
            status->lockedLayout = locked.template With<MultiplayerWindowClosedTimer>();
            status->lockedLayout->timerText = kit::Text(locked, theme::Caption).Named("Countdown");
            button->arenaStatusLayout = status;
        });
        return button;
    }

    static bool Shows(const Ref<Object>& object) { return object->IsActiveSelf(); }
};

TEST_F(GameModeButtons, AClosedModeCountsDownAndOpensItsButtonWhenItsWindowOpens) {
    const auto button = AddTile<GameModeButton>("PvP");
    const auto& status = button->arenaStatusLayout;
    button->SetActiveTournament(true);
    // The time is an absolute one in seconds: now + 3 reads as 03s in the countdown. It is taken
    // right before ConfigureButton so that the text still shows the full three seconds.
    button->SetWindowTimer(false, TimeService::NowLong() + 3);
    button->ConfigureButton();
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(Shows(status->activeTournamentIcon)) << "A closed mode has no running tournament to show.";
    EXPECT_TRUE(Shows(status->lockedLayout->GetObject()));
    EXPECT_EQ(status->lockedLayout->timerText->ShownText(), "OPENS IN 00m : 03s");

    // Two of the three seconds have passed, so the button must still be closed. The next wait
    // brings the total to 3.5, past the opening, and no second ConfigureButton is needed for it.
    driver.Wait(2);
    EXPECT_FALSE(button->Interactable());
    driver.Wait(1.5);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(Shows(status->lockedLayout->GetObject()));

    // An open window has nothing to count down to, so the time given with it is 0.
    button->SetWindowTimer(true, 0);
    button->ConfigureButton();
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(Shows(status->activeTournamentIcon));
    button->SetActiveTournament(false);
    button->ConfigureButton();
    EXPECT_FALSE(Shows(status->activeTournamentIcon));
}

TEST_F(GameModeButtons, TheLoadingOnesOwnerDecidesWhenItCanBePressed) {
    const auto button = AddTile<GameModeButtonWithLoader>("PvP");
    const auto& status = button->arenaStatusLayout;
    button->SetActiveTournament(true);
    button->SetWindowTimer(true, 0);
    button->ConfigureButton();
    // The tournament is active and the window open, yet this kind of button does not show the icon
    // after ConfigureButton.
    EXPECT_FALSE(Shows(status->activeTournamentIcon));
    EXPECT_FALSE(Shows(status->lockedLayout->GetObject()));

    button->SetInteractable(false);
    button->SetWindowTimer(false, TimeService::NowLong() + 3);
    button->ConfigureButton();
    EXPECT_TRUE(Shows(status->lockedLayout->GetObject()));
    EXPECT_EQ(status->lockedLayout->timerText->ShownText(), "OPENS IN 00m : 03s");
    // The countdown goes away at its end as before, but the button stays as SetInteractable(false)
    // left it.
    driver.Wait(3.5);
    EXPECT_FALSE(Shows(status->lockedLayout->GetObject()));
    EXPECT_FALSE(button->Interactable());
}

}  // namespace
}  // namespace tandor::test
