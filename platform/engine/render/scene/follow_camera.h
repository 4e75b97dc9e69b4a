#pragma once

#include <optional>

#include "platform/engine/render/scene/camera.h"

namespace tandor::gfx {

/// How a camera trembles.
struct NoiseProfile {
    /// The most that it turns about each axis at a gain of 1.
    Vec3 degrees{0.1f, 0.1f, 0.1f};
    /// Swings a second, roughly.
    float frequency = 2;
};

/// Places a camera behind one object and aims it at another, after all updates.
class FollowCamera : public Component {
public:
    /// The camera on the same object unless set.
    Ref<Camera> camera;
    Ref<Object> follow;
    Ref<Object> lookAt;

    /// Both are in the followed object's axes.
    Vec3 offset{0, 5, -10};
    Vec3 lookOffset{0, 0, 0};
    /// Seconds by which the camera swings round later than the followed object.
    float turnLag = 0.15f;
    float fieldOfView = 60;

    std::optional<NoiseProfile> noise;
    float amplitudeGain = 1;

protected:
    void OnEnable() override { _heading.reset(); }
    void OnLateUpdate() override;

private:
    Quat Tremble() const;

    std::optional<Quat> _heading;
};

}  // namespace tandor::gfx
