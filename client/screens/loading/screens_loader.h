#pragma once

#include <map>
#include <set>

#include "client/screens/appearing/appearing_screens_request.h"
#include "client/screens/framework/debug_data_collector.h"
#include "client/screens/framework/screen.h"

namespace tandor {

/// Knows whether anything still refers to a screen type.
class ScreenUnloadingHelper {
public:
    ScreenUnloadingHelper(const ScreenList& screensStack, const AppearingRequests& requests)
        : _screensStack(screensStack), _requests(requests) {}

    bool IsAllowedToUnload(ScreenTypeId id) const;

private:
    const ScreenList& _screensStack;
    const AppearingRequests& _requests;
};

/// Keeps the one loaded instance of each screen type for as long as it is needed.
class ScreensLoader : public Tracked, public IDebugDataCollector {
public:
    Event<> Loaded;
    Event<ScreenTypeId> FailedLoad;
    Event<ScreenTypeId> StartedUnloading;

    ScreensLoader(std::unique_ptr<IScreenLoadingStrategy> loadingStrategy, ScreenUnloadingHelper unloadingHelper);
    ~ScreensLoader() override { UnloadAllScreens(); }

    void LoadScreen(ScreenTypeId id);
    void TryUnload(ScreenTypeId id);

    /// Screens that are still on their way are unloaded as they arrive, unless they have been opened again.
    void CancelAllLoads() { _waitingForLoad.clear(); }
    void UnloadAllScreens();

    bool IsLoaded(ScreenTypeId id) const { return _screensCache.contains(id); }
    Ref<IScreen> GetScreen(ScreenTypeId id) const { return _screensCache.at(id); }
    void GatherDebugData(ScreenManagerDebugData& debugData) const override;

private:
    void OnScreenLoaded(Ref<IScreen> loadedScreen, ScreenTypeId id);
    void OnFailedLoad(ScreenTypeId id);

    std::unique_ptr<IScreenLoadingStrategy> _loadingStrategy;
    ScreenUnloadingHelper _unloadingHelper;
    std::map<ScreenTypeId, Ref<IScreen>> _screensCache;
    std::set<ScreenTypeId> _waitingForLoad;
};

}  // namespace tandor
