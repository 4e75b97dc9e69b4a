/*
 * Drives the countdown banner from two race events and the frame update. A timeout warning event
 * flips `_warningShown`; the flip that turns it on fades the banner in and loads `_timer` from the
 * balancing constants, and each frame then runs the timer down and refreshes the label.
 */
#include "client/race_view/hud/warnings/race_timeout_warning_ui.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/game_manager.h"
#include "client/race/race_dispatcher.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/engine/animation/tweens.h"

namespace tandor {

void RaceTimeoutWarningUI::OnCreate() {
    backgroundImage->SetActive(false);
    // Without a `GameManager` the banner stays hidden and listens to nothing.
    if (!ServiceLocator::ContainsInstanceOf<GameManager>()) return;

    RaceDispatcher().On<sim::EventRaceTimeoutWarning>().Subscribe(*this, &RaceTimeoutWarningUI::RaceTimeoutWarning);
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(*this, &RaceTimeoutWarningUI::RaceEnded);
    backgroundImage->alpha = text->alpha = 0;
}

void RaceTimeoutWarningUI::RaceTimeoutWarning(const sim::EventRaceTimeoutWarning&) {
    _warningShown = !_warningShown;
    // The second event leaves the timer at zero, while the first has it overwritten by
    // `StartCountdownWarning`.
    _timer = 0;
    if (_warningShown) StartCountdownWarning();
    UpdateText();
}

void RaceTimeoutWarningUI::StartCountdownWarning() {
    backgroundImage->SetActive(true);
    tween::Fade(text, 1, 1);
    tween::Fade(backgroundImage, 1, 1).OnComplete({*this, &RaceTimeoutWarningUI::Pulse});

    const sim::GameConstantsDatabase& constants = *ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase();
    // The constants are in minutes: a timeout of 5 and a trigger of 4 would give 60 seconds.
    _timer =
        (constants.RACE_INACTIVITY_TIMEOUT_MINUTES - constants.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES).AsFloat() * 60;
}

void RaceTimeoutWarningUI::Pulse() {
    tween::Fade(text, 0.2f, 1).Yoyo();
    tween::Fade(backgroundImage, 0.2f, 1).Yoyo();
}

void RaceTimeoutWarningUI::OnUpdate() {
    if (!_warningShown) return;
    _timer = std::max(0.0f, _timer - Time::Delta());
    UpdateText();
}

void RaceTimeoutWarningUI::UpdateText() {
    const int seconds = static_cast<int>(_timer);
    // The label is rewritten only when the whole second changes. 75.9 is cut to 75 and reads 1:15.
    if (std::exchange(_shownSeconds, seconds) == seconds) return;
    text->SetText(Format(TEXT_TO_SHOW, Format("{0:0}:{1:00}", seconds / 60, seconds % 60)));
}

void RaceTimeoutWarningUI::RaceEnded(const sim::EventRaceEnded& event) {
    // A race that ended by this very timeout keeps its banner.
    if (event.raceTimedOut) return;
    _warningShown = false;
    backgroundImage->SetActive(false);
}

}  // namespace tandor
