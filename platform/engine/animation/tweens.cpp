/*
 * Makes the usual tweens for objects and UI. Most hand a variable to `To`, which reads the start
 * when the delay is over and then writes absolute values. `Turn` and `Shake` bring steps of their
 * own, as one must count whole turns and the other must leave room for other movement.
 */
#include "platform/engine/animation/tweens.h"

#include <utility>

#include "platform/engine/animation/curve.h"
#include "platform/engine/ui/layout/box.h"

namespace tandor::tween {
namespace {

/// Seconds. The two never fall into step, so a shake does not look like a swing.
constexpr Vec2 SHAKE_PERIODS{0.083f, 0.107f};

}  // namespace

Tween Move(const Animated& animated, Vec3 position, float seconds) {
    if (!animated.target) return {};
    return To(animated.target, animated.object->transform.localPosition, position, seconds);
}

Tween Slide(const Animated& animated, Vec2 position, float seconds) {
    if (!animated.target) return {};
    return To(animated.target, ui::Box::Of(*animated.object).position, position, seconds);
}

Tween Scale(const Animated& animated, Vec3 scale, float seconds) {
    if (!animated.target) return {};
    return To(animated.target, animated.object->transform.localScale, scale, seconds);
}

Tween Turn(const Animated& animated, Vec3 degrees, float seconds) {
    return Tween(animated.target, seconds, [object = animated.object, degrees]() -> Tween::Step {
        // Scaling the angles rather than blending two rotations lets 720 degrees go round twice.
        return [object, degrees, start = object->transform.localRotation](float progress) {
            object->transform.localRotation = start * Euler(degrees * progress);
        };
    });
}

Tween Shake(const Animated& animated, float strength, float seconds) {
    const auto shake = [object = animated.object, strength, seconds, last = Vec3(0)](float progress) mutable {
        const float time = progress * seconds;
        const Vec3 offset =
            Vec3{Wave(time, SHAKE_PERIODS.x), Wave(time, SHAKE_PERIODS.y), 0} * strength * (1 - progress);
        // Only the difference from the last offset is added: offsets of 0.3 and then 0.1 move it
        // by 0.3 and then -0.2. At progress 1 the offset is 0, which takes back what was left.
        object->transform.localPosition += offset - std::exchange(last, offset);
    };
    // Progress is the clock of the waves, so an eased one would change their pace.
    return Value(animated.target, 0.0f, 1.0f, seconds, shake).SetEase(Ease::Linear);
}

}  // namespace tandor::tween
