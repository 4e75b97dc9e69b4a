#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/competition/deck_rules.h"
#include "client/competition/deck_view.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

class CardPulsesItem;
class DeckBuilderCard;
class DeckBuilderMessageLog;
class DeckCardInfoPopup;

/// The deck to edit, or none for a new one.
struct DeckBuilderScreenContext {
    SharedDeck Deck;
};

/// Where the player makes a custom deck, or edits one.
class DeckBuilderScreen : public UIScreen<DeckBuilderScreenContext> {
public:
    /// None stands for all cards.
    using CardFilter = std::optional<sim::ECardTypes>;

    /// A button that narrows the collection, and the number of cards that it leaves.
    struct FilterControl {
        CardFilter filter;
        Ref<ui::Button> button;
        Ref<ui::Label> count;
    };

    /// They build a `DeckBuilderCard` of each kind, a `CardPulsesItem` and a `RuleDescription`.
    Template collectionCardTemplate, deckSlotTemplate, pulseTemplate, ruleTemplate;
    Ref<Object> collectionContainer, deckContainer, pulsesContainer, rulesContainer;
    std::vector<Ref<DeckBuilderCard>> cardsInCollection, cardsInDeck;
    std::vector<Ref<CardPulsesItem>> pulses;
    std::vector<FilterControl> filters;

    Ref<ui::Image> deckIcon;
    Ref<ui::Graphic> deckIconBackground;
    Ref<ui::TextInput> deckName;
    Ref<ui::Label> pulseAverage, cardsLeft;
    Ref<ui::RadarChart> statistics;
    Ref<Object> rulesHolder, saveOverlay;
    Ref<DeckCardInfoPopup> cardInfoPopup;
    Ref<DeckBuilderMessageLog> messageLog;

    void OnAddCardToTheDeck(const sim::CardData& card);
    void OnRemoveCardFromDeck(const sim::CardData& card);
    void OnRemoveAll();
    void OnNameEditEnd() { _deck->DisplayName = deckName->Text(); }
    void OnIconChange();
    void OnShowDeckRules() { rulesHolder->SetActive(true); }
    void OnHideDeckRules() { rulesHolder->SetActive(false); }
    void OnFilterAll() { OnFilter(std::nullopt); }
    void OnFilterOffensive() { OnFilter(sim::ECardTypes::Offensive); }
    void OnFilterDefensive() { OnFilter(sim::ECardTypes::Defensive); }
    void OnFilterRemix() { OnFilter(sim::ECardTypes::Remix); }
    void SaveDeck();
    void GoBackTriggered();

protected:
    Task<> Initialize(std::shared_ptr<DeckBuilderScreenContext> context) override;
    Task<> OnHidden() override;

private:
    /// Shows the cards of one type, or all, and lets every other filter be pressed.
    void OnFilter(CardFilter filter);
    void SetDeck(const SharedDeck& deck);
    void ListRules();
    void AddMissingSlots();
    void AddPulseBars();
    void ListCollection();

    void ShowIcon();
    void ShowDeckData(bool showMessageUpdate);
    void ShowSlots(const std::vector<sim::CardData>& cards);
    void UpdateNumbers(const std::vector<sim::CardData>& cards);
    void FilterCards(bool showMessageUpdate);
    std::optional<DeckBuilderMessageDTO> FilterCard(DeckBuilderCard& card) const;

    bool IsComplete() const;
    void OnIconChosen(std::string iconId);
    void OnSaveAnswered(bool success, const std::string& message);

    /// The working copy.
    SharedDeck _deck;
    DeckView _uneditedDeck;
    DeckRules _deckRules;

    /// What the rules said last time, which is not said again.
    std::vector<DeckBuilderMessageDTO> _filteredDTOs;
};

void BuildLayout(DeckBuilderScreen& screen);

}  // namespace tandor
