#pragma once

#include <map>
#include <vector>

#include "simulation/model/enums.h"

namespace tandor {

/// How much the AI driver wants to play the cards of one logic type.
struct AICardPriority {
    int BaseValue = 0;
    int PulseCostModifier = 0;
    int SpecialValueModifier = 0;

    /// For each lap, the values of its sub-phases. None of the lists is empty.
    std::vector<std::vector<int>> PhaseValues;

    /// A phase or sub-phase beyond the table counts as the last one.
    int CalculatePriority(int phase, int subPhase, int pulseCost, int specialModifierCost) const;
    int CalculatePriority(int phase, int pulseCost, int specialModifierCost) const {
        return CalculatePriority(phase, 0, pulseCost, specialModifierCost);
    }
};

using AICardPriorityTable = std::map<sim::ELogicCardTypes, AICardPriority>;

}  // namespace tandor
