#include "client/devtools/console/safe_area_fitter.h"

#include "platform/engine/ui/stage.h"
#include "platform/engine/window/window.h"

namespace tandor {

SafeAreaFitter::Area SafeAreaFitter::ScreenSafeArea() {
    const SafeInsets insets = Window::SafeArea();
    const auto width = static_cast<float>(Window::Width()), height = static_cast<float>(Window::Height());
    return {static_cast<float>(insets.left), static_cast<float>(insets.bottom),
            width - static_cast<float>(insets.left + insets.right),
            height - static_cast<float>(insets.top + insets.bottom)};
}

void SafeAreaFitter::Apply(Area area, Vec2 screen) {
    if (area == _lastArea || !panel || screen.x <= 0 || screen.y <= 0) return;
    _lastArea = area;

    if (changeType == ChangeType::Position) {
        panel->anchorMin = {area.x / screen.x, area.y / screen.y};
        panel->anchorMax = {(area.x + area.width) / screen.x, (area.y + area.height) / screen.y};
        return;
    }
    // Each change adds to the size again, as the panel was laid out for an area with no inset. The area runs up from
    // the bottom, so the inset at the top lies above it and the one at the bottom below.
    const Vec2 reference = ui::Stage::REFERENCE_SIZE;
    const Vec2 size = panel->Size();
    switch (anchor) {
        case SafeAnchor::Top:
            panel->height = reference.y * ((screen.y - (area.y + area.height)) / screen.y) + size.y;
            break;
        case SafeAnchor::Bot: panel->height = reference.y * (area.y / screen.y) + size.y; break;
        case SafeAnchor::Left: panel->width = reference.x * (area.x / screen.x) + size.x; break;
        case SafeAnchor::Right:
            panel->width = reference.x * ((screen.x - (area.x + area.width)) / screen.x) + size.x;
            break;
    }
}

}  // namespace tandor
