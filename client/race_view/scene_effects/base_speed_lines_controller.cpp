/*
 * Turns the local racer's simulated speed into a particle speed. Position events set it as a
 * fraction of the default top speed, while a death or the start of a stun sets it to zero. Events
 * count only when they match the player slot that a routine stores once the local player is known.
 */
#include "client/race_view/scene_effects/base_speed_lines_controller.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"

namespace tandor {

void BaseSpeedLinesController::OnStart() {
    RaceDispatcher().On<sim::EventBotPositionChanged>().Subscribe(*this, &BaseSpeedLinesController::UpdateBotPosition);
    RaceDispatcher().On<sim::EventBotDead>().Subscribe(*this, &BaseSpeedLinesController::BotDead);
    RaceDispatcher().On<sim::EventBotStun>().Subscribe(*this, &BaseSpeedLinesController::BotStun);
    // The divisor for every later speed. The fraction is not clamped: at 1.2 times this speed, a
    // particleSystemMaxSpeed of 250 gives 300.
    _maxSpeed = ServiceLocator::Get<BalancingManager>()->DrivonAttributesConfig.GetDefaultMaxSpeed();
    StartRoutine(WaitForLocalPlayer());
}

Routine BaseSpeedLinesController::WaitForLocalPlayer() {
    co_await WaitUntil([] { return PlayersRefContainer::MainPlayerRef().IsValid(); });
    _currentPlayerRef = PlayersRefContainer::MainPlayerRef();
    SetParticleSystemSpeed(0);
}

void BaseSpeedLinesController::UpdateBotPosition(const sim::EventBotPositionChanged& event) {
    if (event.bot.PlayerId != _currentPlayerRef) return;
    SetParticleSystemSpeed(ParseSimulationSpeedToLerpSpeed(event.bot.Velocity.GetTotalSpeed()));
}

void BaseSpeedLinesController::BotDead(const sim::EventBotDead& event) {
    if (event.bot.PlayerId == _currentPlayerRef) SetParticleSystemSpeed(0);
}

void BaseSpeedLinesController::BotStun(const sim::EventBotStun& event) {
    // The end of a stun needs no case, as the racer's next position event sets the speed again.
    if (event.playerStunned == _currentPlayerRef && event.stunEnabled) SetParticleSystemSpeed(0);
}

}  // namespace tandor
