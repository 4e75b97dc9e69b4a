/*
 * Turns a smoothed heading towards the followed object in each late update, then derives the
 * camera's position, aim and tremble from it.
 */
#include "platform/engine/render/scene/follow_camera.h"

#include "platform/base/time.h"
#include "platform/engine/objects/object.h"

namespace tandor::gfx {

void FollowCamera::OnLateUpdate() {
    if (!camera) camera = GetObject().Get<Camera>();
    if (!camera || !follow) return;

    const Quat wanted = follow->transform.Rotation();
    // The exponential makes the lag independent of the frame rate: at 0.15 seconds, a frame of
    // 0.015 closes about 9.5% of the gap. The first update after enabling, or a lag of 0, takes
    // the wanted heading at once.
    _heading = _heading && turnLag > 0 ? Slerp(*_heading, wanted, 1 - std::exp(-Time::Delta() / turnLag)) : wanted;

    const Vec3 position = follow->transform.Position() + *_heading * offset;
    const Quat aim =
        lookAt ? LookRotation(lookAt->transform.Position() + *_heading * lookOffset - position, *_heading * UP)
               : *_heading;
    camera->GetTransform().SetPosition(position);
    // Multiplied on the right, the tremble turns about the camera's own axes.
    camera->GetTransform().SetRotation(aim * Tremble());
    camera->fieldOfView = fieldOfView;
}

Quat FollowCamera::Tremble() const {
    if (!noise) return NO_ROTATION;

    // Two waves whose periods share no measure never fall into a pattern.
    const double phase = Time::Now() * noise->frequency * 2 * PI;
    // The weights add up to 1, so a wave stays within -1 and 1.
    auto wave = [&](double rate) { return 0.6 * std::sin(phase * rate) + 0.4 * std::sin(phase * rate * 2.317 + rate); };
    return Euler(Vec3(wave(1), wave(0.831), wave(0.613)) * noise->degrees * amplitudeGain);
}

}  // namespace tandor::gfx
