#pragma once

#include "simulation/model/events.h"
#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Does to the racer what the effect's type says. It runs on every tick of the effect's duration.
void ApplyEffect(SimFrame& frame, GameplayEffect& effect, Bot& bot);

/// Undoes whatever of that lasts only as long as the effect.
void RemoveEffect(SimFrame& frame, GameplayEffect& effect, Bot& bot);

inline void AnnounceEffectEnded(SimFrame& frame, const GameplayEffect& effect) {
    frame.Raise<EventCardEffectEnded>(effect.Owner, effect.Target, effect.CardInfo, effect.CardEffectId,
                                      effect.IsGameplayInput);
}

/// `E` is `EventVFXAdded` or `EventVFXRemoved`.
template <class E>
void RaiseVFX(SimFrame& frame, const GameplayEffect& effect, const Bot& bot) {
    frame.Raise<E>(bot, effect.CardId, effect.CardEffectId, effect.IsGameplayInput);
}

}  // namespace tandor::sim
