/*
 * Finds plots by drawing random spots near sampled road points and rejecting those that touch the
 * road's clearance or a claimed plot. The generator starts from its default seed and is shared by
 * Draw and FindPlot, so adding, removing or reordering calls changes the plots that follow.
 */
#include "client/race_view/track/land.h"

#include <algorithm>

namespace tandor {
namespace {

constexpr float ROAD_SAMPLE_SPACING = 25;
constexpr int TRIES = 30;

}  // namespace

Land::Land(const BezierPath& road) {
    for (const Pose& pose : road.Poses(0, road.Length(), ROAD_SAMPLE_SPACING)) {
        _road.emplace_back(pose.position.x, pose.position.z);
    }
}

std::optional<Vec3> Land::FindPlot(Vec2 distances, float radius) {
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        const Vec2 origin = _road[_generator() % _road.size()];
        const float angle = Draw({0, 2 * PI});
        // For distances of 10 to 40 and a radius of 5, the centre lies 15 to 45 from the sample.
        const float reach = Draw(distances) + radius;
        const Plot plot{origin + Vec2(std::cos(angle), std::sin(angle)) * reach, radius};
        // A spot far enough from its own sample can still be too near another stretch of road.
        if (!IsFree(plot, distances.x)) continue;

        _plots.push_back(plot);
        return Vec3(plot.centre.x, 0, plot.centre.y);
    }
    return std::nullopt;
}

bool Land::IsFree(const Plot& plot, float clearance) const {
    const auto isWithin = [&](Vec2 point, float margin) {
        const float x = point.x - plot.centre.x, y = point.y - plot.centre.y, reach = plot.radius + margin;
        return x * x + y * y < reach * reach;
    };
    // Plots of radius 5 and 3 need their centres at least 8 apart; exactly 8 is allowed.
    return std::ranges::none_of(_road, [&](Vec2 point) { return isWithin(point, clearance); }) &&
           std::ranges::none_of(_plots, [&](const Plot& other) { return isWithin(other.centre, other.radius); });
}

}  // namespace tandor
