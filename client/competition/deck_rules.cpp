/*
 * Judges whether a card fits a custom deck by counting the cards it competes with and comparing
 * that count with a limit. LimitDeckRule holds the shared counting, and its subclasses decide
 * which cards compete. DeckRulesFactory combines the rules into ordered sets for the deck builder
 * and for arena selection.
 */
#include "client/competition/deck_rules.h"

#include <algorithm>

#include "client/competition/decks_service.h"

namespace tandor {
namespace {

using sim::CardData;

constexpr int MAX_CARDS_PER_TARGETING_TYPE = 2;
constexpr int MAX_CARDS_PER_FACTION = 3;
constexpr const char* NO_DECK = "Deck is null";

/// "Max 2 Homing reached".
template <class Kind>
std::string KindTitle(Kind kind, int limit) {
    return Format("Max {0} {1} reached", limit, kind);
}

template <class Rule, class Kind>
std::shared_ptr<const IDeckRule> KindLimit(Kind kind, int limit) {
    // Without a button title the rule falls back to its title, so a refused card shows the same
    // "Max 2 Homing reached".
    return std::make_shared<Rule>(KindTitle(kind, limit), std::nullopt, kind, limit);
}

DeckRules TargetingRules() {
    using enum sim::ETargetingType;
    return {KindLimit<TargetingTypeLimitDeckRule>(Bombardment, MAX_CARDS_PER_TARGETING_TYPE),
            KindLimit<TargetingTypeLimitDeckRule>(Homing, MAX_CARDS_PER_TARGETING_TYPE)};
}

DeckRules Concatenate(DeckRules first, const DeckRules& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

DeckRuleVerdict LimitDeckRule::FilterCard(const CardData& card, const DeckView* deck) const {
    if (!deck) return {.description = NO_DECK};
    // The count must stay below the limit to leave room for one more: with a limit of 2, a third
    // Homing card is refused, while a card of another type has no rivals and passes.
    if (CountRivals(card, *deck) < _limit) return {};
    return {.refused = true, .description = _buttonTitle, .message = Message(_buttonTitle)};
}

DeckRuleVerdict LimitDeckRule::FilterCardHack(const CardData& card, const DeckView* deck) const {
    if (!deck) return {.description = NO_DECK};
    // Here the limit itself is still allowed, as the card may already be in the deck and count
    // itself: with a limit of 2, two held cards pass and three are refused.
    if (CountRivals(card, *deck) <= _limit) return {};
    return {.refused = true, .description = _buttonTitle};
}

std::ptrdiff_t LimitDeckRule::CountRivals(const CardData& card, const DeckView& deck) const {
    return std::ranges::count_if(deck.Cards(), [&](const CardData& held) { return Competes(held, card); });
}

std::optional<DeckBuilderMessageDTO> MaxCardsDeckRule::Message(const std::string& text) const {
    constexpr Color GREEN = Color::Hex(0x24e286);
    return DeckBuilderMessageDTO{.Text = text, .BgColor = GREEN.WithAlpha(0.2f), .Color = GREEN};
}

DeckRules DeckRulesFactory::GetCoreRules() {
    // The size is read when the set is built, and goes into both the title and the limit; a set
    // built earlier keeps its number.
    const int maxCards = DecksService::CardPerCustomDeck();
    return Concatenate({std::make_shared<UniqueDeckRule>("Any card can be added only once to the deck", "Selected"),
                        std::make_shared<MaxCardsDeckRule>(Format("Decks Must Have Exactly {0} Cards", maxCards),
                                                           "Max limit reached", maxCards)},
                       TargetingRules());
}

DeckRules DeckRulesFactory::GetUnalignedRules() {
    using enum sim::EFactionTypes;
    DeckRules rules;
    for (const auto faction : {Boff, Styler, Tek})
        rules.push_back(KindLimit<FractionLimitDeckRule>(faction, MAX_CARDS_PER_FACTION));
    return rules;
}

DeckRules DeckRulesFactory::GetBasicRules() {
    return Concatenate(GetCoreRules(), GetUnalignedRules());
}

// Leaves out uniqueness and deck size, so only the targeting and faction limits can refuse a card
// here.
DeckRules DeckRulesFactory::GetArenaSelectRules() {
    return Concatenate(TargetingRules(), GetUnalignedRules());
}

}  // namespace tandor
