/*
 * Turns race events into a racer's dents and smoke. Follow ties a controller to one player slot
 * and subscribes to the race; each health change of that slot then becomes a fraction of full
 * health and goes to ShowHealth, which a subclass overrides to choose what is shown.
 */
#include "client/race_view/racers/skin_damage_controller.h"

#include "client/race/race_dispatcher.h"
#include "client/race_view/racers/bot_view.h"

namespace tandor {

void SkinDamageController::OnStart() {
    Follow(GetObject().GetInParents<BotView>()->PlayerRef());
    ShowHealth(1);
}

void SkinDamageController::Follow(sim::PlayerSlot player) {
    _playerRef = player;
    fireAndSmokeEffectSystem->Stop();
    fireAndSmokeEffectSystem->Clear();

    sim::SimDispatcher& race = RaceDispatcher();
    race.On<sim::EventBotHealthChanged>().Subscribe(*this, &SkinDamageController::OnBotHealthChanged);
    race.On<sim::EventBotRespawn>().Subscribe(*this, &SkinDamageController::OnBotRespawn);
    // The handler passes a fraction far above the threshold, so smoke stops at the race's end
    // however low the health is.
    race.On<sim::EventRaceEnded>().Subscribe(*this, &SkinDamageController::OnRaceEnded);
}

void SkinDamageController::OnBotHealthChanged(const sim::EventBotHealthChanged& event) {
    const sim::HealthAttribute& health = event.bot.HealthAttribute;
    if (event.bot.PlayerId == _playerRef) ShowHealth(health.currentHealth.AsFloat() / health.maxHealth.AsFloat());
}

void SkinDamageController::ShowHealth(float healthFraction) {
    // With the default ranges, 50 of 100 health gives 0.5, which dents without smoke; 0.2 does
    // both.
    skinnedMeshRenderer->OwnMaterial().Set("_DentIntensity", IsBotDamaged(healthFraction) ? 1.f : 0.f);
    CheckBotAlmostBroken(healthFraction);
}

void SkinDamageController::CheckBotAlmostBroken(float healthFraction) {
    if (!IsBotAlmostBroke(healthFraction)) {
        fireAndSmokeEffectSystem->Stop();
    } else if (!fireAndSmokeEffectSystem->IsPlaying()) {
        fireAndSmokeEffectSystem->Play();
    }
}

void SkinDamageController::OnBotRespawn(const sim::EventBotRespawn& event) {
    if (event.bot.PlayerId == _playerRef) fireAndSmokeEffectSystem->Stop();
}

void CustomSkinDamageController::SetController(sim::PlayerSlot player, Object& effectObject) {
    effectObject.SetActive(true);
    // Must be set before Follow, which stops and clears the effect at once.
    fireAndSmokeEffectSystem = effectObject.GetInChildren<ParticleSystem>();
    Follow(player);
}

}  // namespace tandor
