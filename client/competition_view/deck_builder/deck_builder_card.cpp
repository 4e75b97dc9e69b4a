/*
 * Keeps the state of one card or slot in the deck builder and turns it into looks. The empty,
 * filtered and hovered flags are independent; the setters change one and then call ShowState,
 * which derives the frame, face and add button from all three. Clicks are passed on to the actions
 * given to SetCard.
 */
#include "client/competition_view/deck_builder/deck_builder_card.h"

#include "client/app/service_locator.h"
#include "client/competition/decks_service.h"
#include "client/competition_view/card_views/card_look.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/kit/theme.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

Color BackgroundColorOf(sim::ECardTypes type) {
    for (const auto& [listed, color] : DecksService::CartTypeBgColors) {
        if (listed == type) return color;
    }
    return WHITE;
}

}  // namespace

void DeckBuilderCard::SetEmptyCard() {
    CardData = {};
    _isEmpty = true;
    // This makes the slot visible, so a caller that wants it hidden must deactivate it after this
    // method, as ShowSlots does.
    SetActive(true);
    ShowState();
}

void DeckBuilderCard::SetCard(sim::CardData card, Actions actions) {
    CardData = std::move(card);
    _actions = std::move(actions);
    _isEmpty = false;
    SetActive(true);
    addButton->SetActive(static_cast<bool>(_actions.onAdd));
    removeButton->SetActive(static_cast<bool>(_actions.onRemove));
    infoButton->SetActive(static_cast<bool>(_actions.onInfo));

    look.Show(CardData);
    look.background->color = BackgroundColorOf(CardData.CardType);
    ShowState();
}

// Needs filteredReason, which the collection layout sets and the deck slot layout does not.
void DeckBuilderCard::SetFilteredState(std::string text) {
    _isFiltered = true;
    filteredReason->SetText(std::move(text));
    ShowState();
}

void DeckBuilderCard::SetUnfilteredState() {
    _isFiltered = false;
    ShowState();
}

void DeckBuilderCard::OnHover(bool hovered) {
    _isHovered = hovered;
    ShowState();
}

void DeckBuilderCard::OnClicked() {
    // A click flips the highlight: if the pointer had already lit the card, the click puts the
    // glow out.
    OnHover(!_isHovered);
    Report(_actions.onClick);
}

void DeckBuilderCard::OnAddClicked() {
    Report(_actions.onAdd);
    OnHover(false);
}

void DeckBuilderCard::OnInfoClicked() {
    Report(_actions.onInfo);
    OnHover(false);
}

/// The action gets a copy, because it may give this slot another card.
void DeckBuilderCard::Report(const Action& action) const {
    action(sim::CardData(CardData));
}

void DeckBuilderCard::ShowState() {
    // The filtered state outranks the type, so a refused card loses its accent in the frame and in
    // the glow.
    const Color accent = _isFiltered ? theme::Line : AccentOf(CardData.CardType);
    frame->SetStyle(_isEmpty ? theme::Sunken : theme::Accented(accent));
    // The glow is added on top of the style just set, so it has to come second.
    if (_isHovered && !_isEmpty) frame->glow = {accent.WithAlpha(0.7f), 16};

    face->SetActive(!_isEmpty);
    face->material.grey = _isFiltered ? 1 : 0;
    addButton->SetInteractable(!_isFiltered);
    // The label's parent is the panel around it; switching the panel hides the box together with
    // the text.
    if (filteredReason) filteredReason->GetObject().Parent()->SetActive(_isFiltered);
}

}  // namespace tandor
