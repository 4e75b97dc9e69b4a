/*
 * Converts lane numbers and progress along a lap into world poses on the race line. The lane
 * offsets are filled in by OnStart from the current map's record.
 */
#include "client/race_view/track/race_path.h"

#include <algorithm>
#include <cmath>

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "platform/base/log.h"
#include "platform/engine/objects/transform.h"

namespace tandor {

const sim::TrackDetailDatabase::TrackData& CurrentTrackDetails() {
    const auto balancing = ServiceLocator::Get<BalancingManager>();
    return balancing->GetTrackDetailDatabase()->GetTrackDetails(balancing->Config().Map.Id);
}

void SetPose(Transform& transform, const Pose& pose) {
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
}

int RacePath::DirectionOf(int lane) const {
    // Until OnStart has run, every lane counts as the race line itself.
    if (_laneDirections.empty()) return 0;
    return _laneDirections[std::clamp<std::ptrdiff_t>(lane, 0, std::ssize(_laneDirections) - 1)];
}

float RacePath::DistanceOf(const sim::SimpleAttribute& position) const {
    return RaceLine().Length() * (position.CurrentValue / position.MaxValue).AsFloat();
}

Pose RacePath::InLane(float distance, int lane) const {
    // The offset is applied in the pose's own frame, so it stays square to the track in bends.
    // With 3 lanes, lane 0 lies 8 units to the left.
    return RaceLine().PoseAt(distance) * Pose{RIGHT * (DirectionOf(lane) * _distanceBetweenLanes)};
}

Pose RacePath::Placement(sim::Fixed normalizedPosition, int lane) const {
    // The length is cut to whole units here, unlike in DistanceOf: half of 1234.7 gives 617.
    return InLane(normalizedPosition.AsFloat() * std::trunc(RaceLine().Length()), lane);
}

void RacePath::OnCreate() {
    ServiceLocator::Replace(*this);
    Log::Info("Path Size: {0}", RaceLine().Length());
}

// With an even number of lanes, the extra one lies on the left.
void RacePath::OnStart() {
    const int lanes = CurrentTrackDetails().Lanes;
    // Three lanes give -1, 0, 1; four give -2, -1, 0, 1.
    for (int lane = 0; lane < lanes; ++lane) _laneDirections.push_back(lane - lanes / 2);
}

}  // namespace tandor
