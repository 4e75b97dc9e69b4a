/*
 * Builds, blends and reads rotation quaternions, taking degrees from callers and handing radians
 * to glm.
 */
#include "platform/engine/math.h"

#include <glm/gtc/quaternion.hpp>

namespace tandor {

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine of the pitch just past 1, where asin gives no number, hence the
    // clamp.
    return {Degrees(std::asin(std::clamp(-m[2].y, -1.0f, 1.0f))), Degrees(std::atan2(m[2].x, m[2].z)),
            Degrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float TINY = 1e-6f;
    if (glm::length(forward) < TINY) return NO_ROTATION;

    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // With `up` along z the cross product vanishes, so another axis steps in: looking straight up,
    // z.z is 0 and x becomes UP cross FORWARD, which is RIGHT.
    if (glm::length(x) < TINY) x = glm::cross(z, std::abs(z.z) < 0.9f ? FORWARD : UP);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}

}  // namespace tandor
