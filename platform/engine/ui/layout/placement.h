#pragma once

#include <limits>
#include <optional>

#include "platform/engine/math.h"

namespace tandor::ui {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Room along the four edges: `16` all round, `{32, 16}` for the sides and then top and bottom, or all four.
struct Insets {
    float left, top, right, bottom;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float atLeft, float atTop, float atRight, float atBottom)
        : left(atLeft), top(atTop), right(atRight), bottom(atBottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(Rect rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }

    bool operator==(const Insets&) const = default;
};

/// `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// Where a box asks to be, in canvas units with y up. Any field may be changed at any time.
///
/// A side without a fixed length spans the anchors, or fits the content where the anchors meet. In a row, column or
/// grid the layout takes the place of the anchors.
struct Placement {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    /// The box's own point that sits at the anchors, and about which it turns and scales.
    Vec2 pivot = Anchor::Center;
    /// The anchored position: how far the box is moved from there.
    Vec2 position{0, 0};

    std::optional<float> width;
    std::optional<float> height;
    Insets margin;

    /// Bounds on the width that the content asks for.
    float minWidth = 0;
    float maxWidth = std::numeric_limits<float>::infinity();

    /// Its share of the room that is left along a row or column.
    float flex = 0;
    /// Across a row or column, in place of the layout's own setting.
    std::optional<Align> align;
    /// Placed by its anchors even in a layout, and not counted as its parent's content.
    bool floating = false;

    bool operator==(const Placement&) const = default;
};

}  // namespace tandor::ui
