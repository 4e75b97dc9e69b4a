#pragma once

#include "platform/engine/objects/listed.h"

namespace tandor::gfx {

/// What is done to a picture once it is drawn.
struct PostProfile {
    /// How strongly bright, vivid colours bleed into their surroundings: 0 is not at all, 1 is plenty.
    float bloom = 0;
    /// The brightness, from 0 to 1, at which they start to.
    float bloomThreshold = 0.7f;
};

/// Applies a profile to the screen's 3D picture. The newest one counts, and the lowest quality ignores it.
class PostVolume : public Listed<PostVolume> {
public:
    PostProfile profile;
};

}  // namespace tandor::gfx
