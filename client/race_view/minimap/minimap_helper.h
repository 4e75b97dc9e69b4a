#pragma once

#include <cmath>

#include "platform/engine/math.h"

namespace tandor {

/// Places points on a circular map of a track.
class MinimapHelper {
public:
    static Vec3 GetPosition(Vec3 center, float radius, float angleDegrees) {
        const float radians = angleDegrees * PI / 180;
        return {center.x + std::cos(radians) * radius, center.y + std::sin(radians) * radius, 0};
    }

    /// In degrees: a lap runs clockwise from the top.
    static float GetBotAngle(float botNormalizedPoint) { return 90 - botNormalizedPoint * 360; }
};

}  // namespace tandor
