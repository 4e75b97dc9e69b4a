/*
 * Puts one deck into the centre of a carousel and switches the look of its items, ticks and bars.
 * PopulateDecks hands the deck and its action to the centre item, which keeps the deck and ties
 * the action to its button, and then adds that same item to deckItems. Selection is purely visual
 * here: the setters toggle images and buttons and report nothing back.
 */
#include "client/lobby/deck_selection/deck_carousel.h"

namespace tandor {

void DeckItemUI::InitDeckUI(sim::DeckDatabase::DeckData deck, Callback<> onShowDeckContents) {
    deckData = std::move(deck);
    showDeckContentsButton->Clicked.Subscribe(*this, [onShowDeckContents] { onShowDeckContents(); });
    showDeckContentsButton->SetActive(false);
}

void DeckItemUI::SetCardSelected(bool isSelected) {
    Transform& picture = deckImg->GetTransform();
    picture.localScale = isSelected ? picture.localScale * 1.1f : Vec3{1};
    borderImg->SetEnabled(isSelected);
    showDeckContentsButton->SetActive(isSelected);
}

void DeckSelectionCheckmarkUI::Init(sim::EFactionTypes faction) {
    Faction = faction;
    SetSelection(false);
}

void DeckSelectionCheckmarkUI::SetSelection(bool isSelected) {
    selectedImg->SetEnabled(isSelected);
    unselectedImg->SetEnabled(!isSelected);
}

void DeckStatItemUI::SetStats(std::string name, float percentage) {
    statName->SetText(std::move(name));
    // The fill runs from 0 to 1, so a percentage of 75 becomes 0.75.
    bar->fillAmount = percentage / 100;
}

void DecksContainer::PopulateDecks(sim::DeckDatabase::DeckData deck, Callback<> showDeckContents) {
    centerDeckItemUI->InitDeckUI(std::move(deck), std::move(showDeckContents));
    centerDeckItemUI->OnDeckItemSelected.Subscribe(*this, &DecksContainer::OnDeckSelected);
    deckItems.push_back(centerDeckItemUI);
}

/// A deck of the carousel is only ever chosen by being in the centre.
void DecksContainer::OnDeckSelected(const std::string&) {}

}  // namespace tandor
