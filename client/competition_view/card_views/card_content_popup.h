#pragma once

#include <vector>

#include "client/competition_view/card_views/card_content_new.h"

namespace tandor {

/// A plain list of cards, for a scene to show without a deck.
class CardContentPopup : public Component {
public:
    /// Builds one `CardContent_New`.
    Template cardContentUITemplate;
    Ref<Object> scrollContent;
    Ref<ui::Label> titleText, subtitleText;
    std::vector<sim::CardData> deckItemsData;
    /// Kept with the cards; the list looks the same for every faction.
    sim::EFactionTypes factionType{};
    /// The views below `scrollContent`, in their order.
    std::vector<Ref<CardContent_New>> cardContentsUIList;

    void ShowPopup(sim::EFactionTypes faction, std::vector<sim::CardData> cards);
    void HidePopup() { SetActive(false); }

protected:
    void OnCreate() override;

private:
    void CollectViews();
};

}  // namespace tandor
