#pragma once

#include <functional>
#include <type_traits>

#include "platform/engine/objects/object.h"

namespace tandor {

/// What is animated: an object, one of its components, or a reference to either. Nothing happens to one that is gone.
struct Animated {
    Animated(Object& self) : target(self), object(self) {}
    Animated(Component& self) : target(self), object(self.GetObject()), component(self) {}

    template <class T>
    Animated(const Ref<T>& reference) {
        if (reference) *this = Animated(*reference);
    }

    Ref<const Tracked> target;
    Ref<Object> object;
    Ref<Component> component;
};

/// A value that tweens and clips can change: a float, a vector or a colour. It is left alone once its target is gone.
template <class T>
struct Property {
    Ref<const Tracked> target;
    std::function<T()> get;
    std::function<void(T)> set;
};

/// A variable that lives as long as its owner, such as `PropertyOf(card, card->material.dissolve)`.
template <class T>
Property<T> PropertyOf(const Ref<const Tracked>& owner, T& variable) {
    return {owner, [&variable] { return variable; }, [&variable](T value) { variable = value; }};
}

/// That of a graphic; for anything else, that of its object's UI group, which is added if there is none.
Property<float> AlphaOf(const Animated& animated);

/// That of a graphic, or of the first graphic on the object. Throws if there is none.
Property<Color> ColorOf(const Animated& animated);

}  // namespace tandor
