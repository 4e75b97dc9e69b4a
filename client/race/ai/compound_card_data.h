#pragma once

#include "simulation/model/databases/card_data.h"

namespace tandor {

/// A card in hand, with its definition.
struct CompoundCardData {
    /// 0 or less for an empty slot.
    int UniqueId = 0;
    sim::CardData Card;
};

}  // namespace tandor
