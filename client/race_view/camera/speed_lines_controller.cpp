/*
 * Feeds the local racer's speed to the speed lines' material on each update, as a power from 0 to
 * 1. Hiding works separately through the material's alpha, so the power can go on changing while
 * the lines are hidden.
 */
#include "client/race_view/camera/speed_lines_controller.h"

#include "client/app/service_locator.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/photon_quantum_helper.h"
#include "simulation/model/events.h"

namespace tandor {

float SpeedLinesController::CalculateSpeedLinesValue(const sim::Bot& bot) const {
    const float speed = bot.Velocity.GetTotalSpeed().AsFloat();
    // With a top speed below 0.2, the formula would otherwise show lines at a standstill.
    if (speed == 0) return 0;
    const float topSpeed = _botBaseVelocity.value_or(bot.Velocity.MaxBaseSpeed.AsFloat());
    // For a top speed of 0.45 the lines start above 0.25, have a power of 0.4 at 0.45, and reach 1
    // at 0.75.
    return Clamp01((speed - topSpeed + baseSpeedLinesAmout) * speedLinesMultiplier);
}

void SpeedLinesController::OnStart() {
    _material = meshRenderer->OwnMaterial();
    ServiceLocator::Replace(*this);
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(*this, [this](const sim::EventRaceEnded&) { OnRaceEnd(); });
}

void SpeedLinesController::OnUpdate() {
    const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
    if (!frame) return;

    for (const sim::Bot& bot : frame->All<sim::Bot>()) {
        if (bot.PlayerId != PlayersRefContainer::MainPlayerRef()) continue;
        // Kept from the first sighting, so later changes of the racer's maximum do not shift the
        // threshold.
        if (!_botBaseVelocity) _botBaseVelocity = bot.Velocity.MaxBaseSpeed.AsFloat();
        _material.Set(POWER, bot.CanMove() ? CalculateSpeedLinesValue(bot) : 0);
    }
}

// A knock-out resets the count, and the effects that it cut short still report their end.
void SpeedLinesController::SetAntiLinesEffects(int count) {
    // A count of -1 would swallow the next effect.
    _antilinesEffects = std::max(count, 0);
    _material.Set("_Alpha", _antilinesEffects > 0 ? 0.f : 1.f);
}

void SpeedLinesController::OnRaceEnd() {
    ServiceLocator::Unregister(*this);
    _material.Set("_Alpha", 0.f);
    SetActive(false);
}

}  // namespace tandor
