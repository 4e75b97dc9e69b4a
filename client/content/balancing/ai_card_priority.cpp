/*
 * Computes a card's priority as a base value plus two weighted costs and a value from a table by
 * phase and sub-phase.
 */
#include "client/content/balancing/ai_card_priority.h"

#include <algorithm>
#include <cstdint>

namespace tandor {
namespace {

template <class T>
const T& AtOrLast(const std::vector<T>& values, int index) {
    // With 3 values, index 7 gives the last one. A negative index becomes a huge unsigned number
    // and gives the last one too. An empty list makes at() throw.
    return values.at(std::min(static_cast<std::size_t>(index), values.size() - 1));
}

}  // namespace

int AICardPriority::CalculatePriority(int phase, int subPhase, int pulseCost, int specialModifierCost) const {
    // The products are taken in 64 bits so that they cannot overflow; the sum is narrowed once, at
    // the end. Base 10, pulse cost 3 with modifier -2, no special cost and table value 5 give 10 -
    // 6 + 5 = 9.
    return static_cast<int>(BaseValue + std::int64_t{pulseCost} * PulseCostModifier +
                            std::int64_t{specialModifierCost} * SpecialValueModifier +
                            AtOrLast(AtOrLast(PhaseValues, phase), subPhase));
}

}  // namespace tandor
