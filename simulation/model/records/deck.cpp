/*
 * Allocates the deal queue and faction power table, and tracks a steal from its start, through the
 * card taken, to its expiry.
 */
#include "simulation/model/records/deck.h"

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

void PlayCardInfoContainer::Initialize(SimFrame& frame) {
    frame.Allocate(dealCardAtFrame);
    frame.Allocate(activeFactionPowerDataDict);
}

void StealingSystemData::Initialize(PlayerID owner, EntityHandle effectEntity, EntityHandle targetEntity,
                                    std::uint32_t endFrame) {
    Owner = owner;
    EffectEntityRef = effectEntity;
    TargetEntityRef = targetEntity;
    EndFrame = endFrame;
}

void StealingSystemData::SetStolenCard(PlayerID stolenCardOwner, const CardInfo& card) {
    StolenCardOwner = stolenCardOwner;
    StolenCardInfo = card;
}

bool StealingSystemData::IsExpired(const SimFrame& frame) const {
    // The end tick itself counts as expired: with EndFrame 300, tick 299 is false and 300 is true.
    return frame.Number() >= std::int64_t{EndFrame};
}

}  // namespace tandor::sim
