#pragma once

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace tandor {

class BotView;

/// The invisible point that the race camera frames: just behind a racer, sliding between the lanes at its own pace.
class CameraFollowObject : public Component {
public:
    float heighFromTrackPath = -0.2f;
    /// The share of the sideways gap that is closed in a second.
    float horizontalSpeed = 2;

    void InitCameraFollow(BotView& target);
    const Ref<BotView>& TargetBot() const { return _targetBot; }

    /// `destination` is the racer's point on the race line.
    void UpdatePosition(Vec3 destination, int laneDirection, Quat rotation);
    Vec3 CalculateNextPosition(int laneDirection, Vec3 destination);

private:
    float _distanceBetweenLanes = 4;
    /// In lanes, from the middle.
    float _currentDisplacement = 0;
    Ref<BotView> _targetBot;
};

}  // namespace tandor
