#pragma once

#include <vector>

#include "platform/engine/objects/object.h"
#include "platform/engine/space/bezier_path.h"
#include "simulation/model/databases/track_databases.h"

namespace tandor {

/// A boost pad as it lies in a track's scene, from which the simulation's record of it is baked.
///
/// Its object faces to the left, across the road. The race itself reads only the records.
class SpeedBoostPad : public Component {
public:
    /// Becomes the record's `effectValue`.
    sim::Fixed effectValue = 1;
    Ref<Object> startPoint;
    Ref<Object> endPoint;
    /// A pad that starts nearer than this to the race line is in the middle lane.
    float laneOffsetDistance = 4;

    void SetSpeedBoostPad(sim::SpeedModifierPad& record) const;

    /// From a distance along the path to whole track units.
    int CalculateSimulationLogicPosition(float distance) const;
    std::uint8_t CalculateLane(Vec3 pointOnPath) const;
    void DebugBakedSpeedBoostPad(const sim::SpeedModifierPad& record) const;
};

/// The records of all pads of the loaded track, for the map that races are set up with.
std::vector<sim::SpeedModifierPad> BakeSpeedBoostPads();

}  // namespace tandor
