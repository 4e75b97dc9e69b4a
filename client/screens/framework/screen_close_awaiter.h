#pragma once

#include <map>

#include "client/screens/framework/screen_data.h"

namespace tandor {

/// The waits for open requests to leave the stack, and to be hidden. A wait ends at the first signal after its start.
class ScreenCloseAwaiter {
public:
    Task<> WaitUntilStartsHiding(Guid guid) { return _closingScreenCompletions[guid].GetTask(); }
    Task<> WaitUntilHidden(Guid guid) { return _hiddenScreenCompletions[guid].GetTask(); }

    void NotifyWhenScreenStartHiding(Guid guid) { CompleteWaiting(guid, _closingScreenCompletions); }
    void NotifyWhenScreenHidden(Guid guid) { CompleteWaiting(guid, _hiddenScreenCompletions); }

    /// Ends both waits of every request for which no signal will come.
    void CompleteWhere(const std::function<bool(Guid)>& isGone) {
        for (Completions* completions : {&_closingScreenCompletions, &_hiddenScreenCompletions}) {
            for (const auto& [guid, source] : Completions(*completions)) {
                if (isGone(guid)) CompleteWaiting(guid, *completions);
            }
        }
    }

private:
    using Completions = std::map<Guid, CompletionSource<>>;

    static void CompleteWaiting(Guid guid, Completions& completions) {
        if (const auto waiting = completions.extract(guid)) waiting.mapped().Complete();
    }

    Completions _closingScreenCompletions;
    Completions _hiddenScreenCompletions;
};

}  // namespace tandor
