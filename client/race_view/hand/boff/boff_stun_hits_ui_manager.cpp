/*
 * Turns race events into one signal, OnToggleImages, which tells its listeners to show a number of
 * hits or to go back to empty. Initialize must come first, as it sets the player and subscribes to
 * the events; CanShowHitsHere then decides for each event whether it concerns this display.
 */
#include "client/race_view/hand/boff/boff_stun_hits_ui_manager.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/race_dispatcher.h"
#include "platform/base/task.h"

namespace tandor {

int BoffStunHitsUIManager::HitsToStun() {
    return ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase()->FACTION_POWER_BOFF_PASSIVE_HITS;
}

void BoffStunHitsUIManager::Initialize(sim::PlayerSlot player, bool activated, bool hitUIIsInFactionCard) {
    SetActive(activated);
    _hitUIIsInFactionCard = hitUIIsInFactionCard;
    _playerRef = player;

    // Initialize can be called again for another player. Without this, each event would then be
    // handled twice.
    RaceDispatcher().UnsubscribeEvents(*this);
    RaceDispatcher().On<sim::EventBoffPassiveTimerEnded>().Subscribe(*this,
                                                                     &BoffStunHitsUIManager::OnBoffPassiveTimerEnded);
    RaceDispatcher().On<sim::EventBoffBotDamagedEnemy>().Subscribe(*this,
                                                                   &BoffStunHitsUIManager::OnBoffBotDamagedEnemy);
    // Clears whatever an earlier set-up left on show.
    OnToggleImages.Raise(false, 0);
}

void BoffStunHitsUIManager::OnBoffBotDamagedEnemy(const sim::EventBoffBotDamagedEnemy& event) {
    if (!CanShowHitsHere({event.ownerRef, event.targetRef})) return;
    OnToggleImages.Raise(true, event.hits);
    // The hit that stuns is drawn first, and the row stays up for half a second before it empties.
    if (event.targetIsStunned) StartRoutine(WaitToTurnOffHitImages());
}

void BoffStunHitsUIManager::OnBoffPassiveTimerEnded(const sim::EventBoffPassiveTimerEnded& event) {
    if (CanShowHitsHere({event.ownerRef, event.targetRef})) OnToggleImages.Raise(false, 0);
}

Routine BoffStunHitsUIManager::WaitToTurnOffHitImages() {
    co_await Delay(0.5);
    OnToggleImages.Raise(false, 0);
}

}  // namespace tandor
