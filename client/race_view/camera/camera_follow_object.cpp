/*
 * Moves the camera's follow point whenever the followed racer reports a move. The sideways
 * displacement is kept between calls, so a lane change is spread over many of them.
 */
#include "client/race_view/camera/camera_follow_object.h"

#include <algorithm>

#include "client/race_view/racers/bot_view.h"
#include "client/race_view/track/race_path.h"
#include "platform/base/time.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void CameraFollowObject::InitCameraFollow(BotView& target) {
    // Without this the former racer would go on moving the point as well.
    if (_targetBot) _targetBot->BotMoveEvent.Unsubscribe(*this);
    _targetBot = target;
    target.BotMoveEvent.Subscribe(*this, &CameraFollowObject::UpdatePosition);
    _distanceBetweenLanes = CurrentTrackDetails().Lanes + 4;

    // It keeps the displacement it had, and glides from there into the racer's lane once the racer moves.
    const Transform& racer = target.GetTransform();
    UpdatePosition(racer.Position(), -1, racer.Rotation());
}

void CameraFollowObject::UpdatePosition(Vec3 destination, int laneDirection, Quat rotation) {
    GetTransform().SetPosition(CalculateNextPosition(laneDirection, destination));
    GetTransform().SetRotation(rotation);
}

Vec3 CameraFollowObject::CalculateNextPosition(int laneDirection, Vec3 destination) {
    const float lane = laneDirection;
    // At a speed of 2, a frame of 0.02 seconds closes 4% of the gap, so 0 goes to 0.04 on the way
    // to 1. The clamp keeps a very long frame from overshooting the lane.
    _currentDisplacement += (lane - _currentDisplacement) * std::clamp(Time::Delta() * horizontalSpeed, 0.0f, 1.0f);

    const Transform& own = GetTransform();
    return destination - own.Forward() + UP * heighFromTrackPath +
           own.Right() * (_currentDisplacement * _distanceBetweenLanes);
}

}  // namespace tandor
