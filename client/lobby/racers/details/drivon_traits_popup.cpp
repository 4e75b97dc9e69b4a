/*
 * Takes the player's racers as a list when the popup opens and shows the one at the current index.
 * All paging goes through TurnTo, which refuses an index outside the list.
 */
#include "client/lobby/racers/details/drivon_traits_popup.h"

#include <algorithm>

#include "client/lobby/racers/player_data_provider.h"
#include "platform/base/text.h"

namespace tandor {

Task<> DrivonTraitsPopup::Initialize(std::shared_ptr<DrivonTraitsPopupContext> context) {
    _allBots.clear();
    if (const auto player = PlayerDataProvider::Get()) {
        for (const auto& racer : player->drivonDataList) _allBots.push_back(racer->botData);
    }
    // For a racer that is not in the list, find gives the end, so the index equals the count and
    // TurnTo changes nothing.
    TurnTo(std::ranges::find(_allBots, context->BotData) - _allBots.begin());
    return {};
}

void DrivonTraitsPopup::TurnTo(std::ptrdiff_t index) {
    const std::ptrdiff_t count = std::ssize(_allBots);
    if (index < 0 || index >= count) return;

    _paginationIndex = index;
    // With three racers, index 0 disables the previous button, index 2 the next one, and the text
    // runs from 1 to 3.
    previousButton->SetInteractable(index > 0);
    nextButton->SetInteractable(index < count - 1);
    paginationText->SetText(Format("{0} of {1}", index + 1, count));
    drivonTraitElement->ConfigureBotData(*_allBots[static_cast<std::size_t>(index)]);
}

}  // namespace tandor
