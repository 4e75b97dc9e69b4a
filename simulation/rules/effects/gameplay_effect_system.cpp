/*
 * Moves each effect through its life by its flags: started, applied, ended, destroyed. Each update
 * first builds an ordered list of all effects and then steps them one by one, so the order of the
 * list decides how speed changes combine. The lists are kept in the `GameplayEffectData`
 * singleton, which `OnInit` must have set up before the first update.
 */
#include "simulation/rules/effects/gameplay_effect_system.h"

#include "simulation/model/events.h"
#include "simulation/rules/effects/effect_behaviors.h"

namespace tandor::sim {
namespace {

/// `Speed` resets a racer's extra speed, and slows take their share of what the speed-ups have added.
int PassOf(EEffectTypeBehavior type) {
    return type == EEffectTypeBehavior::Speed ? 0 : type == EEffectTypeBehavior::SpeedUp ? 1 : 2;
}

// Each pass walks the effects in the same order, so those of one pass keep their relative order. A
// slow, a speed-up and a `Speed` come out as `Speed`, speed-up, slow.
ListView<GameplayEffect> GetSortedGameplayEffects(SimFrame& frame) {
    const GameplayEffectData& data = frame.Singleton<GameplayEffectData>();
    const auto current = frame.Resolve(data.currentGameplayEffects);
    current.Clear();
    for (const GameplayEffect& effect : frame.All<GameplayEffect>()) current.Add(effect);
    const auto ordered = frame.Resolve(data.orderedGameplayEffects);
    ordered.Clear();
    for (const int pass : {0, 1, 2}) {
        for (const GameplayEffect& effect : current) {
            if (PassOf(effect.EffectType) == pass) ordered.Add(effect);
        }
    }
    return ordered;
}

void Start(SimFrame& frame, GameplayEffect& effect, Bot& bot) {
    effect.IsStarted = true;
    if (!effect.IsInitialEffect) {
        frame.Raise<EventCardEffectStarted>(effect.Owner, bot.PlayerId, effect.CardInfo, effect.CardEffectId,
                                            effect.IsGameplayInput, effect.IsReaction);
    }
    frame.Signal(&ISignalRegisterActionLog::RegisterActionLog, effect, bot);
}

// The entity outlives this call: `IsEnded` makes its next step destroy it instead of applying it
// again.
void End(SimFrame& frame, GameplayEffect& effect, Bot& bot) {
    effect.IsEnded = true;
    RemoveEffect(frame, effect, bot);
    AnnounceEffectEnded(frame, effect);
}

void StepEffect(SimFrame& frame, GameplayEffect& effect) {
    if (effect.IsEnded) {
        frame.Signal(&ISignalOnCardBehaviorDestroyed::OnCardBehaviorDestroyed, effect.Owner, effect.CardInfo, true);
        return frame.Destroy(effect.EffectEntityRef);
    }

    Bot& bot = frame.Get<Bot>(effect.TargetEntityRef);
    // While the target is dead, its effects are neither started nor applied, and do not run out.
    // `Respawn` is the exception, or nothing could bring the racer back.
    if (!bot.IsDead || effect.EffectType == EEffectTypeBehavior::Respawn) {
        // The start tick itself is still waiting time. A range of 105 to 115 is applied on ticks
        // 106 to 115, ten times; a range of 105 to 105 is applied once, on 106.
        if (std::cmp_less_equal(frame.Number(), effect.InitialFrame)) return;
        if (!effect.IsStarted) Start(frame, effect, bot);

        // A reflected effect is gone as soon as it has been thrown back.
        ApplyEffect(frame, effect, bot);
        if (!frame.Exists(effect.EffectEntityRef)) return;
        if (!effect.IsIndefinite && std::cmp_greater_equal(frame.Number(), effect.EndFrame))
            return End(frame, effect, bot);
    }
    // Reached by effects that have not run out, and by those of a dead racer, which end here
    // without being applied.
    if (effect.ToDestroy) End(frame, effect, bot);
}

}  // namespace

void GameplayEffectSystem::OnInit(SimFrame& frame) {
    frame.GetOrAddSingleton<GameplayEffectData>().Initialize(frame);
}

void GameplayEffectSystem::Update(SimFrame& frame) {
    for (const GameplayEffect& listed : GetSortedGameplayEffects(frame)) {
        // Looked up anew, since an earlier step may have destroyed a listed effect. Effects
        // created during this loop are not in the list and get their first step on the next tick.
        if (auto* effect = frame.Find<GameplayEffect>(listed.EffectEntityRef)) StepEffect(frame, *effect);
    }
}

}  // namespace tandor::sim
