/*
 * Fetches remote content in two stages and runs scene loads. The start-up sets the address, lists
 * the arena scenes as not yet downloaded and downloads the initial content; until that has
 * succeeded, `DownloadArenaAsset` refuses. Scene loads report through callbacks from a routine,
 * and the latest load is remembered so that it can be unloaded later.
 */
#include "client/app/content/addressable_manager.h"

#include <utility>

#include <malloc.h>

#include "client/app/content/mobile_remote_path.h"
#include "client/app/service_locator.h"
#include "client/app/utilities/action_extenstion_helpers.h"

namespace tandor {

void AddressableManager::OnCreate() {
    GetObject().MakePersistent();
    ServiceLocator::Register<AddressableManager>(*this);
}

Task<> AddressableManager::StartOnceThereIsInternet() {
    try {
        // The address comes before the initialization, and the scene list before the download. A
        // failure in any of these steps ends in the same failed event.
        Content::SetAddress(MobileRemotePath::Path());
        co_await Content::Initialize();
        co_await SaveAllRaceScenesToDownload();

        Log::Info("[AddressableManager]:: Content system initialized, loading assets");
        co_await DownloadInitialAssets();
    } catch (const std::exception& error) {
        Log::Error("[AddressableManager]:: The initial download failed: {0}", error.what());
        OnInitialAssetsDownloadFailed.Raise();
    }
}

Task<> AddressableManager::SaveAllRaceScenesToDownload() {
    // Calling the start again resets every arena to false, even one downloaded before, until
    // `DownloadArenaAsset` confirms it again. If the listing throws, the map stays empty.
    _arenaAssetDownloadedDict.clear();
    const std::vector<std::string> keys = co_await Content::Locate({ARENA_SCENE_LABEL});
    for (const std::string& key : keys) _arenaAssetDownloadedDict[key] = false;
}

Task<> AddressableManager::DownloadInitialAssets() {
    initialDownloads = initialMobileDownloads;
    const float total = BToMB(co_await Content::DownloadSize({initialDownloads}));
    Log::Info("[AddressableManager]:: Download assets with label:{0} : size: {1}", initialDownloads, total);

    const ContentOperation<> download = Content::Download({initialDownloads});
    while (!download.IsDone()) {
        co_await NextFrame();
        const float fraction = download.Fraction();
        // With 40,000,000 bytes the total is 40, so a fraction of 0.3125 gives "12.50 MB /40.00
        // MB".
        OnInitialAssetsDownloadProgress.Raise(fraction, Format("{0:0.00} MB /{1:0.00} MB", fraction * total, total));
    }
    // The loop ends on failure as well as on success. This wait throws the error, which keeps the
    // completion below from being announced.
    co_await download;

    // Set before the event, so that a subscriber can ask for an arena at once.
    _initialAssetsDownloaded = true;
    Log::Info("[AddressableManager]:: Initial content downloaded");
    OnInitialAssetsDownloadCompleted.Raise();
}

Task<bool> AddressableManager::DownloadArenaAsset(std::string sceneKey) {
    if (!_initialAssetsDownloaded) {
        Log::Error("[AddressableManager]::DownloadArenaAsset()::Initial Assets were not downloaded.");
        Log::Error("[AddressableManager]::DownloadArenaAsset()::Please check what could happen and fix it");
        co_return false;
    }

    // Adds a key that the listing did not have, but keeps an earlier true. Content already known
    // to be on the device thus still counts as present when a later attempt fails.
    _arenaAssetDownloadedDict.try_emplace(sceneKey, false);
    try {
        co_await DownloadMissingArenaAsset(sceneKey);
        _arenaAssetDownloadedDict[sceneKey] = true;
    } catch (const ContentError& error) {
        Log::Error("[AddressableManager]::DownloadArenaAsset():: {0} failed: {1}", sceneKey, error.what());
    }
    co_return _arenaAssetDownloadedDict[sceneKey];
}

Task<> AddressableManager::DownloadMissingArenaAsset(std::string sceneKey) {
    const std::int64_t bytes = co_await Content::DownloadSize({sceneKey});
    // Nothing left to fetch is a success: the normal return lets the caller mark the arena as
    // downloaded.
    if (bytes == 0) {
        Log::Info("[AddressableManager]::DownloadArenaAsset():: {0} is already downloaded", sceneKey);
        co_return;
    }

    Log::Info("[AddressableManager]::DownloadArenaAsset():: {0} is being downloaded:: size:{1}", sceneKey,
              BToMB(bytes));
    co_await Content::Download({sceneKey});
    Log::Info("[AddressableManager]::DownloadArenaAsset():: {0} has finished downloading", sceneKey);
}

AddressableManager::SceneLoad AddressableManager::LoadSceneASyncWithSceneName(
    const std::string& sceneKey, Callback<float> progressCallback, Callback<> successCallback,
    Callback<const std::string&> failCallback) {
    const SceneLoad load = Content::Load(sceneKey);
    // A later load replaces this handle, so `UnloadSceneAsync` reaches just the latest one.
    _sceneLoadOpHandle = load;
    StartRoutine(OnSceneLoadAsyncCallbacks(load, std::move(progressCallback), std::move(successCallback),
                                           std::move(failCallback)));
    return load;
}

// The load and the callbacks are taken by value because the routine outlives the call that started
// it.
Routine AddressableManager::OnSceneLoadAsyncCallbacks(SceneLoad load, Callback<float> progress, Callback<> done,
                                                      Callback<const std::string&> fail) {
    // Even a scene that is at hand reports a frame later, when the caller holds the load that it has to activate.
    do {
        // Reported before each wait and not after the last one, so the final fraction may be below
        // 1.
        ActionExtenstionHelpers::TryInvoke(progress, load.Fraction());
        co_await NextFrame();
    } while (!load.IsDone());

    try {
        // Already finished here: the wait returns at once or throws the load's error, which picks
        // the callback.
        co_await load;
        ActionExtenstionHelpers::TryInvoke(done);
    } catch (const std::exception& error) {
        Log::Error("[{0}]::OnSceneLoadAsyncCallbacks()::op.Status:{1} - Message:{2} --StackTrace:{3}",
                   "AddressableManager", "Failed", error.what(), "");
        ActionExtenstionHelpers::TryInvoke(fail, error.what());
    }
}

Routine AddressableManager::UnloadSceneAsync(Callback<> doneCallback) {
    // Cleared before the wait, so a second call during the unloading finds nothing and does not
    // unload the scene twice.
    const std::optional<SceneLoad> load = std::exchange(_sceneLoadOpHandle, std::nullopt);
    if (load && load->HasSucceeded()) co_await Scenes::Unload(load->Result().Key());
    // Also runs when there was no scene to unload.
    if (doneCallback) doneCallback();
}

void AddressableManager::ReleaseMemory() {
    // Assets are freed with their last user, so all that is left is to give their memory back to the system.
    malloc_trim(0);
}

}  // namespace tandor
