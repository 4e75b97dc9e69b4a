/*
 * Translates an effect's type into what it does to the racer, both when it is applied and when it
 * is removed. Many types hand over to the health, debuff or card code, or raise a signal that arms
 * a card in another system. ApplyEffect can run repeatedly for one effect, so changes that must
 * happen once are guarded by flags stored in the effect itself. RemoveEffect reads those flags to
 * undo only what was really done.
 */
#include "simulation/rules/effects/effect_behaviors.h"

#include "platform/base/log.h"
#include "simulation/model/events.h"
#include "simulation/rules/cards/steal_card_system.h"
#include "simulation/rules/effects/debuffs.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/effects/health.h"
#include "simulation/rules/movement/movement_collision_system.h"

namespace tandor::sim {
namespace {

using Type = EEffectTypeBehavior;

/// Sets a flag, and says whether that was news.
bool Once(QBoolean& flag) {
    // True on the first call and false afterwards, until something clears the flag.
    return !std::exchange(flag, true);
}

void ChangeLane(SimFrame& frame, const GameplayEffect& effect, const Bot& bot) {
    // A stunned racer stays in its lane, and no collision check is queued for it.
    if (bot.IsStunned) return;

    bot.ChangeLane(frame, effect.Value);
    if (!frame.IsEnabled<MovementCollisionSystem>()) return;

    // Read after the lane change, so the check gets the lanes as that change left them.
    const QTransform& transform = bot.GetTransform(frame);
    AddMovementCollisionCheck(
        frame, {transform.PreviousLane.CurrentValue.AsInt(), transform.Lane.CurrentValue.AsInt(), bot.PlayerId});
}

void AddPulses(SimFrame& frame, const GameplayEffect& effect, Bot& bot) {
    // An incorporeal racer gains no pulses, and no change is announced.
    if (bot.IsIncorporeal) return;
    bot.Pulses.Add(effect.Value);
    frame.Raise<EventBotPulsesChanged>(bot);
}

void SetCover(SimFrame& frame, const Bot& bot, bool covered) {
    Log::Debug(covered ? "Cover UI > Apply" : "Cover UI > Remove");
    frame.Raise<EventCoverUI>(bot.PlayerId, covered);
}

void ArmContactCard(SimFrame& frame, const GameplayEffect& effect, Bot& bot, bool armed) {
    // The armed flag decides whether the contact system adds the card to the racer's list or takes
    // one copy out.
    frame.Signal(&ISignalOnCollisionGameplayEffectEnabled::OnCollisionGameplayEffectEnabled, armed, bot.PlayerId,
                 effect.CardInfo);
}

void ArmAreaCard(SimFrame& frame, const GameplayEffect& effect, Bot& bot, bool armed) {
    frame.Signal(&ISignalOnAoERayGameplayEffectEnabled::OnAoERayGameplayEffectEnabled, armed, bot.PlayerId,
                 effect.CardInfo);
}

void ArmReaction(SimFrame& frame, const GameplayEffect& effect, const Bot& bot) {
    // Reactions are only switched on from here; nothing in RemoveEffect sends the opposite signal.
    frame.Signal(&ISignalOnReactionGameplayEffectEnabled::OnReactionGameplayEffectEnabled, true, bot.PlayerId,
                 effect.CardInfo, effect.EffectType);
}

}  // namespace

void ApplyEffect(SimFrame& frame, GameplayEffect& effect, Bot& bot) {
    // Has to be a reference: flags set on a copy would be lost, and one-time changes would repeat
    // with each call.
    GameplayEffectBehavior& memory = effect.Behavior;
    switch (effect.EffectType) {
        case Type::Speed: return bot.Velocity.Accelerate();
        // Carries no flag, so the value is read afresh on each call. That is why a debug command
        // can alter a running effect just by editing its value.
        case Type::SpeedUp: return bot.Velocity.AddAffectedSpeed(effect.Value);
        case Type::Brake: return bot.Velocity.Brake();
        case Type::HorizontalMovement: return ChangeLane(frame, effect, bot);
        case Type::PulsesUp: return AddPulses(frame, effect, bot);
        case Type::Damage: return Damage(frame, bot, effect.Owner, effect.Value);
        case Type::ArmorDamage: return DamageEnemyWithMyArmor(frame, bot, effect.Owner);
        case Type::Heal: return Heal(frame, bot, effect.Value);
        case Type::Shield:
            // Must be tested before the shield is added; afterwards the racer would already have
            // one and the visual would never start.
            if (!bot.HealthAttribute.HasShield()) RaiseVFX<EventVFXAdded>(frame, effect, bot);
            return AddShield(frame, bot, effect.Value);
        case Type::Armor: return AddArmor(frame, bot, effect.Value);
        case Type::Respawn: return Respawn(frame, bot);
        case Type::SlowDown: return SpeedDown(frame, effect, bot);
        case Type::Stun: return ApplyStun(frame, effect, bot);
        case Type::Burn: return ApplyBurn(frame, effect, bot);
        case Type::DebuffShield: return ApplyDebuffShield(frame, effect, bot);
        case Type::BurnBlock: return ApplyBurnBlock(frame, effect, bot);
        case Type::Incorporeal: bot.IsIncorporeal = true; return;
        case Type::Intangibility:
            if (Once(memory.IncorporealsHandler().appliedIntangibility)) bot.IsTangible = false;
            return;
        case Type::CoverUI:
            if (Once(memory.CoverUI().applied)) SetCover(frame, bot, true);
            return;
        case Type::Steal:
            // Without the flag each further call would steal another card.
            if (Once(memory.StealHandler().applied)) StealCard(frame, effect);
            return;
        case Type::CollisionEffect:
            // The racer's state is tested before the flag, so an incorporeal racer doesn't use up
            // its one chance: the card is armed by a later call, once the racer is solid again.
            if (!bot.IsIncorporeal && Once(memory.CollisionEffectHandler().applied))
                ArmContactCard(frame, effect, bot, true);
            return;
        case Type::AOERayEffect:
        case Type::AOEConeEffect:
            if (Once(memory.AoERayEffectHandler().applied)) ArmAreaCard(frame, effect, bot, true);
            return;
        case Type::OnGoingToDie: return ArmReaction(frame, effect, bot);
        case Type::OnBotOvertake:
        case Type::OnStuckByDebuff:
            // Repeated calls would otherwise arm the same reaction again and again.
            if (Once(memory.OnReactionEffect().applied)) ArmReaction(frame, effect, bot);
            return;
        case Type::AddVFX:
            Log::Debug("adding vfx from simulation!");
            return RaiseVFX<EventVFXAdded>(frame, effect, bot);
        case Type::RemoveVFX:
            Log::Debug("removing vfx from simulation!");
            return RaiseVFX<EventVFXRemoved>(frame, effect, bot);
        // These types do nothing here. They are listed because the switch has no default, which
        // lets a compiler warn about a type that nobody has dealt with.
        case Type::PulsesDown:
        case Type::Death:
        case Type::StunCleanse:
        case Type::Cosmetic: return;
    }
}

void RemoveEffect(SimFrame& frame, GameplayEffect& effect, Bot& bot) {
    GameplayEffectBehavior& memory = effect.Behavior;
    switch (effect.EffectType) {
        case Type::Stun: return RemoveStun(frame, effect, bot);
        // Takes a single charge, whatever value the effect added, and does nothing if the charges
        // are already used up.
        case Type::DebuffShield: return TakeDebuffShieldCharge(frame, bot);
        case Type::Incorporeal: bot.IsIncorporeal = false; return;
        case Type::Intangibility:
            // The racer becomes tangible again only if this effect had changed it, and a second
            // removal has no effect.
            if (std::exchange(memory.IncorporealsHandler().appliedIntangibility, false)) bot.IsTangible = true;
            return;
        case Type::CoverUI: memory.CoverUI().applied = false; return SetCover(frame, bot, false);
        case Type::CollisionEffect:
            // A card that was never armed isn't disarmed. The second flag matters because
            // disarming takes out one copy per signal, so a repeated removal could take a copy
            // armed by another effect. The first flag stays set, which keeps a late ApplyEffect
            // from arming the card again.
            if (auto& card = memory.CollisionEffectHandler(); card.applied && Once(card.removed))
                ArmContactCard(frame, effect, bot, false);
            return;
        case Type::AOERayEffect:
        case Type::AOEConeEffect:
            if (auto& card = memory.AoERayEffectHandler(); card.applied && Once(card.removed))
                ArmAreaCard(frame, effect, bot, false);
            return;

        // A reaction outlasts the effect that armed it, and expires by its own timer.
        case Type::OnBotOvertake:
        case Type::OnStuckByDebuff: memory.OnReactionEffect().applied = false; return;
        // The remaining types leave nothing to undo here; what healing, damage or armor changed
        // stays changed.
        default: return;
    }
}

}  // namespace tandor::sim
