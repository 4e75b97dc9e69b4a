#pragma once

#include <string>
#include <vector>

#include "client/competition_view/card_views/card_look.h"
#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// A card in the deck builder: one of the collection, or a slot of the deck.
class DeckBuilderCard : public BasicButton {
public:
    using Action = Callback<const sim::CardData&>;

    /// A button shows only when its action is given.
    struct Actions {
        Action onClick, onAdd, onInfo, onRemove;
    };

    Ref<ui::Shape> frame;

    /// All that an empty slot does not show.
    Ref<ui::Group> face;
    /// A deck slot's has no effects.
    CardFace look;
    Ref<ui::Label> filteredReason;
    Ref<ui::Button> addButton, removeButton, infoButton;

    /// Blank while the slot is empty.
    sim::CardData CardData;

    void SetEmptyCard();
    void SetCard(sim::CardData card, Actions actions);

    /// Greys the card out, and stops its add button.
    void SetFilteredState(std::string text);
    void SetUnfilteredState();

    void OnHover(bool hovered);
    void OnClicked();
    void OnAddClicked();
    void OnInfoClicked();
    void OnRemoveClicked() { Report(_actions.onRemove); }

private:
    void Report(const Action& action) const;
    void ShowState();

    Actions _actions;
    bool _isEmpty = true;
    bool _isFiltered = false;
    bool _isHovered = false;
};

void BuildCollectionCardLayout(DeckBuilderCard& card);
void BuildDeckSlotLayout(DeckBuilderCard& card);

}  // namespace tandor
