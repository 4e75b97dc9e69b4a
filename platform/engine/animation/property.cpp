/*
 * Finds the variable behind an alpha or a colour once, when the property is made, and ties it to
 * the target's life.
 */
#include "platform/engine/animation/property.h"

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor {

Property<float> AlphaOf(const Animated& animated) {
    // An empty property has no target, so a tween made from it is never live and never calls the
    // missing getter.
    if (!animated.target) return {};
    if (const auto graphic = animated.component.As<ui::Graphic>()) return PropertyOf(animated.target, graphic->alpha);
    return PropertyOf(animated.target, animated.object->GetOrAdd<ui::Group>()->alpha);
}

Property<Color> ColorOf(const Animated& animated) {
    if (!animated.target) return {};
    const auto graphic = animated.component.As<ui::Graphic>();
    return PropertyOf(animated.target, (graphic ? graphic : animated.object->Get<ui::Graphic>())->color);
}

}  // namespace tandor
