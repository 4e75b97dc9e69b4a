#pragma once

#include "platform/engine/animation/particles/particle_system.h"
#include "simulation/model/events.h"

namespace tandor {

/// Makes particles stream past the camera as fast as the local racer goes.
class BaseSpeedLinesController : public Component {
public:
    Ref<ParticleSystem> targetParticleSystem;
    /// In world units a second, when the racer is at the usual top speed.
    float particleSystemMaxSpeed = 250;

    void SetParticleSystemSpeed(float fraction) {
        targetParticleSystem->style.speed = particleSystemMaxSpeed * fraction;
    }
    float ParseSimulationSpeedToLerpSpeed(sim::Fixed speed) const { return speed.AsFloat() / _maxSpeed; }

protected:
    void OnStart() override;

private:
    Routine WaitForLocalPlayer();
    void UpdateBotPosition(const sim::EventBotPositionChanged& event);
    void BotDead(const sim::EventBotDead& event);
    void BotStun(const sim::EventBotStun& event);

    float _maxSpeed = 250;
    sim::PlayerSlot _currentPlayerRef;
};

}  // namespace tandor
