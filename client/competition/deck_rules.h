#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/competition/deck_view.h"

namespace tandor {

/// A line for the deck builder's message strip. Two are the same message when their texts are.
struct DeckBuilderMessageDTO {
    std::string Text;
    tandor::Color BgColor = tandor::Color::Hex(0xf89a7c, 0.2f);
    tandor::Color Color = tandor::Color::Hex(0xffab7f);

    bool operator==(const DeckBuilderMessageDTO& other) const { return Text == other.Text; }
};

/// What a rule says of one card.
struct DeckRuleVerdict {
    bool refused = false;
    /// The short reason that is shown on a refused card.
    std::string description;
    std::optional<DeckBuilderMessageDTO> message;
};

/// One limit on what a custom deck may hold. Without a deck nothing is refused.
class IDeckRule {
public:
    virtual ~IDeckRule() = default;

    virtual const std::string& RuleTitle() const = 0;

    /// Refuses a card that may not be added any more.
    virtual DeckRuleVerdict FilterCard(const sim::CardData& card, const DeckView* deck) const = 0;

    /// Refuses a card for which the deck is beyond the limit already.
    virtual DeckRuleVerdict FilterCardHack(const sim::CardData& card, const DeckView* deck) const = 0;
};

/// Every rule allows a deck only so many cards of some kind.
class LimitDeckRule : public IDeckRule {
public:
    const std::string& RuleTitle() const override { return _title; }
    void SetRuleTitle(std::string title) { _title = std::move(title); }

    DeckRuleVerdict FilterCard(const sim::CardData& card, const DeckView* deck) const override;
    DeckRuleVerdict FilterCardHack(const sim::CardData& card, const DeckView* deck) const override;

protected:
    /// `buttonTitle` is the reason shown on a refused card.
    LimitDeckRule(std::string title, std::string buttonTitle, int limit)
        : _title(std::move(title)), _buttonTitle(std::move(buttonTitle)), _limit(limit) {}

private:
    /// Whether a card of the deck takes up room that `card` would need.
    virtual bool Competes(const sim::CardData& held, const sim::CardData& card) const = 0;
    virtual std::optional<DeckBuilderMessageDTO> Message(const std::string& text) const {
        return DeckBuilderMessageDTO{text};
    }

    std::ptrdiff_t CountRivals(const sim::CardData& card, const DeckView& deck) const;

    std::string _title;
    std::string _buttonTitle;
    int _limit;
};

/// No card twice. It has no message for the strip.
class UniqueDeckRule final : public LimitDeckRule {
public:
    UniqueDeckRule(std::string title, std::string buttonTitle)
        : LimitDeckRule(std::move(title), std::move(buttonTitle), 1) {}

private:
    bool Competes(const sim::CardData& held, const sim::CardData& card) const override {
        return held.IntId == card.IntId;
    }
    std::optional<DeckBuilderMessageDTO> Message(const std::string&) const override { return std::nullopt; }
};

/// The size of a deck. Reaching it is good news, so its message is green, and a deck is never beyond it.
class MaxCardsDeckRule final : public LimitDeckRule {
public:
    MaxCardsDeckRule(std::string title, std::string buttonTitle, int maxCards)
        : LimitDeckRule(std::move(title), std::move(buttonTitle), maxCards) {}

    DeckRuleVerdict FilterCardHack(const sim::CardData&, const DeckView*) const override {
        return {.description = "all good"};
    }

private:
    bool Competes(const sim::CardData&, const sim::CardData&) const override { return true; }
    std::optional<DeckBuilderMessageDTO> Message(const std::string& text) const override;
};

/// Only so many cards with one value in one field. Without a text of its own, a refused card shows the title.
template <class Kind, Kind sim::CardData::* FIELD>
class KindLimitDeckRule final : public LimitDeckRule {
public:
    KindLimitDeckRule(std::string title, std::optional<std::string> buttonTitle, Kind kind, int maxTypedCards)
        : LimitDeckRule(title, buttonTitle.value_or(title), maxTypedCards), _kind(kind) {}

private:
    bool Competes(const sim::CardData& held, const sim::CardData& card) const override {
        return held.*FIELD == _kind && card.*FIELD == _kind;
    }

    Kind _kind;
};

using TargetingTypeLimitDeckRule = KindLimitDeckRule<sim::ETargetingType, &sim::CardData::TargetingType>;
using FractionLimitDeckRule = KindLimitDeckRule<sim::EFactionTypes, &sim::CardData::FactionType>;

using DeckRules = std::vector<std::shared_ptr<const IDeckRule>>;

/// Builds the sets of rules, each in the order in which it is asked and shown.
class DeckRulesFactory {
public:
    /// No card twice, the size of a deck, and the limits on targeting types.
    static DeckRules GetCoreRules();
    /// The limits on factions.
    static DeckRules GetUnalignedRules();
    /// Both: what the deck builder enforces.
    static DeckRules GetBasicRules();
    /// The limits on targeting types and factions.
    static DeckRules GetArenaSelectRules();
};

}  // namespace tandor
