#pragma once

#include <string>
#include <vector>

#include "client/app/connectivity/internet_required_service.h"
#include "client/competition/deck_view.h"
#include "platform/engine/objects/component.h"
#include "platform/sim/values/handles.h"

namespace tandor {
namespace sim {
struct Map;
struct RuntimeConfig;
}  // namespace sim

class BEServicesManager;

/// The map that one arena's races are run on.
struct ArenaMapAssets {
    sim::AssetHandle<sim::Map> mapAsset;
    std::string arenaID;
};

/// Brings the game's services up once the internet is there, and holds the choices that define the coming race.
class GameManager : public Component, public IInternetRequiredService {
public:
    Ref<BEServicesManager> beServicesManager;
    /// The first entry also serves every arena that is not listed.
    std::vector<ArenaMapAssets> mapAssets;

    void OnInternetStatusUpdate(bool available) override;
    void StartOnceThereIsInternet();
    bool GameInitialized() const { return _gameInitialized; }

    /// False for a race against the AI on this device.
    bool IsMultiplayer() const { return _isMultiplayer; }
    void SetMultiplayer(bool isMultiplayer) { _isMultiplayer = isMultiplayer; }

    /// Whether this process is the headless opponent.
    bool IsGhostAI() const { return _isGhostAI; }
    void SetIsGhostAI(bool isGhostAI) { _isGhostAI = isGhostAI; }

    /// The AI opponent's deck; never null.
    const SharedDeck& BotDeck() const { return _botDeck; }
    void SetBotDeck(SharedDeck deck);

    /// Writes the arena's map into the registered set-up record.
    void SelectMap(const std::string& arenaId);
    sim::AssetHandle<sim::Map> SelectedMapAsset() const;
    /// The content key of the map's scene. Throws `SimError` when no map is selected.
    std::string SelectedScene() const;

    /// For `SessionOptions::reportChecksums`: false in production.
    bool ChecksumsEnabled() const { return _checksumsEnabled; }
    /// Turns the races' checksums off in production, and says which interval is in force.
    void AllowSimulationChecksumInterval();

protected:
    void OnCreate() override;

    virtual void InitializeGameManager();
    virtual void InitializeBEServices();
    virtual void BEServicesManagerOnPlayerLoggedIn();
    virtual void OnGameInitialized() { _gameInitialized = true; }

    static void InitResolutionManager();

private:
    Ref<sim::RuntimeConfig> _runtimeConfig;
    SharedDeck _botDeck = std::make_shared<DeckView>(DeckView{.Id = "alpha"});
    bool _isMultiplayer = false;
    bool _isGhostAI = false;
    bool _gameInitialized = false;
    bool _checksumsEnabled = true;
};

}  // namespace tandor
