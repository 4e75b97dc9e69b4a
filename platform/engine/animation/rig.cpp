/*
 * Combines bone poses into stances and puts them on transforms. A stance holds differences from
 * rest, while the rig keeps the rest itself, along with what it last wrote, to notice changes made
 * by others. Each `Apply` takes a full stance and touches only the parts of a pose that differ
 * from the last one.
 */
#include "platform/engine/animation/rig.h"

#include <algorithm>

namespace tandor {
namespace {

/// Writes `change(rest)`, after taking as the rest whatever someone else has written since the last time.
template <class T, class Change>
void Rewrite(T& value, T& rest, T& written, Change change) {
    // With a rest of 2 and an offset of 1, 3 is written. If someone then sets 5, the next change
    // of pose takes 5 as the rest.
    if (value != written) rest = value;
    value = written = change(rest);
}

}  // namespace

BonePose& Stance::operator[](const Ref<Object>& bone) {
    const auto known = std::ranges::find(_entries, bone, &Entry::bone);
    // Listing another bone may move the entries, so use the reference before that.
    return known != _entries.end() ? known->pose : _entries.emplace_back(Entry{bone}).pose;
}

void Stance::Add(const Stance& other, float weight) {
    for (const auto& [bone, pose] : other._entries) {
        BonePose& sum = (*this)[bone];
        // Scale rests at 1, so only its distance from 1 is weighted: adding a scale of 3 at 0.25
        // to a bone at rest gives 1.5.
        sum = {sum.offset + pose.offset * weight, sum.degrees + pose.degrees * weight,
               sum.scale + (pose.scale - 1.0f) * weight};
    }
}

void Stance::Compose(const Stance& other) {
    for (const auto& [bone, pose] : other._entries) {
        BonePose& sum = (*this)[bone];
        sum = {sum.offset + pose.offset, sum.degrees + pose.degrees, sum.scale * pose.scale};
    }
}

void Rig::Apply(Stance stance) {
    for (const Stance::Entry& entry : stance.Entries()) {
        if (std::ranges::find(_joints, entry.bone, &Joint::bone) == _joints.end()) _joints.push_back({entry.bone});
    }
    // Has to come before the loop, since `Bend` dereferences the bone.
    std::erase_if(_joints, [](const Joint& joint) { return !joint.bone; });
    // A joint that the stance no longer lists gets a rest pose here, which takes it back to its
    // rest.
    for (Joint& joint : _joints) Bend(joint, stance[joint.bone]);
}

void Rig::Bend(Joint& joint, const BonePose& pose) {
    Transform& transform = joint.bone->transform;
    auto& [bone, last, rest, written] = joint;
    if (pose.offset != last.offset) {
        Rewrite(transform.localPosition, rest.position, written.position, [&](Vec3 at) { return at + pose.offset; });
    }
    if (pose.degrees != last.degrees) {
        Rewrite(transform.localRotation, rest.rotation, written.rotation,
                [&](Quat turn) { return turn * Euler(pose.degrees); });
    }
    if (pose.scale != last.scale) {
        Rewrite(transform.localScale, rest.scale, written.scale, [&](Vec3 size) { return size * pose.scale; });
    }
    last = pose;
}

}  // namespace tandor
