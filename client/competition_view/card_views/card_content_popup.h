#pragma once

#include <vector>

#include "client/competition_view/card_views/card_content_new.h"
#include "platform/base/text.h"

namespace tandor {

/// A plain list of cards, for a scene to show without a deck.
class CardContentPopup : public Component {
public:
    /// Builds one `CardContent_New`.
    Template cardContentUITemplate;
    Ref<Object> scrollContent;
    Ref<ui::Label> titleText, subtitleText;
    std::vector<sim::CardData> deckItemsData;
    sim::EFactionTypes factionType{};

    void ShowPopup(sim::EFactionTypes faction, std::vector<sim::CardData> cards) {
        factionType = faction;
        deckItemsData = std::move(cards);
        subtitleText->SetText(Format("{0} cards", deckItemsData.size()));
        ListCards(*scrollContent, cardContentUITemplate, deckItemsData);
        SetActive(true);
    }

    void HidePopup() { SetActive(false); }
};

}  // namespace tandor
