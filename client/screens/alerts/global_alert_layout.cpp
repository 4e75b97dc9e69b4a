/*
 * Builds the alert banner on a canvas of its own, and connects the banner to its controller. Two
 * plain boxes mark where the banner rests when shown and when hidden, and GlobalAlert blends
 * between their anchors.
 */
#include "client/kit/kit.h"
#include "client/screens/alerts/global_alert.h"
#include "client/screens/alerts/global_alert_controller.h"

namespace tandor {

void BuildLayout(GlobalAlertController& controller) {
    constexpr int ABOVE_EVERY_SCREEN = 30'000;
    controller.GetObject().Add<ui::Canvas>(ABOVE_EVERY_SCREEN);

    // The area covers the whole safe part of the screen, so it must let the pointer through to
    // what lies below.
    const auto area = ui::AddBox(controller, "SafeArea").InSafeArea().PassThrough();
    const auto alert = area.GetObject().Add<GlobalAlert>();
    // Height 1 is the top edge of the area, so 0.97 lies just inside it and 1.1 beyond it.
    alert->shownRect = ui::AddBox(area, "Shown").At({0.5f, 0.97f});
    alert->hideRect = ui::AddBox(area, "Hidden").At({0.5f, 1.1f});
    // Replaces the component's default of 5 seconds.
    alert->animDuration = 0.3f;

    const auto banner =
        kit::Panel(area, theme::Glowing(theme::Amber)).Tint(theme::Panel).Named("Alert").At(ui::Anchor::Top);
    banner.AsRow(24).Pad({40, 24}).MinWidth(560).MaxWidth(1440).Justify(ui::Align::Center);
    kit::Icon(banner, "alert", 56, theme::Amber);
    alert->alertText = kit::Text(banner, theme::Strong.Wrapped()).Named("AlertText");
    alert->alertRect = banner.GetBox();
    alert->canvasGroup = banner.With<ui::Group>();
    controller.globalAlert = alert;
}

}  // namespace tandor
