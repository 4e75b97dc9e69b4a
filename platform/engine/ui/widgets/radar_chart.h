#pragma once

#include <vector>

#include "platform/engine/ui/widgets/graphic.h"

namespace tandor::ui {

/// Plots three or more values on spokes, clockwise from the top.
class RadarChart final : public Graphic {
public:
    std::vector<float> values;
    float maxValue = 1;
    Color gridColor = WHITE;

    /// Where a spoke points, one unit long.
    static Vec2 Spoke(std::size_t index, std::size_t count);

    void Paint(Painter& painter, Vec2 size) override;
};

}  // namespace tandor::ui
