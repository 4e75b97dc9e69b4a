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
};
BOOST_DESCRIBE_STRUCT(DeckDataObject, (), (id, deckName, iconId, factionId, cards))

}  // namespace tandor
