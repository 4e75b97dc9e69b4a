/*
 * Rewards Boff and Tek attackers for hits on the opponent that are strong enough. The damage
 * signal starts the work: it counts a Boff hit in the target's record, or creates a scrap entity
 * for a Tek one. The per-tick update does what has to wait, dropping a hit run whose time is over
 * and letting Tek racers pick up scrap. The limits, durations and hit records sit in the
 * FactionPassivePowersData singleton, so OnInit must run before damage is reported.
 */
#include "simulation/rules/powers/faction_passive_powers_system.h"

#include "platform/base/log.h"
#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

constexpr FixedVector2 SCRAP_EXTENT{0.1_fx, CollisionExtents::ONE_LANE};

FactionPassivePowersData& Powers(SimFrame& frame) {
    return frame.Singleton<FactionPassivePowersData>();
}

// Keyed by the player who was hit, so a racer's record holds the run against it. The first use
// adds the entry.
BoffPassivePowerData& HitsOn(SimFrame& frame, const Bot& bot) {
    return frame.Resolve(Powers(frame).boffPassiveDataDict).GetOrAdd(bot.PlayerId.Index());
}

/// A stun for the target, or after a knock-out a burst of speed for the attacker. The power's own numbers replace
/// those of the card's first effect.
void CreateBoffPassiveSkillEffects(SimFrame& frame, const Bot& owner, const Bot& target) {
    // The target's health must already include the hit, or a killing blow would be treated as a
    // stun.
    const bool knockOut = target.HealthAttribute.BotIsDead();
    const int cardId = knockOut ? CardIDsStatic::SPEED_2_CARD_ID : CardIDsStatic::STUN_BASIC;
    const CardData* card = frame.Cards().GetCardData(cardId);
    if (!card)
        return Log::Error(
            knockOut ? "No speed2 card with ID:{0} was found." : "No stun basic card with ID:{0} was found.", cardId);
    const FactionPassivePowersData& powers = Powers(frame);
    const EffectOrigin origin{owner.PlayerId, CardFactory::GenerateCardInfo(frame, owner.PlayerId, cardId, false),
                              (knockOut ? owner : target).PlayerId};
    for (const CardEffectData& definition : card->CardEffects) {
        EffectSpec spec = EffectSpec::Of(definition);
        // Only these effects take the power's values: written into the card's definition, they would also change
        // every later play of that card.
        if (&definition == &card->CardEffects.front()) {
            spec.value = knockOut ? powers.boffKOSpeedUp : 1;
            spec.durationTicks = knockOut ? powers.boffKOSpeedUpDuration : powers.boffStunDuration;
        }
        CreateGameplayEffect(frame, origin, spec);
    }
}

void BoffHitEnemy(SimFrame& frame, const Bot& owner, const Bot& target) {
    BoffPassivePowerData& run = HitsOn(frame, target);
    // The right side is built before the assignment, so `run.hits` is still the old count there. A
    // counted hit also restarts the window: with boffHits 3 and boffHitsDuration 60, hits at
    // frames 100, 150 and 200 complete a run. With hits at 100 and 150 only, the record is cleared
    // at 210, and a hit at 215 counts as the first again.
    run = {.endFrameToCleanHits = frame.Number() + Powers(frame).boffHitsDuration,
           .hits = run.hits + 1,
           .ownerBotRef = owner.PlayerId};
    const bool complete = run.hits >= Powers(frame).boffHits;
    if (complete) CreateBoffPassiveSkillEffects(frame, owner, target);
    // The event reports the final count, so the record is cleared only after it.
    frame.Raise<EventBoffBotDamagedEnemy>(target.PlayerId, owner.PlayerId, run.hits, complete);
    if (complete) run = {};
}

void CheckBoffPassiveData(SimFrame& frame, const Bot& bot) {
    BoffPassivePowerData& run = HitsOn(frame, bot);
    // An end frame of 0 or less means that no run is open; without this test an idle racer would
    // raise the timer event.
    if (run.endFrameToCleanHits <= 0 || frame.Number() < run.endFrameToCleanHits) return;
    frame.Raise<EventBoffPassiveTimerEnded>(bot.PlayerId, run.ownerBotRef);
    run = {};
}

void CreateScrapMetal(SimFrame& frame, const Bot& owner, const Bot& target) {
    constexpr int SCRAP_ID = CardIDsStatic::TEK_SCRAP_METAL_ID;
    // Checked before anything is created, so a missing card leaves no unfilled entity on the
    // track.
    if (!frame.Cards().GetCardData(SCRAP_ID)) {
        return Log::Error("[FactionPassivePowersSystem]::CheckTekPassive()::TekScrapMetal has no id: {0}", SCRAP_ID);
    }

    const CardInfo cardInfo = CardFactory::GenerateCardInfo(frame, owner.PlayerId, SCRAP_ID, false);
    const QTransform& place = target.GetTransform(frame);
    // One track unit behind the target. For a target at 50 on a lap of 200, the scrap lies at 49
    // and gets the lap fraction 0.245.
    const Fixed position = place.Position.CurrentValue - 1;
    frame.Get<TekScrapMetal>(frame.Create({FactionPassivePowersSystem::SCRAPMETAL_PROTOTYPE}))
        .Initialize(cardInfo, position, position / place.Position.MaxValue,
                    static_cast<std::uint8_t>(place.Lane.CurrentValue.AsInt()));
}

void CheckMetalScrapCollision(SimFrame& frame, const Bot& bot) {
    // Any Tek racer can collect a piece, not only the one whose hit made it.
    if (bot.FactionType != EFactionTypes::Tek || bot.IsIncorporeal) return;

    const Box racer = BoxOf(frame, bot, CollisionExtents::BotCoreExtent);
    for (auto [entity, scrap] : frame.Each<TekScrapMetal>()) {
        if (!racer.Overlaps({{scrap.Position, scrap.Lane}, SCRAP_EXTENT})) continue;
        CreateEffectsForCard(frame, {bot.PlayerId, scrap.CardInfo});
        // Leaving here ends the loop once the entity is gone, and limits a racer to one piece a
        // tick. The effects come first because they read the scrap's card.
        return frame.Destroy(entity);
    }
}

}  // namespace

void FactionPassivePowersSystem::OnInit(SimFrame& frame) {
    frame.GetOrAddSingleton<FactionPassivePowersData>().Initialize(frame);
}

void FactionPassivePowersSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    CheckBoffPassiveData(frame, bot);
    CheckMetalScrapCollision(frame, bot);
}

void FactionPassivePowersSystem::OnDamageTaken(SimFrame& frame, PlayerSlot targetBot, PlayerSlot ownerBot,
                                               Fixed damage) {
    if (targetBot == ownerBot) return;

    const Bot& target = GetBot(frame, targetBot);
    const Bot& owner = GetBot(frame, ownerBot);
    if (owner.FactionType == EFactionTypes::Boff && damage >= Powers(frame).boffMinDamage)
        BoffHitEnemy(frame, owner, target);
    if (owner.FactionType == EFactionTypes::Tek && damage >= Powers(frame).tekMinDamage)
        CreateScrapMetal(frame, owner, target);
}

}  // namespace tandor::sim
