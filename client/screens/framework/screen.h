#pragma once

#include "client/screens/appearing/appearing_screen_behaviour.h"
#include "client/screens/framework/screen_data.h"
#include "platform/base/event.h"

namespace tandor {

enum class ScreenState { Unknown = -1, Hidden = 0, Shown = 1, Appearing = 2, Disappearing = 3 };

/// What the framework asks of a screen. `Show` must end in the state `Shown`, and `Hide` in `Hidden`.
class IScreen : public IAppearingScreenBehaviour {
public:
    virtual ScreenState State() const = 0;

    virtual ScreenTypeId Id() const = 0;
    virtual void SetId(ScreenTypeId id) = 0;

    virtual const ScreenContext& Context() const = 0;

    /// The open request that the screen is showing.
    virtual Guid GetGuid() const = 0;
    virtual void SetGuid(Guid guid) = 0;

    /// Awaited before the first show of a screen whose state is `Unknown`.
    virtual Task<> PrepareToActivate() = 0;

    /// Started but not awaited, so it may still be running when the screen shows.
    virtual Task<> Initialize(ScreenContext context) = 0;

    virtual void SetDrawingOrder(int order) = 0;
    virtual void SetActive(bool state) = 0;
    virtual void CloseScreen() = 0;
};

/// Makes and destroys screen instances.
class IScreenLoadingStrategy {
public:
    /// Each load raises exactly one of these, possibly before `LoadAsync` returns. The screen arrives inactive.
    Event<Ref<IScreen>, ScreenTypeId> Loaded;
    Event<ScreenTypeId> FailedLoad;

    virtual ~IScreenLoadingStrategy() = default;
    virtual Task<> LoadAsync(ScreenTypeId id) = 0;
    virtual Task<> UnloadAsync(Ref<IScreen> screen) = 0;
};

}  // namespace tandor
