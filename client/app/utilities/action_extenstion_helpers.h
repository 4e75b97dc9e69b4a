#pragma once

#include <utility>

#include "platform/base/callback.h"
#include "platform/base/log.h"

namespace tandor {

/// Calls callbacks so that a failing subscriber cannot stop its caller.
class ActionExtenstionHelpers {
public:
    /// Does nothing for an empty callback. An exception is logged and goes no further.
    template <class... Args, class... Given>
    static void TryInvoke(const Callback<Args...>& callback, Given&&... arguments) {
        Guarded([&] { callback(std::forward<Given>(arguments)...); });
    }
};

}  // namespace tandor
