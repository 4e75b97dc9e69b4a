/*
 * Decides whether a slow, a stun or a burn takes hold of a racer, and keeps the charges that stop
 * them. A debuff meets the racer's charges first and a reflecting reaction after that; only what
 * passes both does its work. Applying the same effect repeatedly is expected, so flags in its
 * behavior data remember that it was blocked or already handled. Burn block and debuff shield are
 * counters on the racer, and their changes are announced together with the previous value.
 */
#include "simulation/rules/effects/debuffs.h"

#include "platform/base/log.h"
#include "simulation/model/events.h"
#include "simulation/rules/effects/effect_behaviors.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/effects/health.h"

namespace tandor::sim {
namespace {

/// The shield's own effect is cancelled with it, and takes a second charge as it ends.
bool ConsumeDebuffShield(SimFrame& frame, const GameplayEffect& debuff, Bot& bot) {
    if (bot.DebuffShield.CurrentValue <= 0) return false;

    TakeDebuffShieldCharge(frame, bot);
    frame.Raise<EventActionLogEvent>(bot.PlayerId, debuff.Target, debuff.CardId, EEffectTypeBehavior::DebuffShield);
    for (GameplayEffect& shield : frame.All<GameplayEffect>()) {
        if (shield.EffectType != EEffectTypeBehavior::DebuffShield || shield.Target != bot.PlayerId) continue;
        // Only marks the effect to be ended, and only the first shield found on this racer; any
        // others keep running.
        shield.ToDestroy = true;
        break;
    }
    return true;
}

bool ConsumeBurnBlock(SimFrame& frame, const GameplayEffect& burn, Bot& bot) {
    const Fixed previous = bot.BurnBlock.CurrentValue;
    if (previous <= 0) return false;

    bot.BurnBlock.Remove(1);
    frame.Raise<EventBotBurnBlockChanged>(bot, previous);
    frame.Raise<EventActionLogEvent>(burn.Owner, burn.Target, burn.CardId, EEffectTypeBehavior::BurnBlock);
    return true;
}

bool RemoveAllBurnEffects(SimFrame& frame, const Bot& bot) {
    return DeleteAllBotEffectsOfType(frame, bot, EEffectTypeBehavior::Burn);
}

bool IsReflected(SimFrame& frame, const GameplayEffect& debuff, Bot& bot) {
    // A racer's debuff on itself is never offered to its own reactions.
    if (debuff.Owner == bot.PlayerId) return false;

    bool reflected = false;
    // Listeners answer through the last argument, which stays false if none of them reflects the
    // debuff.
    frame.Signal(&ISignalOnUpdateReactionReflectGameplayEffect::OnUpdateReactionReflectGameplayEffect, bot,
                 EEffectTypeBehavior::OnStuckByDebuff, debuff, reflected);
    if (reflected) Log::Debug("Effect {0} Reflected", debuff.EffectType);
    return reflected;
}

void EndAtOnce(SimFrame& frame, const GameplayEffect& effect) {
    // The announcement reads the effect, so it has to come before the entity is destroyed.
    AnnounceEffectEnded(frame, effect);
    frame.Destroy(effect.EffectEntityRef);
}

}  // namespace

void SpeedDown(SimFrame& frame, GameplayEffect& effect, Bot& bot) {
    QBoolean& nullified = effect.Behavior.SpeedHandler().nullifiedSlow;
    // One charge stops the slow for good. Without this flag each further call would use up another
    // charge, and the slow would set in once they ran out.
    if (nullified) return;

    if (ConsumeDebuffShield(frame, effect, bot)) {
        nullified = true;
    } else if (IsReflected(frame, effect, bot)) {
        EndAtOnce(frame, effect);
    } else {
        bot.RemoveAffectedSpeedWithMultiplier(effect.Value);
    }
}

void ApplyStun(SimFrame& frame, GameplayEffect& effect, Bot& bot) {
    // The flag is set before the defences are asked, so a stun that was blocked or reflected is
    // not tried again on the next call.
    if (std::exchange(effect.Behavior.StunHandler().applied, true)) return;
    // The shield comes first, and when it absorbs the stun the reaction is not asked at all.
    if (ConsumeDebuffShield(frame, effect, bot) || IsReflected(frame, effect, bot)) return;
    frame.Signal(&ISignalAddStackingEffect::AddStackingEffect, effect, bot);
}

void RemoveStun(SimFrame& frame, GameplayEffect& effect, Bot& bot) {
    // A stun that simply runs out leaves the racer to the stack, which other stuns may have lengthened.
    if (std::exchange(effect.Behavior.StunHandler().applied, false) && effect.ToDestroy) {
        frame.Signal(&ISignalRemoveStackingEffect::RemoveStackingEffect, EEffectTypeBehavior::Stun, bot);
    }
}

void ApplyBurn(SimFrame& frame, GameplayEffect& effect, Bot& bot) {
    GameplayEffectBehavior_Burn& burn = effect.Behavior.BurnHandler();
    if (burn.blocked) return;

    // Burn block is spent before the debuff shield, and never both for one burn. Either one also
    // puts out the racer's other burns.
    if (ConsumeBurnBlock(frame, effect, bot) || ConsumeDebuffShield(frame, effect, bot)) {
        RemoveAllBurnEffects(frame, bot);
        burn.blocked = true;
        return;
    }

    if (std::cmp_less(frame.Number(), effect.EndFrame)) {
        // Zero or less means the schedule hasn't been set. The first damage comes one second after
        // the start: if a second were 30 ticks, a burn begun at 100 would hurt at 130, 160 and so
        // on until its end.
        if (burn.tickFrame <= 0) burn.tickFrame = static_cast<int>(effect.InitialFrame) + SimFrame::UpdateFPS;
        if (frame.Number() < burn.tickFrame) return;
        // Steps on from the planned tick, not the current one, so a late call doesn't shift the
        // rhythm.
        burn.tickFrame += SimFrame::UpdateFPS;
    } else if (IsReflected(frame, effect, bot)) {
        return EndAtOnce(frame, effect);
    }
    Damage(frame, bot, effect.Owner, effect.Value);
}

void ApplyBurnBlock(SimFrame& frame, const GameplayEffect& effect, Bot& bot) {
    Fixed charges = effect.Value;
    if (RemoveAllBurnEffects(frame, bot)) {
        // Putting out burns costs one charge: a value of 3 leaves 2 to store, while a value of 1
        // leaves nothing, and then neither the visual nor the counter changes.
        charges -= 1;
        if (charges < 1) return;
    }

    const Fixed previous = bot.BurnBlock.CurrentValue;
    // The visual is added only when the counter rises from zero, so topping up doesn't add a
    // second one.
    if (previous == 0) RaiseVFX<EventVFXAdded>(frame, effect, bot);
    bot.BurnBlock.Add(charges);
    frame.Raise<EventBotBurnBlockChanged>(bot, previous);
}

void ApplyDebuffShield(SimFrame& frame, const GameplayEffect& effect, Bot& bot) {
    const Fixed previous = bot.DebuffShield.CurrentValue;
    if (previous == 0) RaiseVFX<EventVFXAdded>(frame, effect, bot);
    bot.DebuffShield.Add(effect.Value);
    frame.Raise<EventBotDebuffShieldChanged>(bot, previous);
}

void TakeDebuffShieldCharge(SimFrame& frame, Bot& bot) {
    const Fixed previous = bot.DebuffShield.CurrentValue;
    // A shield effect can end after its charges are gone; in that case no change is announced.
    if (previous <= 0) return;
    bot.DebuffShield.Remove(1);
    frame.Raise<EventBotDebuffShieldChanged>(bot, previous);
}

}  // namespace tandor::sim
