/*
 * Works through a queue of requests, each of which hides some screens and then shows others. A
 * request starts when none is running and all that it shows is loaded, so every event that may
 * change this tries the queue again: a new request, a finished load, a failed load or the end of
 * the request before. An exception from one screen is logged and raised as an event, and the
 * request goes on with the next screen. Requests are matched by guid, which stands for one
 * opening, but loading and unloading go by screen type.
 */
#include "client/screens/appearing/screens_appearing_processor.h"

#include <algorithm>
#include <utility>

#include "client/app/utilities/engine_logger.h"
#include "client/screens/events/screen_events.h"
#include "client/screens/framework/screen_manager_debug_data.h"

namespace tandor {
namespace {

const EngineLogger& Logger() {
    return Logs::GetLogger<ScreensAppearingProcessor>();
}

void InitializeScreenIfNew(const ScreenData& screenData, IScreen& screen) {
    // A missing context never counts as the same, so a screen opened without one is initialized at
    // each show.
    const bool sameContext = screenData.Context && screenData.Context == screen.Context();
    if (!sameContext || screen.State() == ScreenState::Unknown) screen.Initialize(screenData.Context);
}

}  // namespace

// The loader's helper is given _requests here, so that member must stay declared before _loader.
ScreensAppearingProcessor::ScreensAppearingProcessor(const ScreenList& openedScreens,
                                                     std::unique_ptr<IScreenLoadingStrategy> loadingStrategy)
    : _loader(std::move(loadingStrategy), ScreenUnloadingHelper(openedScreens, _requests)) {
    _loader.Loaded.Subscribe(*this, &ScreensAppearingProcessor::TryExecuteNextRequest);
    _loader.FailedLoad.Subscribe(*this, &ScreensAppearingProcessor::OnFailedLoad);
    _loader.StartedUnloading.Subscribe(*this, [this](ScreenTypeId type) { StartedUnloading.Raise(type); });
}

Task<> ScreensAppearingProcessor::Enqueue(ScreenList show, ScreenList hide) {
    _requests.push_back({std::move(show), std::move(hide)});
    // The task is taken before the queue is tried, because the new request may start at once and
    // leave the queue.
    const Task<> executed = _requests.back().CompletionSource.GetTask();
    TryExecuteNextRequest();
    return executed;
}

AppearingRequests ScreensAppearingProcessor::Reset(const ScreenList& openedScreens, bool withoutAnimations,
                                                   bool cleanQueue) {
    if (!withoutAnimations) {
        // With animations the reset is one more request at the back. Those already waiting still
        // run, so there are none to return, and cleanQueue has no effect.
        Enqueue({}, openedScreens);
        return {};
    }

    AppearingRequests discarded = ResetImmediately(openedScreens);
    // The waiting requests are dropped in either case; cleanQueue decides only about the loads.
    if (cleanQueue) _loader.CancelAllLoads();
    return discarded;
}

void ScreensAppearingProcessor::RemoveFromRequestAndUnload(const ScreenData& screen) {
    // Other openings of the same screen type keep their place. A request that ends up empty stays
    // in the queue, so its task still completes in turn.
    const auto same = [&](const ScreenData& other) { return other.ScreenGuid == screen.ScreenGuid; };
    for (AppearingScreensRequest& request : _requests) {
        std::erase_if(request.ScreensToHide, same);
        std::erase_if(request.ScreensToShow, same);
    }
    _loader.TryUnload(screen.Id);
}

bool ScreensAppearingProcessor::WillHide(Guid guid) const {
    // The running request has already left the queue, so its remaining hides are looked up in
    // _hidesLeft.
    return std::ranges::count(_hidesLeft, guid) > 0 || std::ranges::any_of(_requests, [guid](const auto& request) {
               return std::ranges::count(request.ScreensToHide, guid, &ScreenData::ScreenGuid) > 0;
           });
}

void ScreensAppearingProcessor::GatherDebugData(ScreenManagerDebugData& debugData) const {
    debugData.IsAppearingProcessorWorking = _isInProgress;
    debugData.LastRequestInformation = _lastRequestInformation;
    debugData.AppearingScreensRequests = _requests;
    _loader.GatherDebugData(debugData);
}

void ScreensAppearingProcessor::TryExecuteNextRequest() {
    if (_requests.empty() || _isInProgress) return;

    // Only the front request is examined, which keeps the order even when a later one is ready.
    // Screens to hide are not checked, as hiding one that is not loaded merely fails and is
    // skipped.
    for (const ScreenData& screen : _requests.front().ScreensToShow) {
        if (_loader.IsLoaded(screen.Id)) continue;
        Logger().Log("Screen {0} isn't loaded yet...", screen.Id);
        Logger().Log("Can't execute the next request, it has not loaded screens. Waiting...");
        return;
    }

    // Once out of the queue, the request can no longer be altered by a removal or a failed load.
    AppearingScreensRequest next = std::move(_requests.front());
    _requests.pop_front();
    Execute(std::move(next));
}

Task<> ScreensAppearingProcessor::Execute(AppearingScreensRequest request) {
    // Keeps a copy for ResetImmediately and the debug data, and sets both progress flags back to
    // false.
    _lastRequestInformation = {request};
    _isInProgress = true;
    // All guids are listed before the first hide, so WillHide also answers true for the screens
    // still awaiting their turn.
    for (const ScreenData& screen : request.ScreensToHide) _hidesLeft.push_back(screen.ScreenGuid);

    for (const ScreenData& screen : request.ScreensToHide) co_await TryHideScreen(screen);
    _lastRequestInformation.HideScreensProcessed = true;
    for (const ScreenData& screen : request.ScreensToShow) co_await TryShowScreen(screen);
    _lastRequestInformation.ShowScreensProcessed = true;
    Guarded([&] { TryUnloadScreens(request.ScreensToHide); });

    // Cleared before the task completes, so that a request made by whoever was waiting can start
    // at once. If it does, the call below finds the processor busy and returns.
    _isInProgress = false;
    request.CompletionSource.Complete();
    TryExecuteNextRequest();
}

Task<> ScreensAppearingProcessor::TryHideScreen(ScreenData screenData) {
    try {
        const Ref<IScreen> screen = LoadedScreen(screenData.Id, "hide");
        // A screen in any other state has nothing to animate and goes straight to the steps after
        // the catch.
        if (screen->State() == ScreenState::Shown) {
            co_await screen->Hide();

            // Closing everything at once destroys a screen even in the middle of its animation.
            if (screen) screen->SetActive(false);
        }
    } catch (...) {
        HandleExceptionAndRemoveScreen(screenData, "TryHideScreen");
    }
    // These steps also run when the hide failed or was not needed, so listeners hear of each
    // screen in the request and WillHide stops reporting it.
    std::erase(_hidesLeft, screenData.ScreenGuid);
    ScreenHidden.Raise(screenData);
    SimpleBusExtensions::Publish(ScreenHiddenEvent{.ScreenData = screenData}, EventStreams::UserInterface());
}

Task<> ScreensAppearingProcessor::TryShowScreen(ScreenData screenData) {
    try {
        const Ref<IScreen> screen = LoadedScreen(screenData.Id, "show");
        if (screen->State() == ScreenState::Unknown) co_await screen->PrepareToActivate();

        screen->SetActive(true);
        // The guid is set before Initialize and Show, because a screen closes itself by guid and
        // must name this opening.
        screen->SetGuid(screenData.ScreenGuid);
        InitializeScreenIfNew(screenData, *screen);
        screen->SetDrawingOrder(screenData.DrawingOrder);
        // A screen that is already shown just takes the new guid, context and drawing order,
        // without a second animation.
        if (screen->State() == ScreenState::Unknown || screen->State() == ScreenState::Hidden) co_await screen->Show();
    } catch (...) {
        HandleExceptionAndRemoveScreen(screenData, "TryShowScreen");
    }
}

Ref<IScreen> ScreensAppearingProcessor::LoadedScreen(ScreenTypeId id, std::string_view verb) const {
    if (_loader.IsLoaded(id)) return _loader.GetScreen(id);
    // Both callers throw this inside their own try block, so it ends as a logged failure of one
    // screen.
    throw std::logic_error(Format("Bug: Cannot {0} not loaded screen ({1}). It was skipped.", verb, id));
}

void ScreensAppearingProcessor::HandleExceptionAndRemoveScreen(const ScreenData& screenData,
                                                               std::string_view methodName) {
    // Yields the exception only while it is being handled, so this method must be called from a
    // catch block. It removes nothing itself; it raises the event, for hides as well as shows.
    const std::exception_ptr exception = std::current_exception();
    FailedShowScreen.Raise(screenData, exception);
    Logger().LogError("Have caught an exception on {0}, Screen : {1}\n{2}", methodName, screenData.Id,
                      ExceptionText(exception));
}

AppearingRequests ScreensAppearingProcessor::ResetImmediately(const ScreenList& openedScreens) {
    AppearingRequests discarded = std::exchange(_requests, {});
    // The request under way is no longer in the queue, so its screens come from the copy that
    // Execute keeps, which is set whenever the flag is.
    if (_isInProgress) TryUnloadScreens(_lastRequestInformation.Request->ScreensToHide);
    for (const AppearingScreensRequest& request : discarded) TryUnloadScreens(request.ScreensToHide);
    TryUnloadScreens(openedScreens);

    // A request under way runs to its end, but nothing waits for it any more.
    _isInProgress = false;
    return discarded;
}

void ScreensAppearingProcessor::TryUnloadScreens(const ScreenList& screens) {
    for (const ScreenData& screen : screens) _loader.TryUnload(screen.Id);
}

void ScreensAppearingProcessor::OnFailedLoad(ScreenTypeId type) {
    // A screen that was closed while it loaded is out of the stack, but its request would still hold up the rest.
    for (AppearingScreensRequest& request : _requests) {
        // The failure concerns the type, so every waiting opening of it is dropped, whatever its
        // guid.
        const auto failed = [type](const ScreenData& screen) { return screen.Id == type; };
        std::erase_if(request.ScreensToShow, failed);
        std::erase_if(request.ScreensToHide, failed);
    }
    FailedLoadScreen.Raise(type);
    // The front request may have been waiting for just this screen. If it was to show two and the
    // other is loaded, it can now run with that one.
    TryExecuteNextRequest();
}

}  // namespace tandor
