#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "client/screens/framework/screen_data.h"
#include "client/screens/going_home.h"
#include "platform/engine/objects/object.h"

namespace tandor {

class IScreenManager;
class ScreenManager;
class ScreenSettingsProvider;
struct ScreenManagerDebugData;

enum class SwitchMode { CloseAllPrevious = 0, CloseLast = 1 };

struct OpenOptions {
    bool showLoadingIndicator = false;
    bool hidePreviousScreens = false;
    bool replaceExisting = false;
};

/// The one way to open, close, switch and queue screens, by their class.
///
///     TandorScreenManager::Open<OptionsScreen>({.hidePreviousScreens = true});
///     TandorScreenManager::Open<ErrorPopup>(ErrorPopupContext{...});
///
/// A context is given as a record, or as a shared pointer when the caller wants to keep using the same one.
class TandorScreenManager : public Component {
    template <class Given, class T>
    static constexpr bool IS_CONTEXT_OF = std::is_same_v<Given, typename T::ContextType> ||
                                          std::is_same_v<Given, std::shared_ptr<typename T::ContextType>>;

public:
    std::shared_ptr<ScreenSettingsProvider> mobileScreens;
    std::shared_ptr<ScreenSettingsProvider> webglScreens;

    /// Start-up calls this once, before it registers the instance.
    void Initialize();

    Ref<ScreenSettingsProvider> GetScreenSettingsProvider() const;
    void GatherDebugData(ScreenManagerDebugData& debugData) const;

    /// Ends when the screen has been shown, or has failed to, and gives the request's guid.
    template <class T>
    static Task<Guid> OpenAsync(OpenOptions options = {}) {
        return OpenScreen(ScreenTypeProvider::Get<T>(), {}, options);
    }

    template <class T, class TContext>
        requires IS_CONTEXT_OF<TContext, T>
    static Task<Guid> OpenAsync(TContext context, OpenOptions options = {}) {
        return OpenScreen(ScreenTypeProvider::Get<T>(), Share(std::move(context)), options);
    }

    template <class T>
    static void Open(OpenOptions options = {}) {
        OpenAsync<T>(options);
    }

    template <class T, class TContext>
        requires IS_CONTEXT_OF<TContext, T>
    static void Open(TContext context, OpenOptions options = {}) {
        OpenAsync<T>(std::move(context), options);
    }

    /// Opens the screen, and closes the previous ones without waiting for it to appear.
    template <class T>
    static void SwitchTo(SwitchMode switchMode = SwitchMode::CloseAllPrevious) {
        SwitchToScreen(ScreenTypeProvider::Get<T>(), {}, switchMode);
    }

    template <class T, class TContext>
        requires IS_CONTEXT_OF<TContext, T>
    static void SwitchTo(TContext context, SwitchMode switchMode = SwitchMode::CloseAllPrevious) {
        SwitchToScreen(ScreenTypeProvider::Get<T>(), Share(std::move(context)), switchMode);
    }

    /// Opens the screen when the parent, by default the present top screen, is on top.
    template <class T>
    static void Enqueue(std::optional<ScreenTypeId> parentScreen = {}) {
        EnqueueScreen(ScreenTypeProvider::Get<T>(), {}, parentScreen);
    }

    template <class T, class TContext>
        requires IS_CONTEXT_OF<TContext, T>
    static void Enqueue(TContext context, std::optional<ScreenTypeId> parentScreen = {}) {
        EnqueueScreen(ScreenTypeProvider::Get<T>(), Share(std::move(context)), parentScreen);
    }

    /// Closes every open screen of the class, and takes it out of every queue.
    template <class T>
    static void Close() {
        Close(ScreenTypeProvider::Get<T>());
    }

    static void Close(ScreenTypeId id);
    static void Close(Guid guid);
    static void CloseAll(bool instantly = true, bool cleanQueue = true);
    /// Closes the top screen.
    static void Back();

    /// Switches to the screen when it is not open.
    template <class T>
    static void BackTo() {
        BackTo(ScreenTypeProvider::Get<T>());
    }

    /// The screen that the catalogue names as home. Throws when it names none.
    static ScreenTypeId Home();

    template <class T>
    static bool IsOpened() {
        return IsOpened(ScreenTypeProvider::Get<T>());
    }

    template <class T>
    static bool IsPlanned() {
        return IsPlanned(ScreenTypeProvider::Get<T>());
    }

    /// The top comes first.
    static ScreenList GetOpenedScreens();
    static ScreenTypeId GetTopScreen();

    static Task<> WaitUntilHidden(Guid guid);
    static Task<> WaitUntilStartsHiding(Guid guid);

private:
    friend void BackToHome();
    friend void SwitchToHome();

    template <class TContext>
    static ScreenContext Share(TContext record) {
        return ScreenContext(std::make_shared<TContext>(std::move(record)));
    }

    template <class TContext>
    static ScreenContext Share(std::shared_ptr<TContext> record) {
        return ScreenContext(std::move(record));
    }

    static IScreenManager& GetScreenManager();
    static Task<Guid> OpenScreen(ScreenTypeId id, ScreenContext context, OpenOptions options);
    static void SwitchToScreen(ScreenTypeId id, ScreenContext context, SwitchMode switchMode);
    static void EnqueueScreen(ScreenTypeId id, ScreenContext context, std::optional<ScreenTypeId> parentScreen);
    static void BackTo(ScreenTypeId id);
    static bool IsOpened(ScreenTypeId id);
    static bool IsPlanned(ScreenTypeId id);

    std::shared_ptr<ScreenManager> _screenManager;
};

}  // namespace tandor
