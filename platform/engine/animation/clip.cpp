/*
 * Fills a clip with functions to be run later: pose tracks that add to or multiply a bone's pose,
 * property steps, and markers kept sorted by time. The builder methods return the clip itself, so
 * that calls can be chained. Bones given by name are looked up only when FindIn is called with a
 * root.
 */
#include "platform/engine/animation/clip.h"

#include <algorithm>
#include <utility>

namespace tandor {
namespace {

// Depth first, and an inactive child is passed over with everything below it.
Object* FindActive(const Object& parent, const std::string& name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        if (!child.IsActiveSelf()) continue;
        if (Object* found = child.name == name ? &child : FindActive(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Ref<Object> Bone::FindIn(const Object& root) const {
    if (_name.empty()) return _object;
    Object* active = FindActive(root, _name);
    return active ? Ref<Object>(active) : root.Find(_name);
}

Clip& Clip::Move(Bone bone, Curve<Vec3> offset) {
    _poseTracks.push_back({std::move(bone), [offset](BonePose& pose, float time) { pose.offset += offset.At(time); }});
    return *this;
}

Clip& Clip::Turn(Bone bone, Curve<Vec3> degrees) {
    _poseTracks.push_back(
        {std::move(bone), [degrees](BonePose& pose, float time) { pose.degrees += degrees.At(time); }});
    return *this;
}

Clip& Clip::Scale(Bone bone, Curve<float> factor) {
    return Stretch(std::move(bone), [factor](float time) { return Vec3(factor.At(time)); });
}

Clip& Clip::Stretch(Bone bone, Curve<Vec3> factors) {
    _poseTracks.push_back({std::move(bone), [factors](BonePose& pose, float time) { pose.scale *= factors.At(time); }});
    return *this;
}

Clip& Clip::During(float fromSeconds, float toSeconds, Callback<float> step) {
    // The outer function makes a new step on every call, so each has a wasOver of its own. For a
    // span from 0.2 to 0.6, time 0.4 gives progress 0.5, the first time past 0.6 gives 1, and
    // later ones give nothing until time goes back before 0.6.
    _propertyTracks.push_back([=]() -> PropertyStep {
        return [=, wasOver = false](float seconds, float /*weight*/) mutable {
            const bool isOver = seconds >= toSeconds;
            if (std::exchange(wasOver, isOver) && isOver) return;
            if (seconds >= fromSeconds) step(isOver ? 1 : InverseLerp(fromSeconds, toSeconds, seconds));
        };
    });
    return *this;
}

Clip& Clip::At(float seconds, Callback<> marker) {
    // The upper bound puts a marker after those of the same time, so equal ones stay in the order
    // they were added.
    _markers.insert(std::ranges::upper_bound(_markers, seconds, {}, &Marker::seconds), {seconds, std::move(marker)});
    return *this;
}

Clip& Clip::Activate(const Animated& target, bool active, float seconds) {
    return At(seconds, {target.object, [object = target.object, active] { object->SetActive(active); }});
}

}  // namespace tandor
