#pragma once

#include <type_traits>

#include "platform/engine/animation/property.h"
#include "platform/engine/animation/tween.h"

/// Each of these starts from where its target stands when the tween's delay is over.
namespace tandor::tween {

template <class T>
Tween To(Property<T> property, std::type_identity_t<T> end, float seconds) {
    return Tween(property.target, seconds, [property, end]() -> Tween::Step {
        return [set = property.set, start = property.get(), end](float progress) {
            set(progress == 1 ? end : LerpUnclamped(start, end, progress));
        };
    });
}

/// A variable that lives as long as its owner: `tween::To(bar, bar->fillAmount, 1, 0.5f)`.
template <class T>
Tween To(const Ref<const Tracked>& owner, T& variable, std::type_identity_t<T> end, float seconds) {
    return To(PropertyOf(owner, variable), end, seconds);
}

/// Hands each value on the way to `show`, for as long as the owner lives.
template <class T, class Show>
Tween Value(const Ref<const Tracked>& owner, T start, std::type_identity_t<T> end, float seconds, Show show) {
    static_assert(!std::is_integral_v<T>, "Tween a float, and round it.");
    return To(Property<T>{owner, [start] { return start; }, std::move(show)}, end, seconds);
}

/// To a local position.
Tween Move(const Animated& animated, Vec3 position, float seconds);
/// To an anchored position of its UI box.
Tween Slide(const Animated& animated, Vec2 position, float seconds);

Tween Scale(const Animated& animated, Vec3 scale, float seconds);
inline Tween Scale(const Animated& animated, float scale, float seconds) {
    return Scale(animated, Vec3(scale), seconds);
}

/// By so many degrees about its own axes, which may be more than a turn. UI turns anticlockwise about z.
Tween Turn(const Animated& animated, Vec3 degrees, float seconds);

inline Tween Fade(const Animated& animated, float alpha, float seconds) {
    return To(AlphaOf(animated), alpha, seconds);
}

inline Tween Tint(const Animated& animated, Color color, float seconds) {
    return To(ColorOf(animated), color, seconds);
}

/// Trembles along x and y by up to `strength` units, less and less. Shakes and other movement add up, and it ends
/// with no offset unless it is killed.
Tween Shake(const Animated& animated, float strength, float seconds);

}  // namespace tandor::tween
