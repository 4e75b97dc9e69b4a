#include "client/kit/kit.h"
#include "client/lobby/spectator/debug_spectate_ui_controller.h"

namespace tandor {

void BuildLayout(DebugSpectateUIController& debug) {
    debug.GetObject().Add<ui::Canvas>(1);
    const auto area = ui::AddBox(debug, "SafeArea").InSafeArea();
    const auto panel =
        kit::Panel(area, theme::Glass).Named("DebugSpectate").At(Anchor::TopLeft, {24, -24}).Width(640).Pad(24);
    debug.panel = panel.GetObject();

    const auto title = kit::Row(panel);
    kit::Text(title, "DEBUG: SPECTATE A ROOM", theme::Subheading.In(theme::Violet)).Flex();
    debug.photonAppIdText = kit::Text(title, theme::Small.Right()).Named("AppId");
    debug.environmentDropdown = kit::Dropdown(panel).Named("Environment");

    const auto fields = kit::Row(panel);
    debug.RoomInputField = kit::TextField(fields, "Room").Named("Room").Flex();
    debug.RegionInputField = kit::TextField(fields, "Region").Named("Region").Width(200);

    const auto buttons = kit::ButtonRow(panel);
    debug.SpectateDebugButton = kit::PrimaryButton(buttons, "WATCH");
    debug.DisconnectButton = kit::SecondaryButton(buttons, "LEAVE");
}

}  // namespace tandor
