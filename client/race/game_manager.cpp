/*
 * Sets up the game's services in a fixed chain and records the map and bot deck for the coming
 * race. A report that the internet is available leads through StartOnceThereIsInternet to the
 * checksum choice, the backend services and the quality level. That start also fetches the set-up
 * record, so the map can be selected or read only afterwards.
 */
#include "client/race/game_manager.h"

#include <algorithm>

#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/settings/quality_settings_manager.h"
#include "client/backend/be_services_manager.h"
#include "client/competition/decks_service.h"
#include "client/competition/leaderboards_service.h"
#include "client/content/balancing_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/window/window.h"
#include "platform/sim/frame/entity_prototype.h"
#include "platform/sim/session/session.h"

namespace tandor {
void GameManager::OnCreate() {
    // A second manager destroys itself before it becomes persistent or touches the window and
    // frame rate, so the first one stays in charge.
    if (const auto first = ServiceLocator::TryGet<GameManager>(); first && first.Get() != this) {
        return GetObject().Destroy();
    }

    GetObject().MakePersistent();
    Log::Info("Game Version: {0}", ApplicationSettings::Get().version);
    // With vertical sync on, the display would set the pace; with it off, the target of one frame
    // for each simulation tick can apply.
    Window::SetVerticalSync(false);
    Engine::Current().SetTargetFrameRate(sim::TICKS_PER_SECOND);
}

void GameManager::OnInternetStatusUpdate(bool available) {
    if (!available) return Log::Error("Skip GameManager init, as there is no internet");
    StartOnceThereIsInternet();
}

void GameManager::StartOnceThereIsInternet() {
    _runtimeConfig = ServiceLocator::Get<sim::RuntimeConfig>();
    InitializeGameManager();
}

void GameManager::InitializeGameManager() {
    AllowSimulationChecksumInterval();
    InitializeBEServices();
    InitResolutionManager();
}

void GameManager::AllowSimulationChecksumInterval() {
    _checksumsEnabled = !ServiceLocator::Get<EnvironmentSettingsProvider>()->IsProduction();
    Log::Info("Simulation checksum interval: {0}", _checksumsEnabled ? sim::Session::CHECKSUM_INTERVAL : 0);
}

void GameManager::InitializeBEServices() {
    beServicesManager->Initialize({*this, &GameManager::OnGameInitialized});
    beServicesManager->PlayerLoggedIn.Subscribe(*this, &GameManager::BEServicesManagerOnPlayerLoggedIn);
}

void GameManager::InitResolutionManager() {
    ServiceLocator::Get<QualitySettingsManager>()->LoadQualityLevel();
}

void GameManager::BEServicesManagerOnPlayerLoggedIn() {
    Log::Info("BEServicesManagerOnPlayerLoggedIn : player logged in");
    DecksService::Init();
    LeaderboardsService::Init();
}

void GameManager::SetBotDeck(SharedDeck deck) {
    // The check comes before the log line reads the deck's id, and a refused call leaves the
    // former deck in place.
    if (!deck) throw std::invalid_argument("The AI opponent needs a deck.");
    Log::Info("Bot deck set to {0}", deck->Id);
    _botDeck = std::move(deck);
}

void GameManager::SelectMap(const std::string& arenaId) {
    const auto entry = std::ranges::find(mapAssets, arenaId, &ArenaMapAssets::arenaID);
    const bool isListed = entry != mapAssets.end();
    if (!isListed) Log::Error("!!! There is no arena with arenaID {0}, fallback to first in the list", arenaId);

    // An unknown arena gets the first map, but an empty list makes at(0) throw std::out_of_range
    // before the record is changed.
    const auto map = isListed ? entry->mapAsset : mapAssets.at(0).mapAsset;
    Log::Info("track ({0}) from {1} selected", map, arenaId);
    _runtimeConfig->Map = map;
}

sim::AssetHandle<sim::Map> GameManager::SelectedMapAsset() const {
    return _runtimeConfig->Map;
}

std::string GameManager::SelectedScene() const {
    // The scene is looked up through the map's content entry each time, so it follows the latest
    // SelectMap call.
    return ServiceLocator::Get<BalancingManager>()->Assets().Get(SelectedMapAsset(), "the selected map").Scene;
}

}  // namespace tandor
