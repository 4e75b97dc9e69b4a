/*
 * Tells whether a race is under way and, while it is, lets the AI driver apply its inputs each
 * frame. A race is on between the start flag, which the derived modes set, and RaceEnded, and only
 * as long as a game is running.
 */
#include "client/race/scene/base_simulation_manager.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/ai/ghost_ai_input.h"
#include "client/race/game_manager.h"
#include "client/race/running/photon_quantum_helper.h"

namespace tandor {

bool BaseSimulationManager::IsRaceOn() const {
    return _raceStarted && !_raceEnded && PhotonQuantumHelper::IsQuantumGameRunning();
}

void BaseSimulationManager::InitializeAIInput(bool ghostAI) {
    _aiInput = ghostAI ? std::make_shared<GhostAIInput>() : std::make_shared<AIInput>();

    const sim::TrackDetailDatabase* tracks = ServiceLocator::Get<BalancingManager>()->GetTrackDetailDatabase();
    const auto map = ServiceLocator::Get<sim::RuntimeConfig>()->Map;
    // The type is looked up by the configured map, so the config's Map must be set before this is
    // called. A disabled driver still exists, and AIDriver returns it.
    if (tracks->GetTrackDetails(map.Id).Type == sim::ETrackType::Test) _aiInput->DisableAI();
}

void BaseSimulationManager::OnUpdate() {
    if (_aiInput && IsRaceOn()) _aiInput->ApplyInputs();
}

void MultiplayerBaseSimulationManager::Initialize() {
    BaseSimulationManager::Initialize();
    _raceStarted = true;
    const auto game = ServiceLocator::TryGet<GameManager>();
    if (game && game->IsGhostAI()) InitializeAIInput(/*ghostAI=*/true);
}

}  // namespace tandor
