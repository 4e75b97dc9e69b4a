/*
 * Changes a racer's shield, armour and health in place and raises the matching events. Damage runs
 * through the pools, then the slow-down, then the check for a knock-out, which either hands over
 * to an armed reaction or cancels the racer's effects and creates the respawn input effect. The
 * order of these steps matters, as each reads what the one before has left.
 */
#include "simulation/rules/effects/health.h"

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/effects/reaction_effect_system.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

// With 10 shield, 5 armour and 100 health, 30 damage empties the shield, leaving 20, then the
// armour, leaving 15, and health falls to 85. Whatever exceeds all three pools is lost.
void ProcessDamage(HealthAttribute& pools, Fixed damage) {
    for (Fixed* pool : {&pools.currentShield, &pools.currentArmor, &pools.currentHealth}) {
        const Fixed before = std::exchange(*pool, Max(0, *pool - damage));
        if (damage <= before) return;
        damage -= before;
    }
}

void AnnounceShield(SimFrame& frame, const Bot& bot, Fixed previousShield) {
    const HealthAttribute& pools = bot.HealthAttribute;
    frame.Raise<EventBotShieldChanged>(previousShield, bot.PlayerId, pools.currentShield, pools.maxShield,
                                       pools.GetTotalHealth());
}

// `outOf` is what the client can measure the armour against: the maximum after a hit or a gain,
// but the amount held before when armour is spent.
void AnnounceArmor(SimFrame& frame, const Bot& bot, Fixed outOf) {
    frame.Raise<EventTekArmorChanged>(bot.PlayerId, bot.HealthAttribute.currentArmor, outOf,
                                      bot.HealthAttribute.GetTotalHealth());
}

/// A percentage. Of two ranges that overlap, the later counts.
int GetSpeedReductionFromHealthDamage(const SimFrame& frame, Fixed healthDamage) {
    // Both bounds are inclusive. Damage that falls in no range gives 0, so no slow-down.
    int percentage = 0;
    for (const RangedValue& range : frame.Constants().SLOW_PER_HEALTH_DAMAGE) {
        if (healthDamage >= range.min && healthDamage <= range.max) percentage = range.value;
    }
    return percentage;
}

// Only lost health counts, so a hit absorbed by shield and armour does not slow. At a base speed
// of 200, 10 percent gives a loss of 20, which willpower then adjusts.
void ReduceSpeedIfNeeded(const SimFrame& frame, Bot& bot, Fixed damageToHealth) {
    if (damageToHealth <= 0) return;
    const Fixed loss = bot.Velocity.BaseSpeed * GetSpeedReductionFromHealthDamage(frame, damageToHealth) / 100;
    if (loss > 0) bot.Velocity.RemoveBaseSpeed(bot.CalculateValueWithWillpower(loss));
}

void CheckBotDead(SimFrame& frame, Bot& bot, PlayerID killer) {
    if (!bot.HealthAttribute.BotIsDead()) return;

    // The reaction takes the place of the knock-out: it sets the health anew, and no kill is
    // counted.
    if (IsReactionArmed(frame, bot.PlayerId, EEffectTypeBehavior::OnGoingToDie)) {
        return frame.Signal(&ISignalOnUpdateReactionGameplayEffect::OnUpdateReactionGameplayEffect, bot.PlayerId,
                            EEffectTypeBehavior::OnGoingToDie);
    }

    bot.Dead();
    // Must come before the respawn effect is created, which would otherwise be marked for removal
    // with the rest.
    DeleteAllBotEffects(frame, bot, true);
    CreateEffectsForGameplayInput(frame, bot.PlayerId, CardIDsStatic::RESPAWN_ID);
    // A racer that knocks itself out earns no kill.
    if (Bot* winner = FindBot(frame, killer); winner && winner != &bot) ++winner->Kills;
    frame.Raise<EventBotDead>(bot);
}

}  // namespace

void Damage(SimFrame& frame, Bot& bot, PlayerID attacker, Fixed amount) {
    HealthAttribute& pools = bot.HealthAttribute;
    // A copy, to tell afterwards which pools have changed and by how much.
    const HealthAttribute before = pools;
    ProcessDamage(pools, amount);
    frame.Raise<EventBotHealthChanged>(before.currentHealth, bot, EHealthChangeReason::Attack);
    // Passes on the full amount, including any part the pools could not take.
    frame.Signal(&ISignalOnDamageTaken::OnDamageTaken, bot.PlayerId, attacker, amount);
    if (pools.currentShield != before.currentShield) AnnounceShield(frame, bot, before.currentShield);
    if (pools.currentArmor != before.currentArmor) AnnounceArmor(frame, bot, pools.maxArmor);
    ReduceSpeedIfNeeded(frame, bot, before.currentHealth - pools.currentHealth);
    // Comes last, because a reaction may set the health again, and the loss above must be measured
    // before that.
    CheckBotDead(frame, bot, attacker);
}

void DamageEnemyWithMyArmor(SimFrame& frame, Bot& targetBot, PlayerID attacker) {
    Bot& owner = GetBot(frame, attacker);
    const Fixed armor = owner.HealthAttribute.currentArmor;
    if (armor <= 0) return;

    Damage(frame, targetBot, attacker, armor);
    // Read after the hit, so a target whose reaction has restored its health counts as still
    // standing and nothing is returned.
    const int percentBack =
        targetBot.HealthAttribute.BotIsDead() ? frame.Constants().FACTION_POWER_TEK_ACTIVE_RETURNED_ARMOR_PERCENT : 0;
    const Fixed spent = owner.HealthAttribute.currentArmor;
    // The share is taken from the armour held before the hit: 40 armour at 25 percent leaves 10.
    // Without a knock-out the pool is set to 0.
    owner.HealthAttribute.Set(HealthTypes::Armor, armor * percentBack / 100);
    AnnounceArmor(frame, owner, spent);
}

// The event is raised even if the amount changes nothing.
void Heal(SimFrame& frame, Bot& bot, Fixed amount) {
    const Fixed previous = bot.HealthAttribute.currentHealth;
    bot.HealthAttribute.AddHealth(HealthTypes::Health, amount);
    frame.Raise<EventBotHealthChanged>(previous, bot, EHealthChangeReason::Heal);
}

void AddShield(SimFrame& frame, Bot& bot, Fixed amount) {
    const Fixed previous = bot.HealthAttribute.currentShield;
    bot.HealthAttribute.AddHealth(HealthTypes::Shield, amount);
    AnnounceShield(frame, bot, previous);
}

void AddArmor(SimFrame& frame, Bot& bot, Fixed amount) {
    bot.HealthAttribute.AddHealth(HealthTypes::Armor, amount);
    AnnounceArmor(frame, bot, bot.HealthAttribute.maxArmor);
}

void Respawn(SimFrame& frame, Bot& bot) {
    // Cancels effects already due but keeps those still to start; initial effects carry on through
    // the respawn.
    DeleteAllBotEffects(frame, bot, false);
    const Fixed previous = bot.HealthAttribute.currentHealth;
    bot.HealthAttribute.RestoreMaxHealth(HealthTypes::Health);
    bot.Revive();
    frame.Raise<EventBotRespawn>(bot);
    frame.Raise<EventBotHealthChanged>(previous, bot, EHealthChangeReason::Respawn);
}

}  // namespace tandor::sim
