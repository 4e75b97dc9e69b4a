#pragma once

#include <optional>
#include <random>
#include <vector>

#include "platform/engine/space/bezier_path.h"

namespace tandor {

/// Hands out free plots around a track for its scenery, the same ones on every machine. Heights play no part.
class Land {
public:
    explicit Land(const BezierPath& road);

    /// A number from the range's x to its y.
    float Draw(Vec2 range) { return Lerp(range.x, range.y, _generator() % 10000 / 10000.f); }

    /// Claims a round plot whose edge lies within a range of distances from the road. None when there is no room.
    std::optional<Vec3> FindPlot(Vec2 distances, float radius);
    void Claim(Vec3 centre, float radius) { _plots.push_back({{centre.x, centre.z}, radius}); }

private:
    struct Plot {
        Vec2 centre;
        float radius;
    };

    bool IsFree(const Plot& plot, float clearance) const;

    std::minstd_rand _generator;
    std::vector<Vec2> _road;
    std::vector<Plot> _plots;
};

}  // namespace tandor
