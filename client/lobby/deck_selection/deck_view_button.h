#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/competition/deck_view.h"
#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// A tile of the deck selection: a deck with its actions, the offer of a new deck, or a placeholder.
class DeckViewButton : public BasicButton {
public:
    using DeckAction = Callback<SharedDeck>;

    /// A button shows only when its action is given.
    struct Actions {
        DeckAction onSelect, onUpdate, onPreview, onDelete;
        Callback<> onTouched;
    };

    /// A finger leaves in the moment in which it taps, which must not hide the actions that it has just revealed.
    static constexpr double MillisecondsDiff = 20;

    Ref<Object> addState, showDeckState, placeholderState, buttonsHolder;
    Color addStateIdle, addStateHover;
    Ref<ui::Graphic> addStateBackground, deckBackgroundImage;
    Ref<ui::Image> deckImage;
    Ref<ui::Label> deckTitle;
    Ref<ui::Button> selectButton, updateButton, previewButton, deleteButton;
    Ref<ui::RadarChart> statistics;
    std::vector<Ref<Object>> selectedLayouts;

    /// None while the tile offers a new deck.
    std::optional<std::string> DeckId() const { return _deck ? std::optional(_deck->Id) : std::nullopt; }
    /// True until a deck is set.
    bool IsAddState() const { return _isAddState; }

    /// The action is called with no deck.
    void SetAddDeckState(DeckAction onAddClicked);
    void SetDeckAsPlaceholder();

    /// On the way to an arena no tile starts selected, so that any of them can be picked.
    void SetDeck(SharedDeck deck, Actions actions, bool isArenaSelectionFlow);

    void OnSelectClicked(bool triggerCallback);
    void RemoveSelection();
    void ButtonsHolderVisible(bool visible);
    void OnUpdateClicked() { Report(_actions.onUpdate); }
    void OnPreviewClicked() { Report(_actions.onPreview); }
    void OnDeleteClicked() { Report(_actions.onDelete); }

    void OnPointerClick(const ui::PointerEvent& event) override;
    void OnPointerEnter(const ui::PointerEvent& event) override;
    void OnPointerExit(const ui::PointerEvent& event) override;

private:
    void SetIsAddState(bool isAddState);
    void SetSelected(bool selected);
    void OnAddClicked();
    void Report(const DeckAction& action);

    SharedDeck _deck;
    Actions _actions;
    bool _isSelected = false;
    bool _isAddState = true;

    /// Real seconds.
    double _enterTime = 0, _clickTime = 0;
};

void BuildLayout(DeckViewButton& tile);

}  // namespace tandor
