#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/animation/curve.h"
#include "platform/engine/animation/property.h"

namespace tandor {

/// What a clip moves: an object, or the name of one below the animator. A name that is not there is passed over.
class Bone {
public:
    Bone(const char* name) : _name(name) {}
    Bone(std::string name) : _name(std::move(name)) {}

    template <class Target>
        requires std::constructible_from<Animated, Target>
    Bone(Target&& target) : _object(Animated(target).object) {}

    /// Prefers an active object, since a model may carry spare parts under the same names.
    Ref<Object> FindIn(const Object& root) const;

private:
    std::string _name;
    Ref<Object> _object;
};

/// How a bone differs from its rest.
struct BonePose {
    Vec3 offset{0};
    Vec3 degrees{0};
    Vec3 scale{1};

    bool operator==(const BonePose&) const = default;
};

/// Tracks and markers over a stretch of time, in seconds from its start.
class Clip {
public:
    // These four are relative to the bone's rest, to which it returns in a clip that leaves it out. They add up.
    Clip& Move(Bone bone, Curve<Vec3> offset);
    Clip& Turn(Bone bone, Curve<Vec3> degrees);
    Clip& Scale(Bone bone, Curve<float> factor);
    Clip& Stretch(Bone bone, Curve<Vec3> factors);

    /// A property keeps the last value that a clip gave it.
    template <class T>
    Clip& Set(Property<T> property, std::type_identity_t<Curve<T>> curve) {
        _propertyTracks.push_back([property, curve]() -> PropertyStep {
            if (!property.target) return {};
            return [property, curve, from = property.get()](float seconds, float weight) {
                const T value = curve.At(seconds);
                if (property.target) property.set(weight < 1 ? Lerp(from, value, weight) : value);
            };
        });
        return *this;
    }

    Clip& Fade(const Animated& target, Curve<float> alpha) { return Set(AlphaOf(target), std::move(alpha)); }
    Clip& Tint(const Animated& target, Curve<Color> color) { return Set(ColorOf(target), std::move(color)); }

    /// Calls back on every frame of a span, and once at its end, with the progress from 0 to 1.
    Clip& During(float fromSeconds, float toSeconds, Callback<float> step);

    // Markers are passed in order of time, on every round of a loop, and not when the clip is cut short before them.
    Clip& At(float seconds, Callback<> marker);
    Clip& OnEnd(Callback<> marker) { return At(INFINITY, std::move(marker)); }
    Clip& Show(const Animated& target, float seconds = 0) { return Activate(target, true, seconds); }
    Clip& Hide(const Animated& target, float seconds = 0) { return Activate(target, false, seconds); }

private:
    friend class Playback;

    /// Writes a property, blended by `weight` from the value that it had when the clip started.
    using PropertyStep = std::function<void(float seconds, float weight)>;

    struct PoseTrack {
        Bone bone;
        std::function<void(BonePose&, float seconds)> apply;
    };

    struct Marker {
        float seconds;
        Callback<> call;
    };

    Clip& Activate(const Animated& target, bool active, float seconds);

    std::vector<PoseTrack> _poseTracks;
    std::vector<std::function<PropertyStep()>> _propertyTracks;
    std::vector<Marker> _markers;
};

}  // namespace tandor
