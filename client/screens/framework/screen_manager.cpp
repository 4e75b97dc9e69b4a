/*
 * Keeps the list of open requests, top first, and turns changes to it into work for the appearing
 * processor. Opening and closing edit the list at once, then queue what has to be shown and
 * hidden; the closing signals, the bus events and the queue manager's new top follow from the
 * edited list. Events from the processor lead back here: a failure takes entries out and shows
 * again what they covered, and a hidden screen ends its wait.
 */
#include "client/screens/framework/screen_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "client/screens/events/screen_events.h"
#include "client/screens/framework/screen_manager_debug_data.h"
#include "client/screens/framework/screen_manager_logger.h"

namespace tandor {
namespace {

template <class... Args>
void LogWithFrame(std::string_view pattern, const Args&... arguments) {
    ScreenManagerLogger().Log("[{0}] {1}", Time::FrameCount(), Format(pattern, arguments...));
}

auto OfType(ScreenTypeId id) {
    return [id](const ScreenData& screen) { return screen.Id == id; };
}

auto WithGuid(Guid guid) {
    return [guid](const ScreenData& screen) { return screen.ScreenGuid == guid; };
}

}  // namespace

const EngineLogger& ScreenManagerLogger() {
    return Logs::GetLogger<ScreenManager>();
}

// The processor is built on _openedScreens, which the class declares first: the list exists before
// the processor takes it and is destroyed after it.
ScreenManager::ScreenManager(std::unique_ptr<IScreenLoadingStrategy> screenLoadingStrategy,
                             Ref<const IScreenSettingsProvider> screenSettingsProvider,
                             CancellationToken cancellationToken)
    : _nameProvider(std::move(screenSettingsProvider)),
      _queueManager(*this, std::move(cancellationToken)),
      _appearingProcessor(_openedScreens, std::move(screenLoadingStrategy)) {
    _appearingProcessor.FailedShowScreen.Subscribe(*this, &ScreenManager::OnFailedShowScreen);
    _appearingProcessor.FailedLoadScreen.Subscribe(*this, &ScreenManager::OnFailedLoadScreen);
    _appearingProcessor.ScreenHidden.Subscribe(*this, &ScreenManager::OnScreenHidden);
    _appearingProcessor.StartedUnloading.Subscribe(*this, &ScreenManager::OnScreenStartedUnloading);
    ScreenTypeId::SetScreenNameProvider(_nameProvider);
}

Task<Guid> ScreenManager::Open(ScreenData screenData, bool shouldReplaceExisting) {
    if (shouldReplaceExisting) {
        const ScreenList replaced = TakeFromStack(OfType(screenData.Id));
        // What a replaced entry hid comes back, as when it closes, unless the new one hides it in turn. Nothing else
        // would ever show it again.
        if (!screenData.ShouldHidePrevious && std::ranges::any_of(replaced, &ScreenData::ShouldHidePrevious))
            _appearingProcessor.Enqueue(GetVisibleScreens(), {});
    }
    const Task<> shown = OpenScreen(screenData);
    // Replaced entries get no hide request of their own, so no signal would end the waits on them.
    // The sweep runs after the new entry is in place and before the await, so those waiters need
    // not sit through the new screen's loading.
    CompleteWaitsOnGoneScreens();

    co_await shown;
    co_return screenData.ScreenGuid;
}

void ScreenManager::Close(ScreenTypeId id, bool removeFromQueue) {
    CloseScreens(OfType(id));
    if (removeFromQueue) _queueManager.RemoveScreenFromAllQueues(id);
}

void ScreenManager::Close(Guid guid, bool removeFromQueue) {
    CloseScreens(WithGuid(guid));
    if (removeFromQueue) _queueManager.RemoveScreenFromAllQueues(guid);
}

void ScreenManager::CloseAll(bool instantly, bool cleanQueue) {
    LogWithFrame("CloseAllScreensHandler. Instantly: {0}. CleanQueue: {1}", instantly, cleanQueue);
    SimpleBusExtensions::Publish(ClosingAllScreensEvent{}, EventStreams::UserInterface());

    const ScreenList closing = std::exchange(_openedScreens, {});
    const AppearingRequests discarded = _appearingProcessor.Reset(closing, instantly, cleanQueue);
    NotifyAboutStartClosingScreens(closing);
    if (cleanQueue) _queueManager.Clear();

    // Waiters may open screens of their own, so they resume only now that everything is in order.
    for (const AppearingScreensRequest& request : discarded) request.CompletionSource.Complete();
    CompleteWaitsOnGoneScreens();
}

void ScreenManager::Back() {
    const ScreenTypeId from = TopScreen();
    // On an empty stack CloseFromTop(1) would step past the end of the list.
    if (from != ScreenTypeId::None) CloseFromTop(1);
    LogWithFrame("Back to previous screen. From: {0} -> To:{1}", from, TopScreen());
}

void ScreenManager::BackTo(ScreenTypeId screenId) {
    const ScreenTypeId from = TopScreen();
    // The index of the first match is the number of entries above it. With three entries and the
    // wanted type at the bottom, the index is 2 and the upper two close; a wanted type already on
    // top gives 0 and closes nothing.
    CloseFromTop(std::ranges::find_if(_openedScreens, OfType(screenId)) - _openedScreens.begin());
    LogWithFrame("Back to previous screen. From: {0} -> To:{1}", from, TopScreen());
}

Task<> ScreenManager::WaitUntilStartsHiding(Guid guid) {
    return IsInStack(guid) ? _screenCloseAwaiter.WaitUntilStartsHiding(guid) : Task<>();
}

Task<> ScreenManager::WaitUntilHidden(Guid guid) {
    // Leaving the stack is not enough here: while the processor still has the screen to hide, the
    // wait stays open until OnScreenHidden.
    return IsGone(guid) ? Task<>() : _screenCloseAwaiter.WaitUntilHidden(guid);
}

void ScreenManager::GatherDebugData(ScreenManagerDebugData& debugData) const {
    _queueManager.GatherDebugData(debugData);
    _appearingProcessor.GatherDebugData(debugData);
    debugData.ScreenStack = _openedScreens;
}

Task<> ScreenManager::OpenScreen(ScreenData screenData) {
    LogWithFrame("Open screen {0}. (Screen was added to the stack.)", screenData.Id);
    // The order goes one above the current top, not by the number of entries. With orders 3, 2, 1
    // and the middle one closed, the next gets 4, where a count would give 3 a second time.
    screenData.DrawingOrder = _openedScreens.empty() ? 1 : _openedScreens.front().DrawingOrder + 1;
    // Copied before the insertion, or the new screen would be on its own list of screens to hide.
    ScreenList toHide = screenData.ShouldHidePrevious ? _openedScreens : ScreenList();
    // The entry must be in the stack before loading starts, because OnFailedLoadScreen finds what
    // to remove by looking there.
    _openedScreens.insert(_openedScreens.begin(), screenData);

    // A load that fails on the spot has taken the entry out again, and leaves nothing to show.
    _appearingProcessor.StartLoading(screenData);
    if (!IsInStack(screenData.ScreenGuid)) return {};

    const Task<> shown = _appearingProcessor.Enqueue({screenData}, std::move(toHide));
    OnUpdateTopScreen();
    SimpleBusExtensions::Publish(ScreenOpeningEvent{.ScreenData = screenData}, EventStreams::UserInterface());
    return shown;
}

void ScreenManager::CloseScreens(const Filter& shouldClose) {
    ScreenList bottomFirst = TakeFromStack(shouldClose);
    // TakeFromStack gives the top first; after the reversal the hide list, the waits and the
    // closing events run from the bottom up.
    std::ranges::reverse(bottomFirst);
    ProcessClosingScreens(bottomFirst);
}

void ScreenManager::CloseFromTop(std::ptrdiff_t count) {
    const ScreenList removed(_openedScreens.begin(), _openedScreens.begin() + count);
    _openedScreens.erase(_openedScreens.begin(), _openedScreens.begin() + count);
    ProcessClosingScreens(removed);
}

void ScreenManager::ProcessClosingScreens(const ScreenList& removed) {
    // Runs after the removal, so GetVisibleScreens sees what is left. Take entries 4, 3, 2, 1 of
    // which only 3 hides the ones below: 4 and 3 are visible, and closing 3 asks for 4, 2 and 1.
    const bool uncovers = std::ranges::any_of(removed, &ScreenData::ShouldHidePrevious);
    _appearingProcessor.Enqueue(uncovers ? GetVisibleScreens() : ScreenList(), removed);
    NotifyAboutStartClosingScreens(removed);
}

void ScreenManager::NotifyAboutStartClosingScreens(const ScreenList& closingScreens) {
    for (const ScreenData& screen : closingScreens) {
        _screenCloseAwaiter.NotifyWhenScreenStartHiding(screen.ScreenGuid);
        SimpleBusExtensions::Publish(ScreenClosingEvent{.ScreenData = screen}, EventStreams::UserInterface());
    }
    OnUpdateTopScreen();
}

void ScreenManager::RemoveScreenEverywhere(const ScreenData& screenData) {
    // The entry leaves the stack before the unload is asked for, since ScreenUnloadingHelper
    // refuses a type that the stack still names.
    NotifyAboutStartClosingScreens(TakeFromStack(WithGuid(screenData.ScreenGuid)));
    _appearingProcessor.RemoveFromRequestAndUnload(screenData);
    _appearingProcessor.Enqueue(GetVisibleScreens(), {});
}

void ScreenManager::OnUpdateTopScreen() {
    SimpleBusExtensions::Publish(TopScreenChangedEvent{.Id = TopScreen()}, EventStreams::UserInterface());
    _queueManager.UpdateTopScreen(TopScreen());
}

ScreenList ScreenManager::TakeFromStack(const Filter& matches) {
    ScreenList taken;
    std::ranges::copy_if(_openedScreens, std::back_inserter(taken), matches);
    std::erase_if(_openedScreens, matches);
    return taken;
}

ScreenList ScreenManager::GetVisibleScreens() const {
    // Everything from the top down to the first entry that hides the rest, that entry included;
    // the whole stack when none does.
    const auto cover = std::ranges::find_if(_openedScreens, &ScreenData::ShouldHidePrevious);
    return {_openedScreens.begin(), cover == _openedScreens.end() ? cover : cover + 1};
}

bool ScreenManager::IsInStack(Guid guid) const {
    return std::ranges::any_of(_openedScreens, WithGuid(guid));
}

void ScreenManager::CompleteWaitsOnGoneScreens() {
    _screenCloseAwaiter.CompleteWhere([this](Guid guid) { return IsGone(guid); });
}

void ScreenManager::OnFailedShowScreen(const ScreenData& screen, std::exception_ptr exception) {
    RemoveScreenEverywhere(screen);
    SimpleBusExtensions::Publish(FailedOpenScreenEvent{.ScreenData = screen, .Exception = std::move(exception)},
                                 EventStreams::UserInterface());
    CompleteWaitsOnGoneScreens();
}

// Works by type and not by guid: one loaded instance serves all requests for a type, so when it
// cannot be had they fail together.
void ScreenManager::OnFailedLoadScreen(ScreenTypeId screenType) {
    _queueManager.RemoveQueue(screenType);
    _queueManager.RemoveScreenFromAllQueues(screenType);

    // All of them leave before anything is shown again, or one would be asked to show in place of another.
    const ScreenList failed = TakeFromStack(OfType(screenType));
    if (!failed.empty()) {
        NotifyAboutStartClosingScreens(failed);
        _appearingProcessor.Enqueue(GetVisibleScreens(), {});
    }
    CompleteWaitsOnGoneScreens();
}

}  // namespace tandor
