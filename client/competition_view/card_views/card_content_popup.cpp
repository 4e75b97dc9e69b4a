/*
 * Shows a given list of cards in a popup and keeps track of the views that display them.
 */
#include "client/competition_view/card_views/card_content_popup.h"

#include "platform/base/text.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void CardContentPopup::OnCreate() {
    CollectViews();
}

void CardContentPopup::ShowPopup(sim::EFactionTypes faction, std::vector<sim::CardData> cards) {
    factionType = faction;
    deckItemsData = std::move(cards);
    subtitleText->SetText(Format("{0} cards", deckItemsData.size()));
    ListCards(*scrollContent, cardContentUITemplate, deckItemsData);
    // `ListCards` may have added views, so they are collected again after it; before it, the new
    // ones would be missed.
    CollectViews();
    SetActive(true);
}

void CardContentPopup::CollectViews() {
    cardContentsUIList = scrollContent->GetAllInChildren<CardContent_New>(Search::All);
}

}  // namespace tandor
