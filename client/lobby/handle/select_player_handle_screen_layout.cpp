/*
 * Lays out the screen where a player picks a handle, with a picture on one side and a panel on the
 * other. The screen receives the label, the spinner and both buttons, which its requests switch on
 * and off.
 */
#include "client/kit/kit.h"
#include "client/lobby/handle/select_player_handle_screen.h"

namespace tandor {

void BuildLayout(SelectPlayerHandleScreen& screen) {
    constexpr float PANEL_WIDTH = 840;
    constexpr float PANEL_MARGIN = 72;

    kit::Backdrop(screen);
    // The inset of 840 + 72 = 912 leaves the panel's width and margin free.
    kit::Picture(screen, ui::Sprite::Load("art/ui/login/champion.svg")).Fill({0, 96, PANEL_WIDTH + PANEL_MARGIN, 24});
    kit::Logo(kit::Bar(screen));

    const auto safeArea = ui::AddBox(screen, "SafeArea").InSafeArea();
    const auto panel =
        kit::Panel(safeArea, theme::Glass).Width(PANEL_WIDTH).At(ui::Anchor::Right, {-PANEL_MARGIN, -32});
    panel.Pad(theme::Margin).Gap(theme::LargeGap);
    kit::Text(panel, "CHOOSE YOUR HANDLE", theme::Title.Centered());
    kit::Text(panel, "This is the name that your rivals will see, on the track and on the leaderboards.",
              theme::Body.In(theme::Muted).Centered());

    // The label and the spinner share this plate, and ShowLoading shows one at a time. The fixed
    // height keeps the panel from changing size between them.
    const auto plate = kit::Surface(panel, theme::Accented(theme::Violet)).Height(168);
    screen.playerHandleText =
        kit::Text(plate, theme::Display.Sized(72).Centered()).Named("Handle").Fill({theme::LargeGap, 0});
    screen.loadingIndicator = kit::Spinner(plate).GetObject();

    const auto buttons = kit::ButtonRow(panel);
    screen.updatePlayerHandleButton = kit::SecondaryButton(buttons, "ANOTHER", "refresh")
                                          .OnClick(screen, &SelectPlayerHandleScreen::RefreshPlayerHandle);
    screen.acceptPlayerHandle =
        kit::PrimaryButton(buttons, "ACCEPT").OnClick(screen, &SelectPlayerHandleScreen::AcceptHandle);
}

}  // namespace tandor
