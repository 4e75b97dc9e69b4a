#pragma once

#include "platform/sim/values/qstring64.h"
#include "simulation/model/records/bot.h"
#include "simulation/model/records/card_info.h"
#include "simulation/model/records/gameplay_effect_behavior.h"

namespace tandor::sim {

/// A running effect, on an entity of its own.
struct GameplayEffect {
    static constexpr ComponentId COMPONENT{.index = 9};

    EEffectApplicationType ApplicationType{};
    EEffectTypeBehavior EffectType{};
    std::int32_t CardId = 0;
    PlayerID Owner;
    PlayerID Target;

    /// Removed already; the entity goes on the next pass.
    QBoolean IsEnded;
    QBoolean IsGameplayInput;
    QBoolean IsIndefinite;
    QBoolean IsInitialEffect;
    QBoolean IsReaction;
    QBoolean IsStarted;

    /// To be removed at the end of its next pass.
    QBoolean ToDestroy;
    std::uint32_t EndFrame = 0;

    /// The tick after which it starts.
    std::uint32_t InitialFrame = 0;
    EntityHandle EffectEntityRef;
    EntityHandle TargetEntityRef;
    Fixed Value;
    GameplayEffectBehavior Behavior;
    sim::CardInfo CardInfo;
    QString64 CardEffectId;

    std::string ToString() const;

    SIM_RECORD(176, 379, ApplicationType, EffectType, CardId, Owner, Target, IsEnded, IsGameplayInput, IsIndefinite,
               IsInitialEffect, IsReaction, IsStarted, ToDestroy, EndFrame, InitialFrame, EffectEntityRef,
               TargetEntityRef, Value, Behavior, CardInfo, CardEffectId)
};

/// When each of one racer's stacked states ends.
struct EffectStack {
    FrameDictionary<EEffectTypeBehavior, Fixed> effectStacksEndFrame;

    SIM_RECORD(4, 229, effectStacksEndFrame)
};

/// The stacked states, and two scratch lists that are refilled on every tick.
struct GameplayEffectData {
    static constexpr ComponentId COMPONENT{.index = 10, .singleton = true};

    /// By slot number.
    FrameDictionary<std::int32_t, EffectStack> botToEffectStackDict;
    FrameList<GameplayEffect> currentGameplayEffects;
    FrameList<GameplayEffect> orderedGameplayEffects;

    void Initialize(SimFrame& frame);

    SIM_RECORD(12, 383, botToEffectStackDict, currentGameplayEffects, orderedGameplayEffects)
};

/// The cards that a player has armed for one trigger, and when they expire.
struct ReactiveEffectData {
    EEffectTypeBehavior EffectType{};
    FrameList<CardInfo> ActiveCards;
    TickTimer Timer;

    SIM_RECORD(16, 271, EffectType, ActiveCards, Timer)
};

/// One player's armed reactions, by trigger.
struct ReactiveEffectContainer {
    FrameDictionary<EEffectTypeBehavior, ReactiveEffectData> TypeToReactiveEffect;

    SIM_RECORD(4, 269, TypeToReactiveEffect)
};

/// The armed reactions of all players.
struct ReactionGameplayEffectsDataContainer {
    static constexpr ComponentId COMPONENT{.index = 22, .singleton = true};

    std::int32_t FrameCheck = 0;

    /// By slot number.
    FrameDictionary<std::int32_t, ReactiveEffectContainer> GameplayEffects;

    void Initialize(SimFrame& frame);

    SIM_RECORD(8, 457, FrameCheck, GameplayEffects)
};

/// An effect and its target as they were when it started, waiting to be told in the action log.
struct ActionLogData {
    /// The tick from which the entry is due.
    std::int32_t frame = 0;
    GameplayEffect effect;
    Bot targetBot;

    SIM_RECORD(504, 107, frame, effect, targetBot)
};

/// The waiting entries of the action log, oldest first.
struct GameplayEffectLogsDataContainer {
    static constexpr ComponentId COMPONENT{.index = 11, .singleton = true};

    FrameList<ActionLogData> ActionLogDatas;

    void Initialize(SimFrame& frame);

    SIM_RECORD(4, 389, ActionLogDatas)
};

}  // namespace tandor::sim
