/*
 * Listens for the loaded event and, until it arrives, checks the verified frame on each update. If
 * the match state is found first, it logs a warning and counts the event as received, so the
 * warning comes once and the next update disables the component.
 */
#include "client/race/scene/check_gameplay_loaded_event.h"

#include "client/race/race_dispatcher.h"
#include "client/race/running/photon_quantum_helper.h"
#include "simulation/model/events.h"

namespace tandor {

void CheckGameplayLoadedEvent::Listen(const char* step) {
    Log::Info("[CheckGameplayLoadedEvent]::{0}()", step);
    // Called from three steps of the component's life. The handler only logs and sets a flag, so
    // hearing the event again leaves the same state.
    RaceDispatcher().SubscribeOnce<sim::EventGameplayLoaded>(*this, &CheckGameplayLoadedEvent::GameLoaded);
}

void CheckGameplayLoadedEvent::GameLoaded() {
    Log::Info("[CheckGameplayLoadedEvent]::GameLoaded()");
    _alreadyGotGameLoaded = true;
}

void CheckGameplayLoadedEvent::OnUpdate() {
    if (_alreadyGotGameLoaded) return SetEnabled(false);

    const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
    if (!frame || frame->Singleton<sim::GameplayState>().state != sim::EGameplayState::Match) return;
    Log::Warning("[CheckGameplayLoadedEvent]::The match is running, but EventGameplayLoaded was never received.");
    _alreadyGotGameLoaded = true;
}

}  // namespace tandor
