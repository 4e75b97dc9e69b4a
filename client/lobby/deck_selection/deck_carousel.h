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
    Event<const std::string&> OnDeckItemSelected;

    const std::string& DeckId() const { return deckData.Id; }
    void InitDeckUI(sim::DeckDatabase::DeckData deck, Callback<> showDeckContents);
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

    void SetStats(std::string name, float percentage);
};

/// A carousel of decks.
class DecksContainer : public Component {
public:
    Ref<DeckItemUI> centerDeckItemUI;
    std::vector<Ref<DeckItemUI>> deckItems;
    std::vector<Ref<DeckSelectionCheckmarkUI>> checkmarkItems;
    Event<sim::EFactionTypes> OnNewDeckSelected;

    void PopulateDecks(sim::DeckDatabase::DeckData deck, Callback<> showDeckContents);
};

}  // namespace tandor
