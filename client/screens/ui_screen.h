#pragma once

#include <memory>

#include "client/screens/base_screen.h"

namespace tandor {

/// A screen that is opened with a record of the class `TContext`.
template <class TContext = void>
class UIScreen : public BaseScreen {
public:
    using ContextType = TContext;

    Task<> Initialize(ScreenContext context) final {
        co_await BaseScreen::Initialize(context);
        co_await Initialize(context.As<TContext>());
    }

protected:
    /// Runs for every open with a new record, also on a screen that is showing. The record is null when none was given.
    virtual Task<> Initialize(std::shared_ptr<TContext> context) = 0;
};

/// A screen that needs no record.
template <>
class UIScreen<void> : public BaseScreen {
public:
    using ContextType = void;

    Task<> Initialize(ScreenContext context) final {
        co_await BaseScreen::Initialize(context);
        co_await Initialize();
    }

protected:
    /// Runs each time the screen is opened or uncovered.
    virtual Task<> Initialize() { return {}; }
};

}  // namespace tandor
