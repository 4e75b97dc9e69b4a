#pragma once

#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace tandor {

/// One card of a stored deck.
struct CardsDataObject {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(CardsDataObject, (), (id))

/// A custom deck as the backend stores it. A new one has an empty id.
struct DeckDataObject {
    std::string id;
    std::string deckName;
    std::string iconId;
    std::string factionId;
    std::vector<CardsDataObject> cards;

    /// In the deck's order.
    std::vector<std::string> CardIds() const {
        std::vector<std::string> ids;
        for (const CardsDataObject& card : cards) ids.push_back(card.id);
        return ids;
    }
};
BOOST_DESCRIBE_STRUCT(DeckDataObject, (), (id, deckName, iconId, factionId, cards))

}  // namespace tandor
