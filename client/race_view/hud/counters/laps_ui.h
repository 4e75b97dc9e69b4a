#pragma once

#include <limits>
#include <vector>

#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Shows the watched racer's lap, and marks the start of each new one.
class LapsUI : public Component {
public:
    static constexpr const char* LAP_CHANGED_STATE = "GameplayLapsCounterChangedAnimation";

    Ref<ui::Label> lapText;
    Ref<ui::Label> maxLapText;
    /// From the start of the animation to the change of the numbers.
    float delayAnimationDurationSec = 1;
    Ref<Animator> animator;
    Ref<ui::Image> newLapSprite;
    /// One for each lap; the last serves every later one.
    std::vector<ui::Sprite> lapsCounterIcons;

    void Init(int lap, int maxLaps);
    /// A lap never goes back.
    void UpdateRaceLaps(int lap, int maxLaps);

private:
    Routine UpdateTextWithDelay(int lap, int maxLaps, float duration);
    void Write(int lap, int maxLaps);

    int _currentLap = std::numeric_limits<int>::min();
};

void BuildLayout(LapsUI& laps);

}  // namespace tandor
