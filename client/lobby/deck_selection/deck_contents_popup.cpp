/*
 * Shows one deck in a popup: header, radar chart and a list of cards that can be narrowed by type.
 * Initialize passes the context's deck to ShowPopup, which stores it in _deck before anything
 * else, because ShowHeader and SetCards both read it from there. The filter buttons later call
 * SetCards again on the same stored deck.
 */
#include "client/lobby/deck_selection/deck_contents_popup.h"

#include <algorithm>

#include "client/competition_view/card_views/card_content_new.h"
#include "client/screens/going_home.h"
#include "platform/base/log.h"

namespace tandor {
namespace {

constexpr const char* ALPHA_DECK_DESCRIPTION =
    "The Alpha deck is your entry-level deck comprised of Offensive, Defensive, and Remix cards to unleash on your "
    "opponent.";
constexpr const char* STYLER_DECK_DESCRIPTION =
    "Strategy and flair are the keys to victory with the “Styler” deck in your arsenal. This deck has a twist, so play "
    "your cards wisely, Raider.";
constexpr const char* TEK_DECK_DESCRIPTION =
    "Forget fire and brimstone, the Teks fight with hardware to defeat their opponents. A remix of all their "
    "technological prowess, those wielding this deck hold the powers of technology at their fingertips.";

// The match is exact and case-sensitive, and a deck with any other id gets an empty description.
const char* DescriptionOf(const std::string& deckId) {
    if (deckId == "alpha") return ALPHA_DECK_DESCRIPTION;
    if (deckId == "styler") return STYLER_DECK_DESCRIPTION;
    if (deckId == "tek") return TEK_DECK_DESCRIPTION;
    return "";
}

}  // namespace

Task<> DeckContentsPopup::Initialize(std::shared_ptr<DeckContentsPopupContext> context) {
    // A missing context and a context without a deck end the same way: ShowPopup logs an error and
    // closes the screen.
    ShowPopup(context ? context->DeckView : nullptr);
    return {};
}

Task<> DeckContentsPopup::OnHidden() {
    // Rewinds the list so that the next deck starts at its first cards.
    scrollView->ScrollToStart();
    return {};
}

void DeckContentsPopup::ShowPopup(SharedDeck deck) {
    if (!deck) {
        Log::Error("deck is null");
        return CloseScreen();
    }
    _deck = std::move(deck);
    ShowHeader();
    const auto shares = _deck->Statistics();
    statistics->values.assign(shares.begin(), shares.end());
    SetCards(ALL_CARDS);
}

void DeckContentsPopup::ShowHeader() {
    // A mutable deck keeps its bare name; any other gets the suffix, so "Tek" would read "Tek
    // DECK".
    titleText->SetLiteralText(_deck->Mutable() ? _deck->DisplayName : _deck->DisplayName + " DECK");
    subtitleText->SetText(Format("{0} CARDS", _deck->Cards().size()));
    deckDescription->SetText(DescriptionOf(_deck->Id));

    const ui::Sprite icon = _deck->IconSprite();
    for (const auto& image : {topDeckImage, topDeckImageBackground}) {
        // Without an icon both images are switched off instead of being drawn with no sprite.
        image->SetActive(static_cast<bool>(icon));
        image->sprite = icon;
    }

    const auto entry = std::ranges::find(deckToMaterials, _deck->Id, &DeckToMaterial::deckId);
    if (entry != deckToMaterials.end()) topBackground->material = entry->material;
}

void DeckContentsPopup::SetCards(int cardType) {
    if (!_deck) return;
    // Filters a copy, so the deck keeps all its cards for the next filter. ALL_CARDS is -1 and
    // skips the erasing, while 0 is already a real card type and keeps only cards of that type.
    std::vector<sim::CardData> cards = _deck->Cards();
    if (cardType >= 0)
        std::erase_if(cards, [&](const sim::CardData& card) { return static_cast<int>(card.CardType) != cardType; });
    ListCards(scrollView->Inside(), cardContentUITemplate, cards);
}

void DeckContentsPopup::OnGoHomePressed() {
    BackToHome();
}

}  // namespace tandor
