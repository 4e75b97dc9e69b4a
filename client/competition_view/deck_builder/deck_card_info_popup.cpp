/*
 * Holds a copy of the card and the callback from ShowPopup until a button is pressed, then passes
 * the one to the other and closes.
 */
#include "client/competition_view/deck_builder/deck_card_info_popup.h"

#include <exception>

#include "platform/base/log.h"

namespace tandor {

void DeckCardInfoPopup::ShowPopup(const sim::CardData& card, bool showAdd, bool showRemove,
                                  Callback<const sim::CardData&> callback) {
    _data = card;
    _callback = std::move(callback);
    SetActive(true);
    cardContent->SetCardContent(card);
    addButton->SetActive(showAdd);
    removeButton->SetActive(showRemove);
}

void DeckCardInfoPopup::OnButtonClicked() {
    // An exception from the callback ends in the log, so the popup still closes.
    try {
        _callback(_data);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
    HidePopup();
}

void DeckCardInfoPopup::HidePopup() {
    _callback = {};
    SetActive(false);
}

}  // namespace tandor
