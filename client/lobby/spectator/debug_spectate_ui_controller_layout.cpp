/*
 * Builds the tester's panel and moves it between its menu and race positions. The dropdown, the
 * input row and the watch button are listed in menuControls, which PlaceDebugPanel hides in a race
 * and brings back in the menu. A new control that only the menu needs has to join that list, or it
 * will stay visible while racing.
 */
#include "client/kit/kit.h"
#include "client/lobby/spectator/debug_spectate_ui_controller.h"

namespace tandor {

void BuildLayout(DebugSpectateUIController& debug) {
    // This order puts the panel above the landing screen's canvas at 0 and below the loading
    // screen's at 4.
    debug.GetObject().Add<ui::Canvas>(1);
    const auto area = ui::AddBox(debug, "SafeArea").InSafeArea();
    const auto panel = kit::Panel(area, theme::Glass).Named("DebugSpectate").Width(640).Pad(24);
    debug.panel = panel;

    const auto title = kit::Row(panel);
    kit::Text(title, "DEBUG: SPECTATE A ROOM", theme::Subheading.In(theme::Violet)).Flex();
    debug.photonAppIdText = kit::Text(title, theme::Small.Right()).Named("AppId");
    debug.environmentDropdown = kit::Dropdown(panel).Named("Environment");
    debug.menuControls.push_back(debug.environmentDropdown->GetObject());

    const auto fields = kit::Row(panel);
    // Listing the row is enough to hide both of its input fields.
    debug.menuControls.push_back(fields.GetObject());
    debug.RoomInputField = kit::TextField(fields, "Room").Named("Room").Flex();
    debug.RegionInputField = kit::TextField(fields, "Region").Named("Region").Width(200);

    const auto buttons = kit::ButtonRow(panel);
    debug.SpectateDebugButton = kit::PrimaryButton(buttons, "WATCH");
    debug.menuControls.push_back(debug.SpectateDebugButton->GetObject());
    debug.DisconnectButton = kit::SecondaryButton(buttons, "LEAVE");
    // This comes last because it uses the panel and the complete list of menu controls.
    PlaceDebugPanel(debug, false);
}

void PlaceDebugPanel(DebugSpectateUIController& debug, bool racing) {
    // In a race the top left holds the racers' health, and the gear below it.
    ui::Node<ui::Shape>(debug.panel).At(Anchor::TopLeft, {24, racing ? -340.0f : -24.0f});
    for (const Ref<Object>& control : debug.menuControls) control->SetActive(!racing);
}

}  // namespace tandor
