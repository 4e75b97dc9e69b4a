#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/events.h"

namespace tandor {

/// Shows the watched racer's pulses, which pay for cards, as a number and a bar.
class PulseCellsUI : public Component {
public:
    Ref<ui::Label> pulseCellsText;
    Ref<ui::Fillable> bar;
    /// Hidden from the start.
    Ref<Object> maxPowerText;

    /// Also starts following the racer's pulses.
    void InitUI(const sim::Bot& playerBot);
    void UpdateBarWithBotStats(const sim::Bot& playerBot);

protected:
    void OnCreate() override {
        bar->fillAmount = 0;
        maxPowerText->SetActive(false);
    }

private:
    void PulsesChanged(const sim::EventBotPulsesChanged& event);
    void ModifyCurrentPulsesUI(float currentPulses);

    sim::PlayerSlot _player;
    float _maxQuantityOfPulses = 0;
    Tween _filling;
};

void BuildLayout(PulseCellsUI& pulses);

}  // namespace tandor
