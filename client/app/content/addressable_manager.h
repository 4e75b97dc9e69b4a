#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/content/content.h"

namespace tandor {

/// Downloads the content that the client does not ship with, and loads race scenes by key.
class AddressableManager : public Component {
public:
    static constexpr const char* INITIAL_CONTENT_LABEL = "InitialContent";
    static constexpr const char* ARENA_SCENE_LABEL = "ArenaScene";

    /// Gives a scene that is ready but not built: the caller activates it.
    using SceneLoad = ContentOperation<LoadedContent>;

    /// The initial content of a desktop build. No build downloads it.
    std::string initialDesktopDownloads;
    std::string initialMobileDownloads = INITIAL_CONTENT_LABEL;
    /// The label of the initial content being downloaded, once the download has started.
    std::string initialDownloads;

    /// Once a frame, with the fraction and a text such as "12.50 MB /40.00 MB".
    Event<float, const std::string&> OnInitialAssetsDownloadProgress;
    Event<> OnInitialAssetsDownloadCompleted;
    /// In place of the completion. `StartOnceThereIsInternet` may then be called again.
    Event<> OnInitialAssetsDownloadFailed;

    static float BToMB(std::int64_t bytes) { return static_cast<float>(bytes) / 1000 / 1000; }

    /// Lists the race scenes, and downloads the initial content.
    Task<> StartOnceThereIsInternet();

    bool InitialAssetsDownloaded() const { return _initialAssetsDownloaded; }

    /// For each race scene's key, whether it is known to be on the device.
    const std::map<std::string, bool>& ArenaAssetDownloadedDict() const { return _arenaAssetDownloadedDict; }

    /// Gives whether the scene's content is on the device afterwards. A failure is logged.
    Task<bool> DownloadArenaAsset(std::string sceneKey);

    SceneLoad LoadSceneASyncWithSceneName(const std::string& sceneKey, Callback<float> progressCallback = {},
                                          Callback<> successCallback = {},
                                          Callback<const std::string&> failCallback = {});

    /// Unloads the scene of the last load.
    Routine UnloadSceneAsync(Callback<> doneCallback = {});

    static void ReleaseMemory();

protected:
    /// Registers it, so that it is reached through `ServiceLocator` once the start-up has activated it.
    void OnCreate() override;

    /// Throws when the download fails.
    virtual Task<> DownloadInitialAssets();

    bool _initialAssetsDownloaded = false;

private:
    Task<> SaveAllRaceScenesToDownload();
    Task<> DownloadMissingArenaAsset(std::string sceneKey);
    static Routine OnSceneLoadAsyncCallbacks(SceneLoad load, Callback<float> progress, Callback<> done,
                                             Callback<const std::string&> fail);

    std::map<std::string, bool> _arenaAssetDownloadedDict;
    /// Kept also when the load failed.
    std::optional<SceneLoad> _sceneLoadOpHandle;
};

/// The ghost's content manager: it shows nothing, so it needs no initial content.
class AddressableManagerGhostAI : public AddressableManager {
protected:
    Task<> DownloadInitialAssets() override {
        _initialAssetsDownloaded = true;
        return {};
    }
};

}  // namespace tandor
