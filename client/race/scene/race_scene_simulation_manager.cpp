/*
 * Takes a race scene from its start to the return to the menu. OnCreate activates one of two mode
 * managers and OnStart initializes it; the start of the game then sends the join request to the
 * backend, whose race status is polled until the race is in progress, has finished or the polls
 * run out. The end of the race records the winner and adds to the totals of an owned racer. Both
 * the return to the menu and the destruction of this component go through ShutdownAll.
 */
#include "client/race/scene/race_scene_simulation_manager.h"

#include <algorithm>
#include <cstdlib>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/audio/audio_manager.h"
#include "client/app/content/menu_loader.h"
#include "client/app/service_locator.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/backend/race_backend.h"
#include "client/race/connection_flow.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/running/sim_runner.h"
#include "client/race/scene/single_player_base_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race/start_simulation_service.h"
#include "platform/base/run_local.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/render/scene/camera.h"
#include "simulation/model/events.h"
#include "simulation/rules/racers.h"

namespace tandor {
namespace {

/// How a race is announced to the backend.
struct RaceTicket {
    // A single-player race is announced with these defaults and no token address. A multiplayer
    // ticket replaces all three.
    std::string raceId = "single_player_match";
    std::string trackId = "track_01";
    std::string tokenAddress;
};

/// Null unless the local player races with an NFT racer.
std::shared_ptr<DrivonData> OwnedRacer() {
    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    if (!players) return nullptr;
    const std::string id = CustodialWalletServicesManager::CustodialWallet()->PlayfabId();
    // The cast gives null for a racer of another type, which callers treat like having no racer at
    // all.
    return std::dynamic_pointer_cast<DrivonData>(players->GetBotData(id));
}

RaceTicket MultiplayerTicket() {
    // The running race's map is the room's "MAP-GUID", and stays readable should the room be gone already.
    const std::shared_ptr<DrivonData> racer = OwnedRacer();
    // Needs a running game for the map, so the ticket is made at the start of the game, before the
    // first wait on the backend.
    return {.raceId = ServiceLocator::Get<MatchmakingService>()->MatchId(),
            .trackId = ToText(static_cast<std::int64_t>(SimRunner::DefaultGame()->Verified().Config().Map.Id)),
            .tokenAddress = racer ? racer->tokenAddress : ""};
}

}  // namespace

Event<const std::string&>& RaceSceneSimulationManager::RaceStarted() {
    static RunLocal<Event<const std::string&>> event;
    return *event;
}

Event<int>& RaceSceneSimulationManager::RaceFinished() {
    static RunLocal<Event<int>> event;
    return *event;
}

bool RaceSceneSimulationManager::IsSpectatorBuild() {
    return static_cast<bool>(ServiceLocator::TryGet<SpectateService>());
}

Ref<gfx::Camera> RaceSceneSimulationManager::UICamera() {
    if (_uiCamera) return _uiCamera;
    for (const Ref<gfx::Camera>& camera : Scenes::FindAll<gfx::Camera>()) {
        if (camera->GetObject().tag == UI_CAMERA_TAG) return _uiCamera = camera;
    }
    return nullptr;
}

void RaceSceneSimulationManager::OnCreate() {
    ServiceLocator::Replace(*this);
    const auto game = ServiceLocator::TryGet<GameManager>();
    // Without a game manager the scene counts as single player.
    _isPVP = game && game->IsMultiplayer();
    // Simulation hooks reach only active components, so the mode left inactive does not hear of
    // the game's start. Otherwise the single-player mode would send its own players into a
    // multiplayer game.
    singlePlayerBaseSimulationManager->SetActive(!_isPVP);
    multiplayerBaseSimulationManager->SetActive(_isPVP);
}

void RaceSceneSimulationManager::OnStart() {
    // The HUD submits the result that this handler records.
    RaceDispatcher().OnFirst<sim::EventRaceEnded>().Subscribe(*this, &RaceSceneSimulationManager::RaceEnded);
    // This only lets the runner go on. The game is updated in the runner's own routine, after the
    // mode below has been initialized.
    SimRunner::OpenScene(*this);

    _currentBaseSimulationManager = multiplayerBaseSimulationManager;
    if (!_isPVP) _currentBaseSimulationManager = singlePlayerBaseSimulationManager;
    _currentBaseSimulationManager->Initialize();
}

std::vector<Ref<BotView>> RaceSceneSimulationManager::ActiveBotViews() const {
    std::vector<Ref<BotView>> views;
    for (const RegisteredBotView& registered : _activeBotViews) {
        if (registered.view) views.push_back(registered.view);
    }
    return views;
}

void RaceSceneSimulationManager::RegisterBotView(Ref<BotView> botView, sim::PlayerSlot playerRef) {
    // A view that registers again keeps its place and only changes its player, so no live view is
    // listed twice and the order by age holds.
    const auto found = std::ranges::find(_activeBotViews, botView, &RegisteredBotView::view);
    if (found != _activeBotViews.end()) {
        found->playerRef = playerRef;
    } else {
        _activeBotViews.push_back({std::move(botView), playerRef});
    }
}

Ref<BotView> RaceSceneSimulationManager::GetBotView(sim::PlayerSlot playerRef) const {
    // Entries of destroyed views stay in the list and are passed over. If two live views name the
    // same player, the one registered first is returned.
    for (const RegisteredBotView& registered : _activeBotViews) {
        if (registered.view && registered.playerRef == playerRef) return registered.view;
    }
    return nullptr;
}

void RaceSceneSimulationManager::OnGameStart(sim::SimGame&) {
    // A rejoin starts another game and so comes here again, but must not join a second time.
    // Spectators do not join at all.
    if (joinsRaceAtBackend && !IsSpectatorBuild() && !StartSimulationService::IsRejoin()) CallJoinRace();
}

Task<> RaceSceneSimulationManager::CallJoinRace() {
    if (!ServiceLocator::ContainsInstanceOf<GameManager>()) co_return;

    const RaceTicket ticket = _isPVP ? MultiplayerTicket() : RaceTicket();
    const auto response =
        co_await ServiceLocator::Get<RaceBackend>()->JoinRace(ticket.tokenAddress, ticket.raceId, ticket.trackId);
    // The scene may have gone during the wait, and then nothing of it may be touched, nor an alert
    // shown.
    if (!IsAlive()) co_return;
    if (response.Success) co_return co_await CheckActiveRaceStatus();

    ServiceLocator::Get<AlertService>()->Show("Sorry, something went wrong. JOIN RACE  Error = " + response.Message);
    SendConnectionFlow("in-game", "join-race:failed");
    ShutDownAllAndReturnToMenu();
}

Task<> RaceSceneSimulationManager::CheckActiveRaceStatus() {
    RaceData race;
    int retries = 0;
    // Each poll follows a delay, and a failed one counts too but keeps the data received last. If
    // the third poll reports the race in progress, the loop ends with `retries` at 3. A finished
    // race also ends the loop early, but is not a success.
    for (; race.status != RaceData::STATUS_IN_PROGRESS && race.status != RaceData::STATUS_FINISHED &&
           retries < RetryCount;
         ++retries) {
        co_await TandorAwaiter::DelayAsync(1);
        if (!IsAlive()) co_return;
        const auto response = co_await ServiceLocator::Get<RaceBackend>()->GetRaceById();
        if (response.Success) race = response.Data;
    }

    if (race.status == RaceData::STATUS_IN_PROGRESS) {
        RaceStarted().Raise(race.id);
        co_return;
    }

    // Reached when the polls ran out, and also when the race had finished before it was ever seen
    // in progress.
    Log::Error("[{0}]:CheckActiveRaceStatus() > retries: {1} - maxRetries:{2} - raceStatus :{3}",
               "RaceSceneSimulationManager", retries, RetryCount, race.status);
    SendConnectionFlow("in-game", "join-race:" + race.status);
    // No popup once the scene has been left: its button would lead to a second shutdown.
    if (_alreadyShutdownSimulation || !IsAlive()) co_return;
    ServiceLocator::Get<AlertService>()->ShowPopup("CAUTION!", "Your opponent has disconnected",
                                                   {*this, &RaceSceneSimulationManager::ShutDownAllAndReturnToMenu},
                                                   IconStates::Error);
}

void RaceSceneSimulationManager::RaceEnded(const sim::EventRaceEnded& event) {
    // For a spectator or a race that timed out nothing is recorded: the winner flag keeps its
    // value, the mode is not told and RaceFinished is not raised.
    if (IsSpectatorBuild() || event.raceTimedOut) return;

    // Set before RaceFinished is raised, so that its listeners can already ask
    // IsLocalPlayerWinner.
    _isLocalPlayerWinner = event.winner == PlayersRefContainer::MainPlayerRef();
    // From here on IsRaceOn is false, which also stops the AI driver's inputs.
    _currentBaseSimulationManager->RaceEnded();

    RaceFinished().Raise(_isLocalPlayerWinner ? 1 : 2);
    CountRaceOfOwnedRacer(event);
}

void RaceSceneSimulationManager::CountRaceOfOwnedRacer(const sim::EventRaceEnded& event) const {
    const std::shared_ptr<DrivonData> racer = OwnedRacer();
    const sim::Bot* bot = sim::FindBot(event.Game().Verified(), PlayersRefContainer::MainPlayerRef());
    // Both are needed: the racer holds the totals, and the bot of the verified frame holds the
    // kills of this race.
    if (!racer || !bot) return;

    // A racer with 10 races, 4 wins and 7 KOs that wins with 2 kills goes to 11, 5 and 9. After a
    // loss the wins would stay at 4.
    ++racer->TotalRaces;
    if (_isLocalPlayerWinner) ++racer->TotalRaceWins;
    racer->KOs += bot->Kills;
    Log::Info("RaceEnded:> drivon totalRaces:{0} - totalWins:{1} - totalKills:{2}", racer->TotalRaces,
              racer->TotalRaceWins, racer->KOs);
}

void RaceSceneSimulationManager::ShutDownAllAndReturnToMenu() {
    // The flag is set before anything else happens, so a call that comes in during the shutdown,
    // or a later one from the popup, is only reported.
    if (std::exchange(_alreadyShutdownSimulation, true)) {
        return SendConnectionFlow("quantum", "simulation-already-shutdown");
    }
    SendConnectionFlow("quantum", "simulation-shutting-down");
    ShutdownAll();
    // A spectator's simulation is shut down too, but no menu is loaded for it.
    if (IsSpectatorBuild()) return;
    // A ghost has no menu to go back to, and one that lingered there would hold its place for nothing.
    if (const auto game = ServiceLocator::TryGet<GameManager>(); game && game->IsGhostAI()) {
        Log::Error("[RaceSceneSimulationManager] The ghost leaves a race that did not end.");
        return Engine::Current().Quit(EXIT_FAILURE);
    }

    ServiceLocator::Get<AudioManager>()->PlayMenuMusic();
    ServiceLocator::Get<MenuLoader>()->LoadMenuScene(/*isLoadFromRace=*/true);
}

void RaceSceneSimulationManager::ShutdownAll() {
    // Runs again from OnDestroy after a return to the menu.
    RaceDispatcher().UnsubscribeEvents(*this);
    ServiceLocator::Unregister(*this);
    // Not immediate, because the call may come from a handler of the game's own events, and the
    // other listeners of that update are still to hear them.
    SimRunner::ShutdownAll();
}

}  // namespace tandor
