#pragma once

#include <cstdint>

#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Shows the time that has passed, to developers: in production it hides itself.
class UITimer : public Component {
public:
    /// Not read: the seconds always show.
    bool showSeconds = true;
    bool showMinutes = true;
    bool showHours = true;
    Ref<ui::Label> timerText;

    void StartTimer();
    void StopTimer();

    /// Shows the parts of the span and not their totals, so what is left out is lost.
    void SetTimerText(std::int64_t seconds);

protected:
    void OnStart() override;

private:
    Routine Tick(std::int64_t startTime);
};

}  // namespace tandor
