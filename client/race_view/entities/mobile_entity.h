#pragma once

#include "client/race_view/entities/track_entity_view.h"
#include "platform/base/time.h"

namespace tandor {

/// A view that travels along the race line, and glides from lane to lane.
class MobileEntity : public TrackEntityView {
public:
    float heighFromTrackPath = -0.2f;
    /// The share of the sideways gap that is closed in a second.
    float horizontalSpeed = 2;

protected:
    /// Puts it in a lane at once, to the side of the race line as it is turned now.
    void StartAt(int lane, float distance) {
        _currentDisplacement = Track().DirectionOf(lane);
        GetTransform().SetPosition(CalculateNextPosition(lane, distance));
    }

    /// Glides one step towards the lane.
    Vec3 CalculateNextPosition(int lane, float distance) {
        _currentDisplacement =
            Lerp<float>(_currentDisplacement, Track().DirectionOf(lane), Time::Delta() * horizontalSpeed);
        return Track().RaceLine().PointAt(distance) + UP * heighFromTrackPath +
               GetTransform().Right() * (_currentDisplacement * Track().DistanceBetweenLanes());
    }

private:
    /// In lanes to the right of the race line.
    float _currentDisplacement = 0;
};

}  // namespace tandor
