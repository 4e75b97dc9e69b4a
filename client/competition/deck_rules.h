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
