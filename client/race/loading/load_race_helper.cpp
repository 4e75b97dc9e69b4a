/*
 * Runs a race load as one routine: the live event's pre-race wait, the opponents' racers, the
 * scene's download, in a multiplayer race the handshake and the start of the simulation, and last
 * the scene's activation. The handshake goes through a room property that the clients share, and
 * `_alreadySetRoomProperty` keeps this client from being counted twice. A scene or a simulation
 * that fails ends in `OnLoadFailed`; late racers or players only end their wait. `LoadRaceScene`
 * resets the flags before it starts the routine, and a cancel is accepted until
 * `LoadCompletedCallback` has marked the load as complete.
 */
#include "client/race/loading/load_race_helper.h"

#include <vector>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/audio/audio_manager.h"
#include "client/app/content/addressable_manager.h"
#include "client/app/content/menu_loader.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/app/service_locator.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/app/time/time_service.h"
#include "client/backend/backend_caches.h"
#include "client/content/avatars/drivons_addressables_manager.h"
#include "client/race/connection_flow.h"
#include "client/race/game_manager.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/running/sim_runner.h"
#include "client/race/start_simulation_service.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

void Report(const std::string& step) {
    SendConnectionFlow("race-load", step);
}

// One configured limit serves the racers' wait, the scene's download and the waits of the
// handshake, each counted from its own start.
int TimeLimitSeconds() {
    return RemoteConfigs::Get<GameTimersConfig>().TryToDownloadOpponentsDrivonsTimer;
}

/// The device's clock, in whole seconds, which the loaded-players wait counts in.
std::int64_t UnixSeconds() {
    return Time::Utc().UnixSeconds();
}

// The limit itself is still in time: with a limit of 10 and a start at 100, 110 is not past it and
// 111 is.
bool IsPastTimeLimit(std::int64_t startSeconds) {
    return UnixSeconds() - startSeconds > TimeLimitSeconds();
}

PhotonRoomService& Room() {
    return *ServiceLocator::Get<PhotonRoomService>();
}

// Empty until a client has written the property, which is how the handshake tells "no count yet"
// from a number.
std::optional<int> PlayersLoaded() {
    return Room().IntProperty(LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE);
}

}  // namespace

void LoadRaceHelper::OnCreate() {
    GetObject().MakePersistent();
    ServiceLocator::Register<LoadRaceHelper>(*this);
    _drivonsAddressablesManager = std::make_shared<DrivonsAddressablesManager>();
}

void LoadRaceHelper::OnDestroy() {
    ServiceLocator::Unregister(*this);
}

void LoadRaceHelper::LoadRaceScene(bool isPVP, int matchmakingMembers, Callback<> playerInRoomTimeoutCallback) {
    Task<> screenShown;
    // Listeners fill in `screenShown` during this call. `Load` gets its own copy below, so a task
    // assigned later would not be waited for.
    LoadStarted.Raise(screenShown);
    _loadCompleted = _loadCancelled = _alreadySetRoomProperty = false;
    _playerInRoomTimeoutCallback = std::move(playerInRoomTimeoutCallback);
    _membersInRoom = matchmakingMembers;

    // Two loads at once would each build the scene and join a race.
    StopAllRoutines();
    LoadDrivonsIfNeeded();
    StartRoutine(Load(isPVP, screenShown));
}

// Stops the load without calling the timeout callback or raising `LoadFailed`. Only a completed
// load refuses; after a failed one this still returns true, because failure does not set
// `_loadCompleted`.
bool LoadRaceHelper::CancelLoadRace() {
    if (_loadCompleted) return false;
    _loadCancelled = true;
    StopAllRoutines();
    return true;
}

// Requests the opponents' racers only. Of three players, one of them local and one without a racer
// that `AsDrivon` accepts, a single racer is downloaded.
void LoadRaceHelper::LoadDrivonsIfNeeded() {
    if (!RemoteConfigs::Get<GeneralSettings>().DrivonsEnabled) return;

    const std::string localId = CustodialWalletServicesManager::CustodialWallet()->PlayfabId();
    std::vector<std::shared_ptr<DrivonWrapper>> others;
    for (const auto& [id, player] : ServiceLocator::Get<PlayersDataManager>()->PlayersData()) {
        const std::shared_ptr<DrivonWrapper> racer = AsDrivon(player->selectedDrivon);
        if (racer && id != localId) others.push_back(racer);
    }
    _drivonsAddressablesManager->DownloadDrivons(std::move(others));
}

Routine LoadRaceHelper::Load(bool isPVP, Task<> screenShown) {
    if (isPVP) co_await WaitForPrerace();
    // The racers and then the scene each have the time limit: a racer that is late is raced without, while a content
    // server that never sends the scene fails the load instead of holding the versus screen for ever.
    co_await WaitForDrivons(Time::Now() + TimeLimitSeconds());
    // Taken after the racers' wait, so time spent there is not deducted: if the limit is 30 s and
    // the racers took 25 s, the scene still gets its full 30 s.
    const double deadline = Time::Now() + TimeLimitSeconds();

    Report("loading-addressables-scene");
    std::optional<LoadedContent> scene;
    try {
        const std::string name = ServiceLocator::Get<GameManager>()->SelectedScene();
        const AddressableManager::SceneLoad load =
            ServiceLocator::Get<AddressableManager>()->LoadSceneASyncWithSceneName(name);
        // The wait ends for either reason, so the load is asked again before it is awaited. An
        // exception from the request or from the load itself ends in the catch below and becomes
        // an ordinary load failure.
        co_await WaitUntil([load, deadline] { return load.IsDone() || Time::Now() >= deadline; });
        if (!load.IsDone()) co_return OnLoadFailed("The race scene took too long to download.");
        scene = co_await load;
    } catch (const std::exception& error) {
        co_return OnLoadFailed(error.what());
    }
    Report("loading-addressables-scene:success");
    Log::Info("[LoadRaceHelper]::LoadRaceScene()::Scene '{0}' loaded... waiting to activate it.", scene->Key());

    if (isPVP) {
        // Comes after the download and before the activation, so a client counts itself in once it
        // has the content. The call is virtual: a spectator's version waits for the count without
        // adding to it.
        co_await OnPlayerLoadedScene();
        const auto starter = ServiceLocator::Get<StartSimulationService>();
        starter->StartGame(_isSpectator);
        // The relay's game adopts one set-up record for all, a round trip away.
        co_await WaitUntil([starter] { return !starter || !starter->IsStarting(); });
        if (!SimRunner::Default()) co_return OnLoadFailed("The race could not be started.");
    }

    // Building the scene holds the frame up, and the versus screen is what should stand meanwhile.
    co_await WaitUntil([screenShown] { return screenShown.IsDone(); });
    Report("race-scene:activating");
    co_await scene->ActivateScene();
    Report("race-scene:activation-complete");
    LoadCompletedCallback();
}

// Reads the cached event again on each pass, since it can be replaced or cleared during the wait;
// a cleared event ends it. With a check every half second, the load may go on slightly after
// `preraceEndAt`.
Routine LoadRaceHelper::WaitForPrerace() {
    const auto backend = ServiceLocator::Get<BackendCaches>();
    if (!backend->LiveEventData) co_return;

    Report("live-event:start-prephase-timer");
    while (backend->LiveEventData && TimeService::NowLong() < backend->LiveEventData->preraceEndAt) {
        co_await TandorAwaiter::HalfSecondCoroutine();
    }
    Report("live-event:end-prephase-timer");
}

// Reaching the deadline ends the wait but does not stop the download. The state is read once more
// for the report, so racers that finish right at the deadline are reported as downloaded.
Routine LoadRaceHelper::WaitForDrivons(double deadline) {
    Report("download-drivons-start");
    const auto isLoading = [this] { return _drivonsAddressablesManager->DrivonsBeingLoaded(); };
    co_await WaitUntil([=] { return !isLoading() || Time::Now() >= deadline; });
    Report(isLoading() ? "download-drivons-end:timeout-reached" : "download-drivons-end:all-downloaded");
}

// Shared end of the failures in `Load`: a slow download, an exception, or a simulation that did
// not start. Its callers return straight after it, so the scene is not activated.
void LoadRaceHelper::OnLoadFailed(const std::string& error) {
    Report("loading-addressables-scene:failed:" + error);
    ServiceLocator::Get<AlertService>()->Show("Error loading the Race: Please clean cookies and refresh. Error: " +
                                              error);
    LoadFailed.Raise();
    _playerInRoomTimeoutCallback();
}

// The master opens the count with 1 and the others add themselves. In a race of three whose
// clients arrive one after another, the property goes 1, 2, 3. The subscription comes first, so
// that a change of master during the wait can still open the count.
Routine LoadRaceHelper::OnPlayerLoadedScene() {
    Room().EventOnMasterPlayerSwitched.Subscribe(*this, &LoadRaceHelper::OnMasterPlayerSwitched);
    if (Room().IsMasterClient()) {
        Room().SetIntProperty(PLAYERS_WITH_LOADED_SCENE, 1);
        _alreadySetRoomProperty = true;
        Log::Error("[LoadRaceHelper]::WaitPlayersToLoadScene()::Is master client... Setting property");
        Report("set-players-loaded-scene");
    }

    // A master that never writes the property must not hold the others for ever.
    const std::int64_t start = UnixSeconds();
    co_await WaitUntil([start] { return PlayersLoaded() || IsPastTimeLimit(start); });

    // The exchange tests and sets the flag in one step, so a client that already counted itself as
    // master is skipped. Without a count it is not reached, and the flag stays false. The `min`
    // keeps the written value at `_membersInRoom` + 1 or below.
    if (PlayersLoaded() && !std::exchange(_alreadySetRoomProperty, true)) {
        Room().SetIntProperty(PLAYERS_WITH_LOADED_SCENE, std::min(*PlayersLoaded(), _membersInRoom) + 1);
        Report("set-players-loaded-scene");
    }
    Room().EventOnMasterPlayerSwitched.Unsubscribe(*this);
    // Once a count exists the others get a fresh time limit. Without one, `start` is already past
    // the limit, so the next wait ends at once as a time-out.
    co_await WaitForEveryone(PlayersLoaded() ? UnixSeconds() : start);
}

Routine LoadRaceHelper::WaitForEveryone(std::int64_t startSeconds) {
    // An empty optional compares as less than any number, so a missing count does not pass for
    // everyone. For three members, empty and 2 are false and 3 is true.
    const auto isEveryoneIn = [this] { return PlayersLoaded() >= _membersInRoom; };
    co_await WaitUntil([=] { return isEveryoneIn() || IsPastTimeLimit(startSeconds); });
    // A time-out is not a failure here: the load goes on to the race without the missing players.
    if (!isEveryoneIn()) co_return Report("all-players-loaded-scene:time-out-going-to-race");

    Report("all-players-loaded-scene");
    co_await Delay(RemoteConfigs::Get<GameTimersConfig>().WaitTimeWhenEveryoneLoadedRaceScene);
}

// Takes over the opening of the count when this client becomes master before anyone has written
// it. An existing count is left alone, because writing 1 would wipe out the players already in it.
void LoadRaceHelper::OnMasterPlayerSwitched(const RoomPlayer& newMasterClient) {
    Room().EventOnMasterPlayerSwitched.Unsubscribe(*this);
    if (!newMasterClient.IsLocal) return;

    Report("master-client-switched");
    Log::Info("[LoadRaceHelper]::MasterPlayerSwitched(): This player is Master.");
    if (PlayersLoaded()) return;
    // That counts this client in: the wait that follows must not count it again.
    Room().SetIntProperty(PLAYERS_WITH_LOADED_SCENE, 1);
    _alreadySetRoomProperty = true;
    Log::Info("[LoadRaceHelper]::MasterPlayerSwitched(): Set PLAYERS_WITH_LOADED_SCENE.");
}

void LoadRaceHelper::LoadCompletedCallback() {
    // A cancelled load must neither fade the music nor unload the menu, which the player may still
    // be using.
    if (_loadCancelled) return;
    _loadCompleted = true;
    ServiceLocator::Get<AudioManager>()->FadeOutMusic();
    Report("load-completed");
    if (const auto menu = ServiceLocator::TryGet<MenuLoader>()) menu->UnloadMenuAssets();
}

}  // namespace tandor
