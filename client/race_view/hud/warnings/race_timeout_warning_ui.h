#pragma once

#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/events.h"

namespace tandor {

/// A pulsing banner that counts down to the end of a race in which nothing happens.
class RaceTimeoutWarningUI : public Component {
public:
    static constexpr const char* TEXT_TO_SHOW = "The match will timeout in {0} due to inactivity.";

    Ref<ui::Graphic> backgroundImage;
    Ref<ui::Label> text;

    /// The first starts the countdown, and the second stops it at zero.
    void RaceTimeoutWarning(const sim::EventRaceTimeoutWarning& event);
    void RaceEnded(const sim::EventRaceEnded& event);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void StartCountdownWarning();
    void Pulse();
    void UpdateText();

    bool _warningShown = false;
    float _timer = 0;
    int _shownSeconds = -1;
};

void BuildLayout(RaceTimeoutWarningUI& warning);

}  // namespace tandor
