#pragma once

#include "client/screens/appearing/screens_appearing_processor.h"
#include "client/screens/framework/screen_close_awaiter.h"
#include "client/screens/framework/screen_settings.h"
#include "client/screens/queue/screen_queue_manager.h"

namespace tandor {

/// The stack of open screens, and what can be done to it.
class IScreenManager : public IScreenOpener {
public:
    virtual IScreenManagerQueue& Queue() = 0;

    /// The top comes first.
    virtual const ScreenList& OpenedScreens() const = 0;

    /// Ends when the request leaves the stack, and at once when it has left already.
    virtual Task<> WaitUntilStartsHiding(Guid guid) = 0;

    /// Ends when the request's screen has been hidden, whether closed or covered, or has gone without hiding.
    virtual Task<> WaitUntilHidden(Guid guid) = 0;

    virtual void Close(ScreenTypeId id, bool removeFromQueue = true) = 0;
    virtual void Close(Guid guid, bool removeFromQueue = true) = 0;
    virtual void CloseAll(bool instantly = true, bool cleanQueue = true) = 0;

    /// Closes the top screen, if there is one.
    virtual void Back() = 0;

    /// Closes everything when the type is not open.
    virtual void BackTo(ScreenTypeId screenId) = 0;

    /// `None` when nothing is open.
    ScreenTypeId TopScreen() const { return OpenedScreens().empty() ? ScreenTypeId::None : OpenedScreens().front().Id; }
};

/// Keeps the stack of open screens. The stack changes at once; what the player sees follows in the same order.
class ScreenManager : public Tracked, public IScreenManager, public IDebugDataCollector {
public:
    ScreenManager(std::unique_ptr<IScreenLoadingStrategy> screenLoadingStrategy,
                  Ref<const IScreenSettingsProvider> screenSettingsProvider, CancellationToken cancellationToken);

    IScreenManagerQueue& Queue() override { return _queueManager; }
    const ScreenList& OpenedScreens() const override { return _openedScreens; }

    /// Replacing drops the type's other entries without hiding them, and the one instance serves the new request.
    /// What those entries hid shows again, unless the new request hides it.
    Task<Guid> Open(ScreenData screenData, bool shouldReplaceExisting = false) override;

    void Close(ScreenTypeId id, bool removeFromQueue = true) override;
    void Close(Guid guid, bool removeFromQueue = true) override;
    void CloseAll(bool instantly = true, bool cleanQueue = true) override;
    void Back() override;
    void BackTo(ScreenTypeId screenId) override;
    Task<> WaitUntilStartsHiding(Guid guid) override;
    Task<> WaitUntilHidden(Guid guid) override;

    void GatherDebugData(ScreenManagerDebugData& debugData) const override;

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
