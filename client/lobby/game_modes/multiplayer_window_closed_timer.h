#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/event.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// A text that counts down to a start time, by the server's clock.
class MultiplayerWindowClosedTimer : public Component {
public:
    static constexpr const char* OPENS_IN_TEXT_WITH_DAYS = "OPENS IN <b><color=white>{0:D2}d : {1:D2}h</b>";
    static constexpr const char* OPENS_IN_TEXT_WITHOUT_DAYS = "OPENS IN <b><color=white>{0:D2}h : {1:D2}m</b>";
    static constexpr const char* OPENS_IN_TEXT_WITHOUT_HOURS = "OPENS IN <b><color=white>{0:D2}m : {1:D2}s</b>";

    Ref<ui::Label> timerText;
    Event<> timerEndedEvent;

    /// Takes Unix seconds. With 0 nothing is counted, and `text` shows instead.
    void SetTimer(std::int64_t nextStartTime, std::optional<std::string> text = {});
    void SetTimerText(std::int64_t secondsToStart);

protected:
    // The text may lie elsewhere in the layout.
    void OnEnable() override { timerText->SetActive(true); }
    void OnDisable() override {
        if (timerText) timerText->SetActive(false);
    }

private:
    Routine CountDown();

    std::int64_t _nextStartTime = 0;
};

}  // namespace tandor
