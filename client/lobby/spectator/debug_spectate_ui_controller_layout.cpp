#include "client/kit/kit.h"
#include "client/lobby/spectator/debug_spectate_ui_controller.h"

namespace tandor {

void BuildLayout(DebugSpectateUIController& debug) {
    debug.GetObject().Add<ui::Canvas>(3);
    const auto area = ui::AddBox(debug, "SafeArea").InSafeArea();
    const auto panel =
        kit::Panel(area, theme::Glass).Named("DebugSpectate").At(Anchor::TopLeft, {24, -24}).Width(520).Pad(24);
    debug.panel = panel.GetObject();

    kit::Text(panel, "DEBUG: SPECTATE A ROOM", theme::Subheading.In(theme::Violet));
    debug.environmentDropdown = kit::Dropdown(panel).Named("Environment");
    debug.photonAppIdText = kit::Text(panel, theme::Small).Named("AppId");
    debug.RoomInputField = kit::TextField(panel, "Room").Named("Room");
    debug.RegionInputField = kit::TextField(panel, "Region").Named("Region");

    const auto buttons = kit::ButtonRow(panel);
    debug.SpectateDebugButton = kit::PrimaryButton(buttons, "WATCH");
    debug.DisconnectButton = kit::SecondaryButton(buttons, "LEAVE");
}

}  // namespace tandor
