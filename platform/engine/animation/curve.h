#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "platform/engine/animation/ease.h"
#include "platform/engine/math.h"

namespace tandor {

/// A value that depends on time: a constant, a list of keys, or a function.
///
///     Curve<float> pop{{0, 0}, {0.3f, 1, Ease::OutBack}};
///     Curve<float> flicker = [](float seconds) { return 0.8f + 0.2f * Wave(seconds, 0.1f); };
template <class T>
class Curve {
public:
    /// The ease is that of the way to this key from the one before.
    struct Key {
        Key(float at, T keyValue, Ease keyEase = Ease::InOutSine) : time(at), value(keyValue), ease(keyEase) {}

        float time;
        T value;
        Ease ease;
    };

    Curve(T constant) : Curve({Key(0, constant)}) {}

    /// At least one key, in order of time. The first and the last hold beyond the ends.
    Curve(std::initializer_list<Key> keys)
        : _sample([list = std::vector<Key>(keys)](float time) { return Between(list, time); }) {}

    template <std::invocable<float> Function>
    Curve(Function function) : _sample(std::move(function)) {}

    T At(float time) const { return _sample(time); }

private:
    static T Between(const std::vector<Key>& keys, float time) {
        const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return keys.at(0).value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
    }

    std::function<T(float)> _sample;
};

/// Swings between -1 and 1, starting upwards from 0.
inline float Wave(float seconds, float periodSeconds) {
    return std::sin(2 * PI * seconds / periodSeconds);
}

}  // namespace tandor
