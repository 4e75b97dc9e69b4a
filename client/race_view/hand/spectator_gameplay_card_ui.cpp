/*
 * Releasing the pointer here just ends the long press: the pending tooltip is cancelled, or the
 * open one closed.
 */
#include "client/race_view/hand/spectator_gameplay_card_ui.h"

namespace tandor {

void SpectatorGameplayCardUI::OnPointerUp(const ui::PointerEvent&) {
    StopTooltipTimer();
    if (cardTooltipUI->IsOpen()) cardTooltipUI->Deactivate();
}

}  // namespace tandor
