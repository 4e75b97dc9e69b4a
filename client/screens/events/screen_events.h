#pragma once

#include <exception>

#include "client/screens/events/event_bus.h"
#include "client/screens/framework/screen.h"

// What the screen framework publishes on `EventStreams::UserInterface`.

namespace tandor {

/// A request was put on the stack.
struct ScreenOpeningEvent : EventBase {
    tandor::ScreenData ScreenData;
};

/// A request left the stack. Its screen has not begun to hide yet.
struct ScreenClosingEvent : EventBase {
    tandor::ScreenData ScreenData;
};

/// A hide step ended, whatever its outcome.
struct ScreenHiddenEvent : EventBase {
    tandor::ScreenData ScreenData;
};

/// A screen failed to show or to hide, and was removed.
struct FailedOpenScreenEvent : EventBase {
    tandor::ScreenData ScreenData;
    std::exception_ptr Exception;
};

/// A queued screen ran out of time before its turn came.
struct ScreenExpiredEvent : EventBase {
    tandor::ScreenData ScreenData;
};

/// A queued screen was closed before its turn came.
struct ScreenRemovedFromQueueEvent : EventBase {
    tandor::ScreenData ScreenData;
};

/// A screen that was asked for turned out to be loaded already.
struct ScreenLoadedEvent : EventBase {
    Ref<IScreen> Screen;
    ScreenTypeId Id;
};

/// Follows every change of the stack, even one that leaves the same screen on top.
struct TopScreenChangedEvent : EventBase {
    ScreenTypeId Id;
};

/// Everything is about to be closed.
struct ClosingAllScreensEvent : EventBase {};

}  // namespace tandor
