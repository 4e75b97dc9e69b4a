/*
 * Picks a card's colour by type: red for offensive, cyan for defensive, otherwise violet.
 */
#pragma once

#include "client/kit/theme.h"
#include "simulation/model/enums.h"

namespace tandor {

constexpr Color HandColorOf(sim::ECardTypes type) {
    if (type == sim::ECardTypes::Offensive) return theme::Red;
    return type == sim::ECardTypes::Defensive ? theme::Cyan : theme::Violet;
}

}  // namespace tandor
