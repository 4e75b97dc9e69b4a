/*
 * Draws a grid of rings and then the values over it as a filled and outlined polygon, both through
 * one helper that turns a reach for each spoke into points around the centre.
 */
#include "platform/engine/ui/widgets/radar_chart.h"

#include "platform/engine/ui/drawing/painter.h"

namespace tandor::ui {

Vec2 RadarChart::Spoke(std::size_t index, std::size_t count) {
    // Of four spokes, index 1 is the upward unit vector turned by -90 degrees, so it points right.
    return Affine::Turning(-360.0f * index / count)({0, 1});
}

void RadarChart::Paint(Painter& painter, Vec2 size) {
    constexpr int RINGS = 3;
    const Vec2 center = size / 2.0f;
    const float radius = std::min(center.x, center.y);
    const auto outline = [&](auto reachOf) {
        std::vector<Vec2> points;
        for (std::size_t i = 0; i < values.size(); ++i)
            points.push_back(center + Spoke(i, values.size()) * radius * reachOf(i));
        return points;
    };

    for (int ring = 1; ring <= RINGS; ++ring) {
        painter.DrawPath(outline([&](std::size_t) { return static_cast<float>(ring) / RINGS; }), {gridColor, 2}, true);
    }
    const std::vector<Vec2> plot = outline([&](std::size_t i) { return InverseLerp(0, maxValue, values[i]); });
    painter.DrawPolygon(center, plot, color.WithAlpha(color.a * 0.35f));
    painter.DrawPath(plot, {color, 3}, true);
}

}  // namespace tandor::ui
