#pragma once

#include "platform/engine/math.h"

namespace tandor {

/// A place and a heading in space.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation = NO_ROTATION;

    /// Where a point given in the pose's own axes lies.
    Vec3 operator*(Vec3 local) const { return position + rotation * local; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
};

}  // namespace tandor
