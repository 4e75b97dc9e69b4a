/*
 * At the start every tooltip is hidden and the message goes to the one for the chosen side, which
 * showing and hiding look up anew each time.
 */
#include "client/screens/buttons/button_with_tooltip.h"

#include <algorithm>

namespace tandor {

void ButtonWithTooltip::OnStart() {
    for (const Tooltip& tooltip : tooltips) tooltip.tooltipGO->SetActive(false);
    Chosen().text->SetText(tooltipMessage);
}

const ButtonWithTooltip::Tooltip& ButtonWithTooltip::Chosen() const {
    // If two entries share a side, the first one is used.
    const auto found = std::ranges::find(tooltips, tooltipSide, &Tooltip::side);
    if (found == tooltips.end()) throw std::logic_error(GetObject().name + " has no tooltip for its side.");
    return *found;
}

}  // namespace tandor
