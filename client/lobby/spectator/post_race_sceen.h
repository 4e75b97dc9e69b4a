#pragma once

#include <cstdint>

#include "platform/engine/ui/ui.h"

namespace tandor {

/// What a spectator sees once a live event's race is over, until its post-race phase ends and the spectator's menu
/// comes back. It is made hidden.
class PostRaceSceen : public Component {
public:
    /// Seconds left, shown while the view waits.
    Ref<ui::Label> timer;

    void ShowUI(std::int64_t postRaceTimestamp);
    void HideUI();
    void TimerEnded();

protected:
    void OnUpdate() override;

private:
    bool _timerEnded = false;
    std::int64_t _preraceEndAt = 0;
};

void BuildLayout(PostRaceSceen& view);

}  // namespace tandor
