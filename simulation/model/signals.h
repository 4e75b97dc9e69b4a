#pragma once

#include "simulation/model/records/deck.h"
#include "simulation/model/records/effects.h"

namespace tandor::sim {

/// The base of the interfaces that a system implements to receive signals; see `SimFrame::Signal`.
struct SimSignal {
    virtual ~SimSignal() = default;
};

/// A player's set-up record has arrived, which happens once for each slot.
struct ISignalOnPlayerDataSet : SimSignal {
    virtual void OnPlayerDataSet(SimFrame& frame, PlayerSlot player) = 0;
};

/// A queued deal is about to happen.
struct ISignalOnCardDealing : SimSignal {
    virtual void OnCardDealing(SimFrame& frame, PlayerID playerId, Deck deck) = 0;
};

/// An effect of the card ran out (`timedOut`), or the card was played by its thief.
struct ISignalOnCardBehaviorDestroyed : SimSignal {
    virtual void OnCardBehaviorDestroyed(SimFrame& frame, PlayerID playerId, CardInfo cardInfo, bool timedOut) = 0;
};

/// A card that fires on contact was armed or disarmed.
struct ISignalOnCollisionGameplayEffectEnabled : SimSignal {
    virtual void OnCollisionGameplayEffectEnabled(SimFrame& frame, bool enabled, PlayerID& playerId,
                                                  CardInfo cardInfo) = 0;
};

/// A card that fires in an area was armed or disarmed.
struct ISignalOnAoERayGameplayEffectEnabled : SimSignal {
    virtual void OnAoERayGameplayEffectEnabled(SimFrame& frame, bool enabled, PlayerID& playerId,
                                               CardInfo cardInfo) = 0;
};

/// A reaction was armed or disarmed.
struct ISignalOnReactionGameplayEffectEnabled : SimSignal {
    virtual void OnReactionGameplayEffectEnabled(SimFrame& frame, bool enabled, PlayerID playerId, CardInfo cardInfo,
                                                 EEffectTypeBehavior effectType) = 0;
};

/// The trigger of a player's reaction has occurred.
struct ISignalOnUpdateReactionGameplayEffect : SimSignal {
    virtual void OnUpdateReactionGameplayEffect(SimFrame& frame, PlayerID playerId, EEffectTypeBehavior effectType) = 0;
};

/// Asks whether the racer throws a debuff back. A receiver that does so sets `reflected`.
struct ISignalOnUpdateReactionReflectGameplayEffect : SimSignal {
    virtual void OnUpdateReactionReflectGameplayEffect(SimFrame& frame, Bot& bot, EEffectTypeBehavior effectType,
                                                       GameplayEffect effect, bool& reflected) = 0;
};

/// An effect starts on its target.
struct ISignalRegisterActionLog : SimSignal {
    virtual void RegisterActionLog(SimFrame& frame, GameplayEffect& effect, Bot& targetBot) = 0;
};

/// An effect was reflected, and is not to be told.
struct ISignalInvalidateActionLog : SimSignal {
    virtual void InvalidateActionLog(SimFrame& frame, GameplayEffect& effect, Bot& targetBot) = 0;
};

/// Damage was applied.
struct ISignalOnDamageTaken : SimSignal {
    virtual void OnDamageTaken(SimFrame& frame, PlayerSlot targetBot, PlayerSlot ownerBot, Fixed damage) = 0;
};

/// A stun took hold.
struct ISignalAddStackingEffect : SimSignal {
    virtual void AddStackingEffect(SimFrame& frame, GameplayEffect& effect, Bot& targetBot) = 0;
};

/// A stun was cancelled.
struct ISignalRemoveStackingEffect : SimSignal {
    virtual void RemoveStackingEffect(SimFrame& frame, EEffectTypeBehavior effectType, Bot& targetBot) = 0;
};

/// The leader completed a lap.
struct ISignalOnLapIncreased : SimSignal {
    virtual void OnLapIncreased(SimFrame& frame, Fixed lap, EntityHandle entity) = 0;
};

using Signals =
    TypeList<ISignalOnPlayerDataSet, ISignalOnCardDealing, ISignalOnCardBehaviorDestroyed,
             ISignalOnCollisionGameplayEffectEnabled, ISignalOnAoERayGameplayEffectEnabled,
             ISignalOnReactionGameplayEffectEnabled, ISignalOnUpdateReactionGameplayEffect,
             ISignalOnUpdateReactionReflectGameplayEffect, ISignalRegisterActionLog, ISignalInvalidateActionLog,
             ISignalOnDamageTaken, ISignalAddStackingEffect, ISignalRemoveStackingEffect, ISignalOnLapIncreased>;

}  // namespace tandor::sim
