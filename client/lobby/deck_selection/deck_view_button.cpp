/*
 * Runs a deck tile in its three forms and turns pointer events into the actions its owner
 * supplied. SetDeck, SetAddDeckState or SetDeckAsPlaceholder chooses the form; after that,
 * hovering or clicking reveals the action buttons, and a pressed button reports the stored deck.
 * The tile knows nothing of its neighbours: it calls onTouched and leaves it to the owner to hide
 * the actions of the others.
 */
#include "client/lobby/deck_selection/deck_view_button.h"

#include <algorithm>

#include "client/competition/decks_service.h"
#include "platform/base/time.h"

namespace tandor {

void DeckViewButton::SetIsAddState(bool isAddState) {
    _isAddState = isAddState;
    addStateBackground->color = addStateIdle;
    addState->SetActive(isAddState);
    showDeckState->SetActive(!isAddState);
    buttonsHolder->SetActive(false);
    // The offer of a new deck ends up not interactable here, so an owner that wants it clickable
    // must enable it after SetAddDeckState.
    SetInteractable(!isAddState);
}

void DeckViewButton::SetAddDeckState(DeckAction onAddClicked) {
    // With the deck cleared, Report hands a null deck to the action, which marks the request as
    // one for a new deck.
    _deck = nullptr;
    SetIsAddState(true);
    _actions.onSelect = std::move(onAddClicked);
}

void DeckViewButton::SetDeckAsPlaceholder() {
    // Neither of the other two forms is switched off here, so this is meant for a freshly built
    // tile, where both are still hidden.
    placeholderState->SetActive(true);
    SetInteractable(false);
}

void DeckViewButton::SetDeck(SharedDeck deck, Actions actions, bool isArenaSelectionFlow) {
    _deck = std::move(deck);
    _actions = std::move(actions);
    SetIsAddState(false);

    deckImage->sprite = _deck->IconSprite();
    deckBackgroundImage->color = _deck->BGColor();
    deckTitle->SetLiteralText(_deck->DisplayName);
    const auto shares = _deck->Statistics();
    statistics->values.assign(shares.begin(), shares.end());

    selectButton->SetActive(static_cast<bool>(_actions.onSelect));
    selectButton->SetInteractable(true);
    updateButton->SetActive(static_cast<bool>(_actions.onUpdate));
    previewButton->SetActive(static_cast<bool>(_actions.onPreview));
    deleteButton->SetActive(static_cast<bool>(_actions.onDelete));

    const SharedDeck selected = DecksService::SelectedDeck();
    // The deck already in use is only marked as selected. Passing false skips onSelect, which
    // would otherwise choose it anew each time the tiles are built.
    if (!isArenaSelectionFlow && selected && selected->Id == _deck->Id) return OnSelectClicked(false);
    RemoveSelection();
}

/// The action comes first, because the screen answers it by clearing the selection of every tile.
void DeckViewButton::OnSelectClicked(bool triggerCallback) {
    if (triggerCallback) _actions.onSelect(_deck);
    SetSelected(true);
    // A selected deck cannot be picked a second time.
    selectButton->SetInteractable(false);
}

void DeckViewButton::RemoveSelection() {
    SetSelected(false);
}

void DeckViewButton::SetSelected(bool selected) {
    _isSelected = selected;
    for (const Ref<Object>& layout : selectedLayouts) layout->SetActive(selected);
}

void DeckViewButton::ButtonsHolderVisible(bool visible) {
    buttonsHolder->SetActive(visible);
    // RemoveSelection leaves the select button as it was, so its state is worked out again
    // whenever the actions appear. This is where a tile that lost the selection becomes selectable
    // again.
    if (visible) selectButton->SetInteractable(!_isSelected);
}

void DeckViewButton::Report(const DeckAction& action) {
    action(_deck);
    _actions.onTouched();
}

void DeckViewButton::OnAddClicked() {
    addStateBackground->color = addStateIdle;
    Report(_actions.onSelect);
}

void DeckViewButton::OnPointerClick(const ui::PointerEvent& event) {
    // Taken before any handling, because OnPointerExit measures from the later of the click and
    // the enter.
    _clickTime = Time::RealNow();
    BasicButton::OnPointerClick(event);
    if (_isAddState) return OnAddClicked();
    if (!buttonsHolder->IsActiveSelf()) return ButtonsHolderVisible(true);

    // A finger's tap revealed the actions as it came down; hiding them as it lifts would leave them out of reach.
    if (event.id == ui::PointerEvent::MOUSE) _actions.onTouched();
}

void DeckViewButton::OnPointerEnter(const ui::PointerEvent& event) {
    _enterTime = Time::RealNow();
    BasicButton::OnPointerEnter(event);
    if (_isAddState) {
        addStateBackground->color = addStateHover;
    } else {
        // The order matters: onTouched lets the owner hide the actions of every tile, this one
        // included, and only then does this tile show its own.
        _actions.onTouched();
        ButtonsHolderVisible(true);
    }
}

// With an enter at 10.000 s and a click at 10.015 s, an exit at 10.030 s comes 15 ms after the
// click and leaves the actions open. An exit at 10.050 s comes after 35 ms, more than
// MillisecondsDiff, and hides them.
void DeckViewButton::OnPointerExit(const ui::PointerEvent& event) {
    BasicButton::OnPointerExit(event);
    if (_isAddState) {
        addStateBackground->color = addStateIdle;
    } else if ((Time::RealNow() - std::max(_clickTime, _enterTime)) * 1000 > MillisecondsDiff) {
        ButtonsHolderVisible(false);
    }
}

}  // namespace tandor
