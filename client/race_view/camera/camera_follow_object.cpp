#include "client/race_view/camera/camera_follow_object.h"

#include "client/race_view/racers/bot_view.h"
#include "client/race_view/track/race_path.h"
#include "platform/base/time.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void CameraFollowObject::InitCameraFollow(BotView& target) {
    if (_targetBot) _targetBot->BotMoveEvent.Unsubscribe(*this);
    _targetBot = target;
    target.BotMoveEvent.Subscribe(*this, &CameraFollowObject::UpdatePosition);
    _distanceBetweenLanes = CurrentTrackDetails().Lanes + 4;

    // The camera starts out in the racer's lane. Sliding there from the middle would jolt it at the start signal.
    _currentDisplacement.reset();
    const Transform& racer = target.GetTransform();
    GetTransform().SetPosition(racer.Position() - racer.Forward());
    GetTransform().SetRotation(racer.Rotation());
}

void CameraFollowObject::UpdatePosition(Vec3 destination, int laneDirection, Quat rotation) {
    GetTransform().SetPosition(CalculateNextPosition(laneDirection, destination));
    GetTransform().SetRotation(rotation);
}

Vec3 CameraFollowObject::CalculateNextPosition(int laneDirection, Vec3 destination) {
    const float lane = laneDirection;
    _currentDisplacement = Lerp(_currentDisplacement.value_or(lane), lane, Time::Delta() * horizontalSpeed);

    const Transform& own = GetTransform();
    return destination - own.Forward() + UP * heighFromTrackPath +
           own.Right() * (*_currentDisplacement * _distanceBetweenLanes);
}

}  // namespace tandor
