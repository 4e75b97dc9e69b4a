/*
 * Shows a log line's text and runs its timed fades, then reports its end.
 */
#include "client/race_view/hud/log/action_log_ui.h"

#include "platform/engine/animation/tweens.h"

namespace tandor {

void ActionLogUI::SetLog(std::string richText) {
    text->SetText(std::move(richText));
    StartRoutine(Live());
}

Routine ActionLogUI::Live() {
    AlphaOf(*this).set(0);
    // Not awaited, so the wait includes it: 3 + 0.8 seconds in all by default.
    tween::Fade(*this, 1, fadeInOutDuration);
    co_await Delay(timeToRemove);
    co_await tween::Fade(*this, 0, fadeInOutDuration);
    LogUIDestroyed.Raise(*this);
}

}  // namespace tandor
