#pragma once

#include <vector>

#include "platform/engine/animation/clip.h"

namespace tandor {

/// The poses of some bones. A bone that is not listed is at rest.
class Stance {
public:
    struct Entry {
        Ref<Object> bone;
        BonePose pose;
    };

    /// Lists the bone if it is new.
    BonePose& operator[](const Ref<Object>& bone);
    const std::vector<Entry>& Entries() const { return _entries; }

    /// Adds a share of another stance's way from rest.
    void Add(const Stance& other, float weight = 1);

    /// This stance on top of another.
    void Compose(const Stance& other);

private:
    std::vector<Entry> _entries;
};

/// Puts stances on objects, and remembers where each rests. What others write to a bone becomes its new rest.
class Rig {
public:
    void Apply(Stance stance);

private:
    struct Placement {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
    };

    struct Joint {
        Ref<Object> bone;
        BonePose pose;
        Placement rest;
        Placement written;
    };

    static void Bend(Joint& joint, const BonePose& pose);

    std::vector<Joint> _joints;
};

}  // namespace tandor
