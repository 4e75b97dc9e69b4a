#pragma once

#include <algorithm>
#include <cmath>

namespace tandor {

/// One exact step of a critically damped spring, so a slow frame cannot make it swing.
inline float SmoothDamp(float value, float target, float& velocity, float smoothSeconds, float seconds) {
    const float rate = 2 / std::max(smoothSeconds, 1e-4f);
    const float gap = value - target;
    const float drift = (velocity + rate * gap) * seconds;
    const float decay = std::exp(-rate * seconds);
    velocity = (velocity - rate * drift) * decay;
    return target + (gap + drift) * decay;
}

}  // namespace tandor
