/*
 * Turns a share of elapsed time into a share of change, one formula for each ease. Eased settles
 * both ends before it picks a formula, so the formulas need to hold only strictly between 0 and 1.
 */
#include "platform/engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace tandor {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;

/// Overshoots by a tenth.
float InBack(float t) {
    // With this pull the curve dips to about -0.1 near t = 0.42 before it rises to 1.
    constexpr float PULL = 1.70158f;
    return t * t * ((PULL + 1) * t - PULL);
}

float OutElastic(float t) {
    constexpr float PERIOD = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * HALF_TURN * t / PERIOD);
}

/// A fall and three bounces, each half as long as the last.
float OutBounce(float t) {
    const float x = t * 2.75f;
    // Neighbouring arcs meet at 1: at x = 1 the second gives 1 - 0.25 + 0.25. Halfway, t = 0.5
    // gives x = 1.375 and a value of about 0.77.
    const auto arc = [x](float middle, float height) { return 1 - height + (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    // Step reaches 1 only here, and OutElastic would otherwise end at about 1.0005.
    if (progress >= 1) return 1;

    const float t = progress;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < left ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(HALF_TURN * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace tandor
