#pragma once

#include "client/content/balancing/shipped_tracks.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// Everything that a race on this track is run and shown with.
void BuildRaceScene(Object& scene, const ShippedTrack& track);

/// Offers each track's scene to the content system, under the name that its map gives.
void RegisterRaceScenes();

}  // namespace tandor
