#pragma once

#include "client/content/balancing/shipped_tracks.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// Everything that a race on this track is run and shown with. The developers' tools come after it, from whoever
/// builds the scene.
void BuildRaceScene(Object& scene, const ShippedTrack& track);

/// Offers each track's scene to the content system, under the name that its map gives. `addTools` adds the
/// developers' tools to each, last.
void RegisterRaceScenes(const Template& addTools);

}  // namespace tandor
