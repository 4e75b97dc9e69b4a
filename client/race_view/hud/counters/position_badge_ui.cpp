/*
 * Turns a position into an ordinal and rewrites the label just when the position has changed.
 */
#include "client/race_view/hud/counters/position_badge_ui.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"

namespace tandor {

void PositionBadgeUI::InitPlayerPosition(int position) {
    // Forgets the last position, so that the same one is written again.
    _currentPosition = -1;
    SetPosition(position);
}

void PositionBadgeUI::SetPosition(int newPosition) {
    static constexpr std::array SUFFIXES{"st", "nd", "rd", "th"};
    if (std::exchange(_currentPosition, newPosition) == newPosition) return;
    if (newPosition < 1) return positionText->SetText("");

    // Position 2 takes index 1, "nd"; position 7 is capped at 4 and takes index 3, "th". The check
    // above keeps 0 from wrapping round in the unsigned subtraction.
    const char* suffix = SUFFIXES[std::min<std::size_t>(newPosition, SUFFIXES.size()) - 1];
    positionText->SetText(Format("{0}<size=48><uppercase>{1}</uppercase></size>", newPosition, suffix));
}

}  // namespace tandor
