#include "client/competition/deck_rules.h"

#include <algorithm>

#include "client/competition/decks_service.h"

namespace tandor {
namespace {

using sim::CardData;

constexpr int MAX_CARDS_PER_TARGETING_TYPE = 2;
constexpr int MAX_CARDS_PER_FACTION = 3;
constexpr const char* NO_DECK = "Deck is null";

/// Every rule allows a deck only so many cards of some kind.
class LimitDeckRule : public IDeckRule {
public:
    LimitDeckRule(std::string title, std::string buttonTitle, int limit)
        : _title(std::move(title)), _buttonTitle(std::move(buttonTitle)), _limit(limit) {}

    const std::string& RuleTitle() const override { return _title; }

    DeckRuleVerdict FilterCard(const CardData& card, const DeckView* deck) const override {
        if (!deck) return {.description = NO_DECK};
        if (CountRivals(card, *deck) < _limit) return {};
        return {.refused = true, .description = _buttonTitle, .message = Message(_buttonTitle)};
    }

    DeckRuleVerdict FilterCardHack(const CardData& card, const DeckView* deck) const override {
        if (!deck) return {.description = NO_DECK};
        if (CountRivals(card, *deck) <= _limit) return {};
        return {.refused = true, .description = _buttonTitle};
    }

private:
    /// Whether a card of the deck takes up room that `card` would need.
    virtual bool Competes(const CardData& held, const CardData& card) const = 0;

    virtual std::optional<DeckBuilderMessageDTO> Message(const std::string& text) const {
        return DeckBuilderMessageDTO{text};
    }

    std::ptrdiff_t CountRivals(const CardData& card, const DeckView& deck) const {
        return std::ranges::count_if(deck.Cards(), [&](const CardData& held) { return Competes(held, card); });
    }

    std::string _title;
    std::string _buttonTitle;
    int _limit;
};

/// No card twice.
class UniqueDeckRule final : public LimitDeckRule {
public:
    UniqueDeckRule() : LimitDeckRule("Any card can be added only once to the deck", "Selected", 1) {}

private:
    bool Competes(const CardData& held, const CardData& card) const override { return held.IntId == card.IntId; }
    std::optional<DeckBuilderMessageDTO> Message(const std::string&) const override { return std::nullopt; }
};

/// The size of a deck. Reaching it is good news, so its message is green.
class MaxCardsDeckRule final : public LimitDeckRule {
public:
    explicit MaxCardsDeckRule(int maxCards)
        : LimitDeckRule(Format("Decks Must Have Exactly {0} Cards", maxCards), "Max limit reached", maxCards) {}

    DeckRuleVerdict FilterCardHack(const CardData&, const DeckView*) const override {
        return {.description = "all good"};
    }

private:
    bool Competes(const CardData&, const CardData&) const override { return true; }

    std::optional<DeckBuilderMessageDTO> Message(const std::string& text) const override {
        constexpr Color GREEN = Color::Hex(0x24e286);
        return DeckBuilderMessageDTO{.Text = text, .BgColor = GREEN.WithAlpha(0.2f), .Color = GREEN};
    }
};

/// Only so many cards with one value in one field.
template <class Kind, Kind CardData::* FIELD>
class KindLimitDeckRule final : public LimitDeckRule {
public:
    KindLimitDeckRule(Kind kind, int limit)
        : LimitDeckRule(Title(kind, limit), Title(kind, limit), limit), _kind(kind) {}

private:
    static std::string Title(Kind kind, int limit) { return Format("Max {0} {1} reached", limit, kind); }

    bool Competes(const CardData& held, const CardData& card) const override {
        return held.*FIELD == _kind && card.*FIELD == _kind;
    }

    Kind _kind;
};

using TargetingTypeLimitDeckRule = KindLimitDeckRule<sim::ETargetingType, &CardData::TargetingType>;
using FractionLimitDeckRule = KindLimitDeckRule<sim::EFactionTypes, &CardData::FactionType>;

DeckRules TargetingRules() {
    using enum sim::ETargetingType;
    return {std::make_shared<TargetingTypeLimitDeckRule>(Bombardment, MAX_CARDS_PER_TARGETING_TYPE),
            std::make_shared<TargetingTypeLimitDeckRule>(Homing, MAX_CARDS_PER_TARGETING_TYPE)};
}

DeckRules Concatenate(DeckRules first, const DeckRules& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

DeckRules DeckRulesFactory::GetCoreRules() {
    return Concatenate(
        {std::make_shared<UniqueDeckRule>(), std::make_shared<MaxCardsDeckRule>(DecksService::CardPerCustomDeck())},
        TargetingRules());
}

DeckRules DeckRulesFactory::GetUnalignedRules() {
    using enum sim::EFactionTypes;
    DeckRules rules;
    for (const auto faction : {Boff, Styler, Tek})
        rules.push_back(std::make_shared<FractionLimitDeckRule>(faction, MAX_CARDS_PER_FACTION));
    return rules;
}

DeckRules DeckRulesFactory::GetBasicRules() {
    return Concatenate(GetCoreRules(), GetUnalignedRules());
}

DeckRules DeckRulesFactory::GetArenaSelectRules() {
    return Concatenate(TargetingRules(), GetUnalignedRules());
}

}  // namespace tandor
