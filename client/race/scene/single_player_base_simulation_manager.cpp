/*
 * Sets up a race that runs on this client alone, with the local player and an AI racer. Initialize
 * takes the map from the scene, seeds the config and starts a runner whose ticks come from a local
 * source. The records of both players can be sent only once that game starts, so OnGameStart does
 * this and then creates the AI driver. Fallbacks for racer and deck let the scene run without
 * player data or a selected deck.
 */
#include "client/race/scene/single_player_base_simulation_manager.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/competition/decks_service.h"
#include "client/race/ai/ai_input.h"
#include "client/race/game_manager.h"
#include "client/race/participants/runtime_player_helper.h"
#include "client/race/running/sim_runner.h"
#include "client/race/scene/map_data.h"
#include "client/race/start_simulation_service.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/engine/objects/scenes.h"
#include "platform/sim/session/tick_source.h"

namespace tandor {
namespace {

constexpr const char* RUNNER_ID = "Singeplayer";

int SecondOfLocalDay() {
    // Ranges from 0 to 86399: 13:05:09 gives (13 * 60 + 5) * 60 + 9 = 47109. As this is the seed,
    // races started in the same second of any day share it.
    const CalendarTime now = Time::Local().Calendar();
    return (now.hour * 60 + now.minute) * 60 + now.second;
}

std::shared_ptr<BotData> MakeAIRacer() {
    auto racer = std::make_shared<BotData>();
    racer->id = "C-BOT";
    racer->name = "C-Bot";
    racer->faction = "All";
    return BotWrapper(racer).botData;
}

SharedDeck PickBuiltInDeck() {
    const DeckList& decks = DecksService::LocalDBDecks();
    // A deck is picked only from a list that has one. With no built-in decks, a deck holding the
    // single card id 0 is made up, so callers always get a deck.
    return decks.empty() ? std::make_shared<DeckView>(DeckView{.CardIntIds = {0}}) : Random::Pick(decks);
}

std::vector<int> LocalDeckIds() {
    const SharedDeck selected = DecksService::SelectedDeck();
    // A selected deck without cards counts as none. The ids are returned as a copy, so they
    // outlive a deck that was made up just for this call.
    return (selected && !selected->CardIntIds.empty() ? selected : PickBuiltInDeck())->CardIntIds;
}

sim::RuntimePlayer MakeLocalRecord(const BotData& fallbackRacer, sim::PlayerSlot slot) {
    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    // Without both services, as when the scene is started on its own, the player races as "player"
    // with the fallback racer.
    if (!players || !ServiceLocator::ContainsInstanceOf<GameManager>()) {
        return RuntimePlayerHelper::GetLocalRuntimePlayerData("player", fallbackRacer, slot, LocalDeckIds());
    }
    const std::string id = CustodialWalletServicesManager::CustodialWallet()->PlayfabId();
    return RuntimePlayerHelper::GetLocalRuntimePlayerData(id, *players->GetBotData(id), slot, LocalDeckIds());
}

}  // namespace

void SinglePlayerBaseSimulationManager::Initialize() {
    BaseSimulationManager::Initialize();
    StartSingleplayerSimulation();
}

void SinglePlayerBaseSimulationManager::StartSingleplayerSimulation() {
    Log::Info("### Starting the single-player simulation ###");
    if (const auto starter = ServiceLocator::TryGet<StartSimulationService>()) starter->FromReconnection = false;

    const auto map = Scenes::Find<MapData>();
    // No runner is started then, so OnGameStart does not follow from here and there are neither
    // players nor a driver.
    if (!map) return Log::Error("No MapData object found, can't debug start scene");
    // A reference to the shared config, not a copy: InitializeAIInput later reads the map from the
    // same object. The start parameters below take a copy, so Map and Seed must be set before
    // them.
    sim::RuntimeConfig& config = *ServiceLocator::Get<sim::RuntimeConfig>();
    config.Map = map->Asset;
    config.Seed = SecondOfLocalDay();

    SimRunner::StartParameters parameters{.runnerId = RUNNER_ID,
                                          .config = config,
                                          .ticks = std::make_shared<sim::LocalTickSource>(),
                                          .session = {.localPlayers = {PLAYER_SLOT, AI_SLOT}}};
    // Listeners add their assets to the parameters here. It must happen before StartGame, which
    // builds the race's set-up from them.
    DynamicAssetDB.OnInitialDynamicAssetsRequested.Raise(parameters.dynamicAssets);
    SimRunner::StartGame(parameters);
}

void SinglePlayerBaseSimulationManager::OnGameStart(sim::SimGame& game) {
    // On a rejoin no records are sent, and this method neither marks the race as started nor
    // creates a driver.
    if (StartSimulationService::IsRejoin()) return;

    const std::shared_ptr<BotData> aiRacer = MakeAIRacer();
    // The AI's racer doubles as the local player's fallback, so it is made first.
    game.SendPlayerData(PLAYER_SLOT, MakeLocalRecord(*aiRacer, PLAYER_SLOT));

    const SharedDeck aiDeck = PickBuiltInDeck();
    Log::Info("Bot is playing with {0}", aiDeck->DisplayName);
    game.SendPlayerData(AI_SLOT, RuntimePlayerHelper::GetLocalRuntimePlayerData(RuntimePlayerHelper::AI_PLAYER_ID,
                                                                                *aiRacer, AI_SLOT, aiDeck->CardIntIds));
    // Set only once both records are sent. IsRaceOn is false until then, and the driver made next
    // acts only while it is true.
    _raceStarted = true;
    InitializeAIInput(/*ghostAI=*/false);
}

void SinglePlayerBaseSimulationManager::ToggleAICards() {
    // Does nothing while there is no driver, as before the game has started.
    if (AIInput* driver = AIDriver()) driver->CardsEnabled = !driver->CardsEnabled;
}

void SinglePlayerBaseSimulationManager::ToggleAIManeuvers() {
    if (AIInput* driver = AIDriver()) driver->ManeuversEnabled = !driver->ManeuversEnabled;
}

}  // namespace tandor
