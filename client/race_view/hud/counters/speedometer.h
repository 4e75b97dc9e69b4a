#pragma once

#include <vector>

#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/events.h"

namespace tandor {

/// Shows the watched racer's speed as a number and a row of bars.
class Speedometer : public Component {
public:
    Ref<ui::Label> totalSpeedtext;
    /// In km/h: the speed at which every bar is lit.
    int maxSpeed = 250;
    /// Slowest first.
    std::vector<Ref<ui::Graphic>> bars;

    void SpectatorChangedTargetBot(sim::PlayerSlot slot) { _currentPlayerRef = slot; }

protected:
    void OnStart() override;

private:
    Routine ChooseRacer();
    void UpdateBotPosition(const sim::EventBotPositionChanged& event);
    void BotDead(const sim::EventBotDead& event);
    void BotStun(const sim::EventBotStun& event);
    void Show(int speedInKmh);

    sim::PlayerSlot _currentPlayerRef;
};

void BuildLayout(Speedometer& speedometer);

}  // namespace tandor
