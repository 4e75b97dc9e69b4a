#pragma once

#include <optional>

#include "platform/engine/math.h"

namespace tandor::ui {

/// A corner radius that makes a pill of a rectangle and a circle of a square.
inline constexpr float ROUND = 10'000;

enum class Axis { Horizontal, Vertical };

/// A band along the edge of a shape or a letter.
struct Stroke {
    Color color = CLEAR;
    float width = 0;
};

/// The look of a rounded rectangle.
struct ShapeStyle {
    Color color = WHITE;
    float radius = 0;
    Stroke border;  ///< Inside the edge.
    Stroke glow;    ///< Outside it, fading away.
    /// The colour at the bottom, or at the right, of a gradient that starts with `color`.
    std::optional<Color> shade;
    Axis shadeAxis = Axis::Vertical;
};

/// Effects on whatever is drawn.
struct Material {
    float grey = 0;         ///< From 0, full colour, to 1, dim and colourless.
    float dissolve = 0;     ///< From 0, whole, to 1, crumbled away.
    bool additive = false;  ///< Adds its light to what lies behind.

    /// The stronger of each effect.
    Material With(const Material& other) const {
        return {std::max(grey, other.grey), std::max(dissolve, other.dissolve), additive || other.additive};
    }

    bool operator==(const Material&) const = default;
};

/// Where a partly filled widget starts. `Clockwise` sweeps from twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

}  // namespace tandor::ui
