/*
 * Keeps the cards that racers have armed and fires them when the opponent comes within reach.
 * Signals add cards to a racer's entry in a container or take them out, and the per-racer update
 * looks up that entry, tests the reach and creates the effects. Contact cards and area cards
 * follow the same path with separate containers, reach tests and cooldowns. Firing doesn't disarm
 * a card: it can fire again after the cooldown until a signal removes it.
 */
#include "simulation/rules/effects/armed_card_systems.h"

#include "platform/base/log.h"
#include "simulation/model/events.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/effects/armed_cards.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

using Contacts = CollisionGameplayEffectsDataContainer;
using Areas = RayAOEGameplayEffectsDataContainer;

constexpr int CONTACT_COOLDOWN_TICKS = 30;
constexpr int AREA_COOLDOWN_TICKS = SimFrame::UpdateFPS;
constexpr Fixed ONE_LANE = CollisionExtents::ONE_LANE;
constexpr FixedVector2 BOT_CORE = CollisionExtents::BotCoreExtent;

// Gives null when the player has nothing armed, because an entry exists only while it holds at
// least one card.
RunningEffectData* FindEntry(SimFrame& frame, FrameList<RunningEffectData> entries, PlayerID player) {
    return frame.Resolve(entries).FindIf([player](const RunningEffectData& entry) { return entry.PlayerId == player; });
}

void SetArmed(SimFrame& frame, FrameList<RunningEffectData> entries, bool armed, PlayerID player,
              const CardInfo& cardInfo) {
    RunningEffectData* entry = FindEntry(frame, entries, player);
    if (armed) {
        if (!entry) {
            // The first card brings the entry into being, and its inner list must be allocated
            // before a card can be added.
            entry = &frame.Resolve(entries).Add({.PlayerId = player});
            frame.Allocate(entry->ActiveCards);
        }
        // Copies aren't merged: a card armed twice is listed twice and has to be disarmed twice.
        frame.Resolve(entry->ActiveCards).Add(cardInfo);
    } else if (entry && DisarmCard(frame, entry->ActiveCards, cardInfo)) {
        // DisarmCard has just freed the inner list, so the entry must go too, or later lookups
        // would find one that points to a freed list.
        frame.Resolve(entries).RemoveIf([player](const RunningEffectData& other) { return other.PlayerId == player; });
    }
}

void Fire(SimFrame& frame, const RunningEffectData& armed, EEffectApplicationType application) {
    for (const CardInfo& cardInfo : frame.Resolve(armed.ActiveCards)) {
        const CardData* card = frame.Cards().GetCardData(cardInfo.CardId);
        // A card without a definition is passed over, and the other armed cards still fire.
        if (!card) continue;
        for (const CardEffectData& definition : card->CardEffects) {
            if (definition.ApplicationType == application)
                CreateGameplayEffect(frame, {armed.PlayerId, cardInfo}, EffectSpec::Of(definition));
        }
        // Raised once for each card that has a definition, however many of its effects matched,
        // and for area cards as well as contact cards.
        frame.Raise<EventBotCollision>(card->IntId);
    }
}

/// The cooldown belongs to the container, so one racer's hit holds back the other's too.
template <class Container, class Reach>
void FireIfInReach(SimFrame& frame, const Bot& bot, EEffectApplicationType application, int cooldownTicks,
                   Reach reaches) {
    Container& container = frame.Singleton<Container>();
    const RunningEffectData* armed = FindEntry(frame, container.GameplayEffects, bot.PlayerId);
    // The tick stored in FrameCheck is itself still blocked: after a hit at tick 100 with a
    // cooldown of 30, the container is held through 130 and can fire again at 131.
    if (!armed || !bot.CanMove() || container.FrameCheck >= frame.Number()) return;

    const Bot* other = FindOpponent(frame, bot.PlayerId);
    if (!other || other->IsDead || !reaches(*armed, *other)) return;
    Fire(frame, *armed, application);
    // Set only after a hit, so a failed reach test costs no cooldown.
    container.FrameCheck = frame.Number() + cooldownTicks;
}

bool IsAOEEffect(EEffectTypeBehavior type) {
    return type == EEffectTypeBehavior::AOERayEffect || type == EEffectTypeBehavior::AOEConeEffect;
}

/// A stretch of the holder's own lane, from two units of length behind it to six ahead.
bool CheckAOERay(FixedVector2 from, Fixed unit, const Box& target) {
    // Both this box and the target's are 0.01 to either side across the lanes, while lanes lie 1
    // apart, so a racer in the next lane is not touched.
    return target.Overlaps({{from.X + 2 * unit, from.Y}, {4 * unit, ONE_LANE}});
}

/// A stretch of the holder's own lane, and a short one on either side at its far end.
bool CheckAOECone(FixedVector2 from, Fixed unit, const Box& target) {
    // With a unit of 1 and the holder at 0, the middle is 0.4 and the main stretch runs from -3.6
    // to 4.4. The side boxes are centred on 3.4 and run from 2.4 to 4.4, so all three end at the
    // same point.
    const Fixed middle = from.X + 4 * unit * 0.1_fx;
    const auto side = [&](int lanes) {
        return target.Overlaps({{middle + 3 * unit, from.Y + lanes}, {unit, ONE_LANE}});
    };
    return target.Overlaps({{middle, from.Y}, {4 * unit, ONE_LANE}}) || side(-1) || side(1);
}

}  // namespace

void DebugRuntimeEffects(const SimFrame& frame, FrameList<RunningEffectData> runningEffects,
                         std::string_view operation) {
    for (const RunningEffectData& entry : frame.Resolve(runningEffects)) {
        const auto cards = frame.Resolve(entry.ActiveCards);
        Log::Debug("{0} cards count = {1}", operation, cards.size());
        for (const CardInfo& cardInfo : cards)
            Log::Debug("{0} Card id: {1} from running effects", operation, cardInfo.CardId);
    }
}

void GameplayEffectCollisionSystem::OnInit(SimFrame& frame) {
    frame.Singleton<Contacts>().Initialize(frame);
}

void GameplayEffectCollisionSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    FireIfInReach<Contacts>(
        frame, bot, EEffectApplicationType::Collision, CONTACT_COOLDOWN_TICKS,
        [&](const RunningEffectData&, const Bot& other) {
            // Both boxes are moved on by one step, so contact is judged by where the racers are
            // about to be. Who is behind is judged by present positions, and at equal positions
            // neither racer fires.
            const Box reach = NextBoxOf(frame, bot, {BOT_CORE.X + frame.Constants().COLLISION_EFFECT_OFFSET, ONE_LANE});
            return IsBehindOnLap(frame, bot, other) && reach.Overlaps(NextBoxOf(frame, other, BOT_CORE));
        });
}

void GameplayEffectCollisionSystem::OnCollisionGameplayEffectEnabled(SimFrame& frame, bool enabled, PlayerID& playerId,
                                                                     CardInfo cardInfo) {
    SetArmed(frame, frame.Singleton<Contacts>().GameplayEffects, enabled, playerId, cardInfo);
}

void GameplayEffectAoERaySystem::OnInit(SimFrame& frame) {
    frame.Singleton<Areas>().Initialize(frame);
}

void GameplayEffectAoERaySystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    FireIfInReach<Areas>(frame, bot, EEffectApplicationType::AoE, AREA_COOLDOWN_TICKS,
                         [&](const RunningEffectData& armed, const Bot& other) {
                             // The first area effect found sets the shape and size of the reach
                             // for the whole entry, yet a hit fires the area effects of all the
                             // racer's armed cards.
                             const auto shape = FindArmedEffect(frame, armed.ActiveCards, IsAOEEffect);
                             if (!shape) return false;
                             const auto covers = shape->definition->EffectType == EEffectTypeBehavior::AOERayEffect
                                                     ? CheckAOERay
                                                     : CheckAOECone;
                             // The effect's value scales the reach: 0.1 gives a unit of 0.5, so a
                             // ray covers from 1 behind the holder to 3 ahead.
                             return covers(NextBoxOf(frame, bot, BOT_CORE).center, 5 * shape->definition->Value,
                                           NextBoxOf(frame, other, BOT_CORE));
                         });
}

void GameplayEffectAoERaySystem::OnAoERayGameplayEffectEnabled(SimFrame& frame, bool enabled, PlayerID& playerId,
                                                               CardInfo cardInfo) {
    SetArmed(frame, frame.Singleton<Areas>().GameplayEffects, enabled, playerId, cardInfo);
}

}  // namespace tandor::sim
