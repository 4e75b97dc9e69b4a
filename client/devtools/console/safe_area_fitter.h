#pragma once

#include "platform/engine/ui/layout/box.h"
#include "platform/engine/window/window.h"

namespace tandor {

/// Keeps a console panel inside the screen's safe area: by moving its anchors onto it, or by growing it by one edge's
/// inset, measured against the size that the canvas is laid out for.
class SafeAreaFitter : public Component {
public:
    enum class ChangeType { Position = 0, Size = 1 };
    enum class SafeAnchor { Top = 0, Bot = 1, Left = 2, Right = 3 };

    /// A safe area in pixels, from the bottom left.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Area&) const = default;
    };

    ChangeType changeType = ChangeType::Position;
    SafeAnchor anchor = SafeAnchor::Top;
    Ref<ui::Box> panel;

    /// Applies the area unless it is the one applied last.
    void Apply(Area area, Vec2 screen);
    static Area ScreenSafeArea();

protected:
    void OnCreate() override { Apply(ScreenSafeArea(), Window::Size()); }
    void OnUpdate() override { Apply(ScreenSafeArea(), Window::Size()); }

private:
    Area _lastArea;
};

}  // namespace tandor
