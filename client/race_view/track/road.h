#pragma once

#include <string_view>

#include "client/race_view/track/track_description.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {

/// Adds the road and its rails, and gives the renderer that has the lane lines.
Ref<gfx::MeshRenderer> AddRoad(Object& parent, const TrackDescription& track);

/// Adds the boost pads, each named after the track and its start.
void AddPads(Object& parent, const TrackDescription& track, std::string_view trackId);

}  // namespace tandor
