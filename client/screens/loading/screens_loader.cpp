/*
 * Caches one instance per screen type and decides when it may be unloaded. LoadScreen marks a type
 * as waited for, and the strategy's answer clears the mark; an arrival without a mark counts as
 * cancelled. Such a screen is kept if the stack or a pending request still names its type, and
 * unloaded otherwise.
 */
#include "client/screens/loading/screens_loader.h"

#include <algorithm>
#include <utility>

#include "client/screens/events/screen_events.h"
#include "client/screens/framework/screen_manager_debug_data.h"
#include "client/screens/framework/screen_manager_logger.h"

namespace tandor {

bool ScreenUnloadingHelper::IsAllowedToUnload(ScreenTypeId id) const {
    const auto names = [id](const ScreenList& list) { return std::ranges::count(list, id, &ScreenData::Id) > 0; };
    return !names(_screensStack) && std::ranges::none_of(_requests, [&](const AppearingScreensRequest& request) {
        return names(request.ScreensToShow) || names(request.ScreensToHide);
    });
}

ScreensLoader::ScreensLoader(std::unique_ptr<IScreenLoadingStrategy> loadingStrategy,
                             ScreenUnloadingHelper unloadingHelper)
    : _loadingStrategy(std::move(loadingStrategy)), _unloadingHelper(unloadingHelper) {
    _loadingStrategy->Loaded.Subscribe(*this, &ScreensLoader::OnScreenLoaded);
    _loadingStrategy->FailedLoad.Subscribe(*this, &ScreensLoader::OnFailedLoad);
}

void ScreensLoader::LoadScreen(ScreenTypeId id) {
    // The mark stays until the load ends or is cancelled, so a second request meanwhile starts
    // nothing and is served by the first arrival.
    if (!_waitingForLoad.insert(id).second) {
        ScreenManagerLogger().Log("Screen '{0}' is already waited to be loaded.", id);
        return;
    }

    ScreenManagerLogger().Log("Start loading of the screen '{0}'. Is it cached? {1}.", id, IsLoaded(id));
    if (IsLoaded(id)) {
        const Ref<IScreen> cached = GetScreen(id);
        // A cached screen takes the same path as a fresh one, which also clears the mark set
        // above.
        OnScreenLoaded(cached, id);
        SimpleBusExtensions::Publish(ScreenLoadedEvent{.Screen = cached, .Id = id}, EventStreams::UserInterface());
    } else {
        _loadingStrategy->LoadAsync(id);
    }
}

void ScreensLoader::TryUnload(ScreenTypeId id) {
    ScreenManagerLogger().Log("Unload screen with id - {0}", id);
    // Cleared even if the unload is refused below: a load under way then arrives as cancelled, and
    // is judged again at that point.
    _waitingForLoad.erase(id);

    if (!_unloadingHelper.IsAllowedToUnload(id)) {
        ScreenManagerLogger().Log(
            "Unloading of the screen {0} was skipped, it's in the appearing queue or still active in stack", id);
    } else if (const auto cached = _screensCache.extract(id)) {
        // The cache entry is already out, so a listener that asks IsLoaded gets false.
        StartedUnloading.Raise(id);
        _loadingStrategy->UnloadAsync(cached.mapped());
    }
}

void ScreensLoader::UnloadAllScreens() {
    _waitingForLoad.clear();
    for (const auto& [id, screen] : std::exchange(_screensCache, {})) {
        if (screen) _loadingStrategy->UnloadAsync(screen);
    }
}

void ScreensLoader::OnScreenLoaded(Ref<IScreen> loadedScreen, ScreenTypeId id) {
    const bool wasCanceled = _waitingForLoad.erase(id) == 0;
    ScreenManagerLogger().Log("OnScreenLoaded - {0}. Was loading canceled? {1}", id, wasCanceled);
    loadedScreen->SetId(id);

    // A cancelled load and the one that followed it both arrive, and only the first is needed.
    const Ref<IScreen> kept = _screensCache.try_emplace(id, loadedScreen).first->second;
    // Say a load is cancelled and asked for again: the first arrival uses up the new mark and is
    // cached, the second finds no mark and is dropped here in favour of the first.
    if (kept != loadedScreen) _loadingStrategy->UnloadAsync(loadedScreen);

    if (wasCanceled && _unloadingHelper.IsAllowedToUnload(id)) {
        ScreenManagerLogger().Log("Loading was canceled. Will unload the scene for the screen {0}", id);
        TryUnload(id);
    }
    Loaded.Raise();
}

void ScreensLoader::GatherDebugData(ScreenManagerDebugData& debugData) const {
    debugData.ScreensCache = _screensCache;
}

void ScreensLoader::OnFailedLoad(ScreenTypeId id) {
    // The type is no longer waited for: nothing unloads a screen that never came, so the next request for it would
    // otherwise be taken for one already under way and wait for good.
    _waitingForLoad.erase(id);
    FailedLoad.Raise(id);
}

}  // namespace tandor
