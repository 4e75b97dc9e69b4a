#pragma once

#include <cstdint>

namespace tandor {

/// The pace of a change: In starts gently, Out ends gently, and Back and Elastic overshoot.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    Step,  ///< Holds the first value and jumps at the very end.
};

/// How far a change has come after a share of its time. It is exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float progress);

}  // namespace tandor
