/*
 * Shows one bot's pulses as a whole number and as a bar. InitUI stores the bot's id and maximum
 * before it subscribes, since the event handler relies on both.
 */
#include "client/race_view/hud/counters/pulse_cells_ui.h"

#include "client/race/race_dispatcher.h"
#include "client/screens/widgets/sliced_filled_tween_extension.h"
#include "platform/base/text.h"

namespace tandor {

void PulseCellsUI::InitUI(const sim::Bot& playerBot) {
    UpdateBarWithBotStats(playerBot);
    RaceDispatcher().On<sim::EventBotPulsesChanged>().Subscribe(*this, &PulseCellsUI::PulsesChanged);
}

void PulseCellsUI::UpdateBarWithBotStats(const sim::Bot& playerBot) {
    _player = playerBot.PlayerId;
    _maxQuantityOfPulses = playerBot.Pulses.MaxValue.AsFloat();
    ModifyCurrentPulsesUI(playerBot.Pulses.CurrentValue.AsFloat());
}

void PulseCellsUI::PulsesChanged(const sim::EventBotPulsesChanged& event) {
    // The event may concern another bot, whose pulses must not reach this bar.
    if (event.bot.PlayerId == _player) ModifyCurrentPulsesUI(event.bot.Pulses.CurrentValue.AsFloat());
}

void PulseCellsUI::ModifyCurrentPulsesUI(float currentPulses) {
    // The cast drops the fraction, so 3.7 reads as 3 while the bar shows the exact share.
    pulseCellsText->SetText(ToText(static_cast<int>(currentPulses)));

    // A slower, earlier change would otherwise outlast this one and leave the bar at its own value.
    _filling.Kill();
    const float target = _maxQuantityOfPulses > 0 ? currentPulses / _maxQuantityOfPulses : 0;
    // The duration equals the distance, so the bar moves at an even pace: from 0.3 to 0.8 takes
    // 0.5.
    _filling = SlicedFilledTweenExtension::DOFillAmount(bar, target, std::abs(target - bar->fillAmount));
}

}  // namespace tandor
