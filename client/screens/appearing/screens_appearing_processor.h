#pragma once

#include <exception>

#include "client/screens/appearing/appearing_screens_request.h"
#include "client/screens/framework/debug_data_collector.h"
#include "client/screens/loading/screens_loader.h"

namespace tandor {

/// Hides and shows screens one request at a time, in the order in which the requests came.
class ScreensAppearingProcessor : public Tracked, public IDebugDataCollector {
public:
    /// A show or a hide threw.
    Event<const ScreenData&, std::exception_ptr> FailedShowScreen;
    Event<ScreenTypeId> FailedLoadScreen;
    Event<ScreenTypeId> StartedUnloading;
    Event<const ScreenData&> ScreenHidden;

    ScreensAppearingProcessor(const ScreenList& openedScreens, std::unique_ptr<IScreenLoadingStrategy> loadingStrategy);

    void StartLoading(const ScreenData& screen) { _loader.LoadScreen(screen.Id); }

    /// A request waits until all that it shows is loaded, and holds up every later one while it does.
    Task<> Enqueue(ScreenList show, ScreenList hide);

    /// Takes away screens that have left the stack. Without animations they are unloaded on the spot and the waiting
    /// requests never run; those are returned, for the caller to release whoever awaits them.
    AppearingRequests Reset(const ScreenList& openedScreens, bool withoutAnimations, bool cleanQueue);

    void RemoveFromRequestAndUnload(const ScreenData& screen);

    /// Whether a hide step for this open request is waiting or under way.
    bool WillHide(Guid guid) const;

    void GatherDebugData(ScreenManagerDebugData& debugData) const override;

private:
    void TryExecuteNextRequest();
    Task<> Execute(AppearingScreensRequest request);
    Task<> TryHideScreen(ScreenData screenData);
    Task<> TryShowScreen(ScreenData screenData);
    Ref<IScreen> LoadedScreen(ScreenTypeId id, std::string_view verb) const;
    void HandleExceptionAndRemoveScreen(const ScreenData& screenData, std::string_view methodName);

    AppearingRequests ResetImmediately(const ScreenList& openedScreens);
    void TryUnloadScreens(const ScreenList& screens);
    void OnFailedLoad(ScreenTypeId type);

    AppearingRequests _requests;
    ScreensLoader _loader;
    ScreenAppearingRequestDebugInformation _lastRequestInformation;
    std::vector<Guid> _hidesLeft;
    bool _isInProgress = false;
};

}  // namespace tandor
