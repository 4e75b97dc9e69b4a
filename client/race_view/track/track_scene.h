#pragma once

#include "platform/engine/objects/object.h"
#include "platform/engine/render/material/material.h"
#include "platform/engine/render/scene/camera.h"

namespace tandor {

struct ShippedTrack;

/// Adds a track to a race scene: its `RacePath`, road, pads, scenery, scene effects and intro. Gives the material of
/// its fog, for the `VFXManager`.
gfx::Material AddTrack(Object& scene, const ShippedTrack& track);

/// Gives an object a camera that sees as far as a track's horizon, and ears.
Ref<gfx::Camera> AddTrackCamera(Object& object);

}  // namespace tandor
