/*
 * Keeps the current lap and, when it rises, plays the flag animation at once and rewrites the
 * numbers after a delay.
 */
#include "client/race_view/hud/counters/laps_ui.h"

#include <algorithm>

#include "platform/base/text.h"

namespace tandor {

void LapsUI::Init(int lap, int maxLaps) {
    _currentLap = std::max(lap, 1);
    Write(_currentLap, maxLaps);
}

void LapsUI::UpdateRaceLaps(int lap, int maxLaps) {
    if (lap < _currentLap) return;
    // Crossing the line for the last time in a race of 3 may report lap 4. It is cut to 3, equals
    // the current lap and changes nothing.
    lap = std::max(1, std::min(lap, maxLaps));
    if (lap == _currentLap) return;

    _currentLap = lap;
    // With 3 icons, lap 5 takes the icon at index 2. With none, the sprite is empty and the
    // animation is skipped, but the numbers still change.
    const std::size_t icons = std::min<std::size_t>(lapsCounterIcons.size(), lap);
    newLapSprite->overrideSprite = icons > 0 ? lapsCounterIcons[icons - 1] : ui::Sprite();
    if (newLapSprite->overrideSprite) animator->Play(LAP_CHANGED_STATE);
    StartRoutine(UpdateTextWithDelay(lap, maxLaps, delayAnimationDurationSec));
}

Routine LapsUI::UpdateTextWithDelay(int lap, int maxLaps, float duration) {
    co_await Delay(duration);
    Write(lap, maxLaps);
}

void LapsUI::Write(int lap, int maxLaps) {
    lapText->SetText(ToText(lap));
    maxLapText->SetText(ToText(maxLaps));
}

}  // namespace tandor
