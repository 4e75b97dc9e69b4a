#pragma once

#include "platform/engine/animation/particles/particle_system.h"
#include "platform/engine/render/scene/mesh_renderer.h"
#include "simulation/model/events.h"

namespace tandor {

/// Dents a racer's body, and sets it smoking, as its health runs down.
class SkinDamageController : public Component {
public:
    static constexpr float RACE_END_SET_HEALTH_COMPLETE = 10000;

    Ref<gfx::MeshRenderer> skinnedMeshRenderer;
    Ref<ParticleSystem> fireAndSmokeEffectSystem;
    /// Both are shares of full health.
    float botDamagedRange = 0.8f;
    float botAlmostBrokenRange = 0.25f;

    bool IsBotDamaged(float healthFraction) const { return healthFraction < botDamagedRange; }
    bool IsBotAlmostBroke(float healthFraction) const { return healthFraction < botAlmostBrokenRange; }

protected:
    void OnStart() override;
    virtual void ShowHealth(float healthFraction);

    void Follow(sim::PlayerSlot player);
    void CheckBotAlmostBroken(float healthFraction);

private:
    void OnBotHealthChanged(const sim::EventBotHealthChanged& event);
    void OnBotRespawn(const sim::EventBotRespawn& event);
    void OnRaceEnded() { CheckBotAlmostBroken(RACE_END_SET_HEALTH_COMPLETE); }

    sim::PlayerSlot _playerRef;
};

/// The same for a racer that is assembled from parts, which smokes but does not dent.
class CustomSkinDamageController : public SkinDamageController {
public:
    void SetController(sim::PlayerSlot player, Object& effectObject);

protected:
    void OnStart() override {}
    void ShowHealth(float healthFraction) override { CheckBotAlmostBroken(healthFraction); }
};

}  // namespace tandor
