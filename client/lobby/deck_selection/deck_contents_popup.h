#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/competition/deck_view.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// The deck that a `DeckContentsPopup` shows.
struct DeckContentsPopupContext {
    SharedDeck DeckView;
};

/// The material of the preview's header for one deck.
struct DeckToMaterial {
    std::string deckId;
    ui::Material material;
};

/// The preview of a deck: its description, its strengths and its cards.
class DeckContentsPopup : public UIScreen<DeckContentsPopupContext> {
public:
    static constexpr int ALL_CARDS = -1;

    /// Builds one `CardContent_New`.
    Template cardContentUITemplate;
    Ref<ui::ScrollView> scrollView;
    Ref<ui::Image> topDeckImage, topDeckImageBackground;
    Ref<ui::Graphic> topBackground;
    Ref<ui::Label> titleText, subtitleText, deckDescription;
    std::vector<DeckToMaterial> deckToMaterials;
    Ref<ui::RadarChart> statistics;

    void ShowPopup(SharedDeck deck);

    /// Takes a value of `ECardTypes`, or `ALL_CARDS`.
    void SetCards(int cardType);
    void OnGoHomePressed();

protected:
    Task<> Initialize(std::shared_ptr<DeckContentsPopupContext> context) override;
    Task<> OnHidden() override;

private:
    void ShowHeader();

    SharedDeck _deck;
};

void BuildLayout(DeckContentsPopup& popup);

}  // namespace tandor
