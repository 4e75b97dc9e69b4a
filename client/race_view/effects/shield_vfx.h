#pragma once

#include "client/race_view/effects/vfx.h"
#include "platform/engine/render/scene/mesh_renderer.h"
#include "platform/sim/values/fixed.h"

namespace tandor {

/// A shell that stays at full strength while any of the racer's shield is left, and then fades.
class ShieldVFX : public VFX {
public:
    Ref<gfx::MeshRenderer> meshRenderer;
    float smoothTime = 0.2f;

    void Activate(IBotView& botView, const std::string& vfxId) override;

protected:
    void OnPhysicsStep() override;
    virtual void SubscribeToBotCallback();
    /// Amounts are points or stacks, so anything from 1 up is full strength.
    void SetBotAttribute(sim::PlayerSlot racer, sim::Fixed amount);

private:
    bool NeedUpdateShield() const { return _currentSliderValue - _targetShieldValue > 0.001f; }
    bool ShieldIsOver() const { return _currentSliderValue < 0.01f; }
    void Show(float strength);

    float _targetShieldValue = 1;
    float _currentSliderValue = 1;
    float _velocity = 0;
    bool _isSubscribed = false;
};

/// The same for immunity to burning.
class BurnBlockVFX : public ShieldVFX {
protected:
    void SubscribeToBotCallback() override;
};

/// The same for immunity to debuffs.
class DebufShieldVFX : public ShieldVFX {
protected:
    void SubscribeToBotCallback() override;
};

}  // namespace tandor
