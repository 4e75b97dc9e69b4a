#pragma once

#include "platform/engine/render/scene/follow_camera.h"

namespace tandor {

/// Widens the race camera's view as its racer speeds up. Angles are degrees, and speeds track units a tick.
class FieldOfViewController : public Component {
public:
    Ref<gfx::FollowCamera> virtualCamera;
    float smoothTime = 1;
    float defaultFieldOfView = 120;
    float minFieldOfView = 90;
    float maxFieldOfView = 160;
    float fovTransitionSpeed = 5;
    /// The speed that gives the default view, unless the race starts its racers with a speed effect.
    float defaultBotSpeed = 0;

    float DefaultFieldOfView() const { return defaultFieldOfView; }
    void SetFOV(float botVelocity);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float _fovVelocity = 0;
    float _nextFOV = 0;
};

}  // namespace tandor
