#pragma once

#include <vector>

#include "platform/engine/objects/component.h"
#include "platform/engine/space/bezier_path.h"
#include "simulation/model/databases/track_databases.h"
#include "simulation/model/records/attributes.h"

namespace tandor {

/// The record of the map that races are set up with; all zero for a map that has none.
const sim::TrackDetailDatabase::TrackData& CurrentTrackDetails();

/// In world space.
void SetPose(Transform& transform, const Pose& pose);

/// The race scene's track service: where the race line and the lanes beside it lie in the world.
class RacePath : public Component {
public:
    /// In world units, on every shipped track.
    static constexpr float LANE_WIDTH = 8;

    /// The length of a lap in the simulation's track units.
    static constexpr float LAP_UNITS = 1000;

    explicit RacePath(BezierPath raceLine) : _trackPaths{std::move(raceLine)} {}

    const std::vector<BezierPath>& TrackPaths() const { return _trackPaths; }
    const BezierPath& RaceLine() const { return _trackPaths.front(); }
    float DistanceBetweenLanes() const { return _distanceBetweenLanes; }

    /// For each lane from the left, how many lane widths it lies to the right of the race line.
    const std::vector<int>& LaneDirection() const { return _laneDirections; }

    /// A lane that the track does not have counts as the nearest that it has.
    int DirectionOf(int lane) const;

    /// How far along the race line a racer or a projectile is.
    float DistanceOf(const sim::SimpleAttribute& position) const;

    /// The middle of a lane, looking along the track.
    Pose InLane(float distance, int lane) const;

    /// Where something lies that was put down at a fraction of the lap.
    Pose Placement(sim::Fixed normalizedPosition, int lane) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<int> _laneDirections;
    std::vector<BezierPath> _trackPaths;
    float _distanceBetweenLanes = LANE_WIDTH;
};

}  // namespace tandor
