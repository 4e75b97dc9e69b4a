/*
 * Builds the welcome dialog: three tips side by side above two buttons. One button just closes the
 * screen, and the other goes on to the rules.
 */
#include "client/kit/kit.h"
#include "client/lobby/how_to_play/ftue_screen.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {
namespace {

void AddTip(ui::Parent row, const char* icon, Color color, const char* title, const char* text) {
    const auto tip = kit::Panel(row, theme::Sunken).Gap(12);
    kit::Icon(tip, icon, 112, color);
    kit::Text(tip, title, theme::Heading.In(color).Centered());
    // Aligned to the top, so that tips with texts of different lengths still start at the same
    // height.
    kit::Text(tip, text, theme::Body.Sized(28).Centered().Top());
}

}  // namespace

void BuildLayout(FTUEScreen& screen) {
    const auto intro = kit::Dialog(screen, "WELCOME TO TANDOR", 1360);
    // FTUEScreen::Initialize activates this object, so it must be set before that runs.
    screen.introScreen = intro.GetObject();

    const auto tips = kit::Row(intro, 24).Even();
    AddTip(tips, "swap-horizontal", theme::Cyan, "STEER", "Tap left or right to change lanes.");
    AddTip(tips, "flash", theme::Amber, "CHARGE", "Drive through pips to gain energy.");
    AddTip(tips, "cards", theme::Pink, "STRIKE", "Spend it on cards, and cross the line first.");

    const auto buttons = kit::ButtonRow(intro);
    // The welcome closes first, so that it does not stay open beneath the rules. After that the
    // handler no longer uses the screen.
    kit::SecondaryButton<BasicButton>(buttons, "HOW TO PLAY").OnClick(screen, [&screen] {
        screen.CloseScreen();
        TandorScreenManager::Open<HowToPlayScreen>(HowToPlayScreenContext{HowToPlaySection::Base});
    });
    kit::PrimaryButton<BasicButton>(buttons, "LET'S RACE").OnClick(screen, &FTUEScreen::CloseScreen);
}

}  // namespace tandor
