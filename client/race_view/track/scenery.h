#pragma once

#include "client/race_view/track/track_description.h"

namespace tandor {

/// Adds all that stands around the road: the sky, the ground, the models and the towers.
void AddScenery(Object& parent, const TrackDescription& track);

}  // namespace tandor
