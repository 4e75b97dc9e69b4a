#pragma once

#include "platform/engine/animation/particles/particle_system.h"
#include "simulation/model/events.h"

namespace tandor {

/// Plays the particles on and below its object whenever the local racer completes a lap.
class DragonVFX : public Component {
public:
    void TriggerDragon() { _dragonVFX->Play(); }

protected:
    void OnStart() override;

private:
    void OnLapChanged(const sim::EventBotLapChanged& event);

    Ref<ParticleSystem> _dragonVFX;
};

}  // namespace tandor
