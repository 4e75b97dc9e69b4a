#pragma once

#include "client/screens/appearing/screens_appearing_processor.h"
#include "client/screens/framework/screen_close_awaiter.h"
#include "client/screens/framework/screen_settings.h"
#include "client/screens/queue/screen_queue_manager.h"

namespace tandor {

/// Keeps the stack of open screens. The stack changes at once; what the player sees follows in the same order.
class ScreenManager : public Tracked, public IScreenOpener {
public:
    ScreenManager(std::unique_ptr<IScreenLoadingStrategy> screenLoadingStrategy,
                  Ref<const IScreenSettingsProvider> screenSettingsProvider, CancellationToken cancellationToken);

    ScreenQueueManager& Queue() { return _queueManager; }

    /// The top comes first.
    const ScreenList& OpenedScreens() const { return _openedScreens; }
    ScreenTypeId TopScreen() const { return _openedScreens.empty() ? ScreenTypeId::None : _openedScreens.front().Id; }

    /// Replacing drops the type's other entries without hiding them, and the one instance serves the new request.
    /// What those entries hid shows again, unless the new request hides it.
    Task<Guid> Open(ScreenData screenData, bool shouldReplaceExisting) override;

    void Close(ScreenTypeId id, bool removeFromQueue = true);
    void Close(Guid guid, bool removeFromQueue = true);
    void CloseAll(bool instantly = true, bool cleanQueue = true);

    /// Closes the top screen, if there is one.
    void Back();

    /// Closes everything when the type is not open.
    void BackTo(ScreenTypeId screenId);

    /// Ends when the request leaves the stack, and at once when it has left already.
    Task<> WaitUntilStartsHiding(Guid guid);

    /// Ends when the request's screen has been hidden, whether closed or covered, or has gone without hiding.
    Task<> WaitUntilHidden(Guid guid);

    void GatherDebugData(ScreenManagerDebugData& debugData) const;

private:
    using Filter = std::function<bool(const ScreenData&)>;

    Task<> OpenScreen(ScreenData screenData);
    void CloseScreens(const Filter& shouldClose);
    void CloseFromTop(std::ptrdiff_t count);
    void ProcessClosingScreens(const ScreenList& removed);
    void NotifyAboutStartClosingScreens(const ScreenList& closingScreens);
    void RemoveScreenEverywhere(const ScreenData& screenData);
    void OnUpdateTopScreen();

    /// The top comes first.
    ScreenList TakeFromStack(const Filter& matches);
    ScreenList GetVisibleScreens() const;
    bool IsInStack(Guid guid) const;
    bool IsGone(Guid guid) const { return !IsInStack(guid) && !_appearingProcessor.WillHide(guid); }
    void CompleteWaitsOnGoneScreens();

    void OnFailedShowScreen(const ScreenData& screen, std::exception_ptr exception);
    void OnFailedLoadScreen(ScreenTypeId screenType);
    void OnScreenHidden(const ScreenData& screen) { _screenCloseAwaiter.NotifyWhenScreenHidden(screen.ScreenGuid); }
    void OnScreenStartedUnloading(ScreenTypeId typeId) { _queueManager.RemoveQueue(typeId); }

    ScreenList _openedScreens;
    ScreenNameProvider _nameProvider;
    ScreenCloseAwaiter _screenCloseAwaiter;
    ScreenQueueManager _queueManager;
    ScreensAppearingProcessor _appearingProcessor;
};

}  // namespace tandor
