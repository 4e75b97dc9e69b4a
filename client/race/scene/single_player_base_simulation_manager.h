#pragma once

#include "client/race/scene/base_simulation_manager.h"
#include "platform/sim/asset_database.h"

namespace tandor {

/// Lets a scene's content add assets to the simulation before it starts.
struct DynamicAssetDBSettings {
    Event<sim::AssetDatabase&> OnInitialDynamicAssetsRequested;
};

/// Starts a race on this device alone, between the player and the AI driver.
class SinglePlayerBaseSimulationManager : public BaseSimulationManager {
public:
    static constexpr sim::PlayerSlot PLAYER_SLOT = sim::PlayerSlot::FromIndex(0);
    static constexpr sim::PlayerSlot AI_SLOT = sim::PlayerSlot::FromIndex(1);

    DynamicAssetDBSettings DynamicAssetDB;

    void Initialize() override;
    void StartSingleplayerSimulation();

    void ToggleAICards();
    void ToggleAIManeuvers();

protected:
    void OnGameStart(sim::SimGame& game) override;
};

}  // namespace tandor
