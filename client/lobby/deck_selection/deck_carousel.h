#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/ui.h"
#include "simulation/model/databases/card_data.h"
#include "simulation/model/databases/deck_database.h"

namespace tandor {

/// One deck of a carousel.
class DeckItemUI : public Component {
public:
    Ref<ui::Graphic> borderImg, deckImg;
    Ref<ui::Button> showDeckContentsButton;
    sim::DeckDatabase::DeckData deckData;
    /// Kept for a scene to set; the carousel itself hands the action straight to the button.
    Callback<> showDeckContents;
    Event<const std::string&> OnDeckItemSelected;

    const std::string& DeckId() const { return deckData.Id; }

    /// The button that shows the deck's cards waits until the deck is selected.
    void InitDeckUI(sim::DeckDatabase::DeckData deck, Callback<> onShowDeckContents);
    void SetCardSelected(bool isSelected);
};

/// The tick that marks one faction in a carousel.
class DeckSelectionCheckmarkUI : public Component {
public:
    Ref<ui::Graphic> unselectedImg, selectedImg;
    sim::EFactionTypes Faction{};

    void Init(sim::EFactionTypes faction);
    void SetSelection(bool isSelected);
};

/// One statistic of a deck, as a bar.
class DeckStatItemUI : public Component {
public:
    Ref<ui::Fillable> bar;
    Ref<ui::Label> statName;

    /// `percentage` from 0 to 100.
    void SetStats(std::string name, float percentage);
};

/// A carousel of decks, with a tick for each faction.
class DecksContainer : public Component {
public:
    /// Build one `DeckItemUI` and one `DeckSelectionCheckmarkUI`.
    Template deckItemUITemplate, deckSelectionCheckmarkTemplate;
    Ref<Object> deckSelectionCheckmarkLayout;
    Ref<DeckItemUI> centerDeckItemUI;
    std::vector<Ref<DeckItemUI>> deckItems;
    std::vector<Ref<DeckSelectionCheckmarkUI>> checkmarkItems;
    Event<sim::EFactionTypes> OnNewDeckSelected;

    /// Puts the deck into the centre.
    void PopulateDecks(sim::DeckDatabase::DeckData deck, Callback<> showDeckContents);

private:
    void OnDeckSelected(const std::string& deckId);
};

}  // namespace tandor
