/*
 * Listens for lap changes of all racers and replays one particle system for those of the local
 * racer.
 */
#include "client/race_view/scene_effects/dragon_vfx.h"

#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void DragonVFX::OnStart() {
    RaceDispatcher().On<sim::EventBotLapChanged>().Subscribe(*this, &DragonVFX::OnLapChanged);
    _dragonVFX = GetObject().Get<ParticleSystem>();
}

void DragonVFX::OnLapChanged(const sim::EventBotLapChanged& event) {
    // The local player is looked up at each event, so it need not be known yet in OnStart.
    if (event.bot.PlayerId == PlayersRefContainer::MainPlayerRef()) TriggerDragon();
}

}  // namespace tandor
