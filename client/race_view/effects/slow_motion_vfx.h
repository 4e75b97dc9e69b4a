#pragma once

#include <array>

#include "client/race_view/effects/vfx.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {

/// One after-image, which fades as it drifts back.
class SlowMotionFrameVFX : public VFX {
public:
    Ref<gfx::MeshRenderer> meshRenderer;
    float smoothTime = 0.25f;
    /// Units a second, at full opacity.
    float trailSpeed = 5;

    void Activate(IBotView& botView, const std::string& vfxId) override;

protected:
    void OnUpdate() override;

private:
    float _currentSliderValue = 1;
    float _velocity = 0;
};

/// Leaves after-images behind a slowed racer, whose hover sound sinks.
class SlowMotionVFX : public VFX {
public:
    std::array<Ref<SlowMotionFrameVFX>, 8> slowMotionFrames;
    float timeBetweenFrames = 0.5f;
    Vec3 frameInitialLocalPosition{0, -0.35f, 0};

    void Activate(IBotView& botView, const std::string& vfxId) override;
    void Deactivate() override;

protected:
    void OnCreate() override { HideFrames(); }

private:
    Routine SpawnTrail();
    void ActivateNextFrame();
    void HideFrames() const;

    std::size_t _currentIndex = 0;
};

}  // namespace tandor
