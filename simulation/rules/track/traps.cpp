/*
 * Lays traps for cards and springs them on racers. Both ways of creating a trap end in `LayTrap`,
 * which sets its owner, its lanes and its last tick. `TrapCollisionSystem` then tests each trap
 * against the racers and removes it once it has sprung or its time is up.
 */
#include "simulation/rules/track/traps.h"

#include "platform/base/log.h"
#include "simulation/model/events.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/track/lane_objects.h"

namespace tandor::sim {
namespace {

/// Just clear of the box of the racer who drops it.
constexpr Fixed DROP_DISTANCE = CollisionExtents::BotExtent.X + CollisionExtents::TrapExtent.X * 1.05_fx;

// One lane means the given lane, and any count but 1 or 2 covers all three. A pair always includes
// the given lane: lane 0 gives 0 and 1, lane 2 gives 1 and 2, and only lane 1 needs a coin.
LaneSpan ChooseTrapLanes(SimFrame& frame, int lane, const CardData& card) {
    if (card.TrapCount == 1) return {lane, 1};
    if (card.TrapCount != 2) return {0, 3};
    const bool onTheLeft = lane == 0 || (lane == 1 && DrawBelowHalf(frame));
    return {onTheLeft ? 0 : 1, 2};
}

void LayTrap(SimFrame& frame, PlayerID owner, Fixed position, LaneSpan lanes, const CardData& card,
             const CardInfo& cardInfo) {
    Trap& trap = frame.Get<Trap>(frame.Create({GameplayState::TRAP_PROTOTYPE_ROOT, GameplayState::TRAP_PROTOTYPE_PREFIX,
                                               card.Id, GameplayState::ENITY_PROTOTYPE_SUFIX}));
    trap.OwnerPlayerId = owner;
    // The middle of the span, or the left lane of a pair: lanes 0 to 2 give 1, and lanes 1 and 2
    // give 1.
    trap.MainLane = static_cast<std::uint8_t>(lanes.first + (lanes.count - 1) / 2);
    trap.EndFrame = frame.Number() + card.LifetimeDuration;
    PlaceOnTrack(frame, trap, cardInfo, position, lanes);
}

bool UpdateTrapCollision(SimFrame& frame, const Trap& trap) {
    bool sprung = false;
    for (const Bot& bot : frame.All<Bot>()) {
        if (bot.IsIncorporeal || !TouchesAnyLane(frame, BoxOf(frame, bot), trap, CollisionExtents::TrapExtent))
            continue;
        CreateEffectsForCard(frame, {trap.OwnerPlayerId, trap.CardInfo, bot.PlayerId});
        frame.Raise<EventBotCollision>(trap.CardInfo.CardId);
        // The loop goes on after a hit, so two racers who touch the trap in the same tick both get
        // its effects.
        sprung = true;
    }
    return sprung;
}

}  // namespace

void TrapCollisionSystem::Update(SimFrame& frame) {
    for (auto [entity, trap] : frame.Each<Trap>()) {
        // Contact is tested before age, so a trap can still spring on the tick in which it
        // expires.
        if (UpdateTrapCollision(frame, trap) || frame.Number() >= trap.EndFrame) RemoveFromTrack(frame, entity, trap);
    }
}

void CreateTraps(SimFrame& frame, const Bot& bot, const CardData& card, const CardInfo& cardInfo) {
    const bool deployAhead = card.BehaviourType == EBehaviourType::DeployAhead;
    const Bot* reference = deployAhead ? FindOpponent(frame, bot.PlayerId) : &bot;
    // Without an opponent, or with one who shares this racer's place, nothing is laid and only the
    // log tells of it.
    if (deployAhead && (!reference || reference->PositionInRace == bot.PositionInRace))
        return Log::Error("Not Ahead enemy found.");
    const FixedVector2 place = BoxOf(frame, *reference).center;
    const Fixed offset = deployAhead ? frame.Singleton<GameplayState>().distanceToObstacles : -DROP_DISTANCE;
    // The sum may fall outside the lap, and `PlaceOnTrack` wraps it: on a lap of 1200, a place of
    // 2 less a distance of 5 becomes 1197.
    LayTrap(frame, bot.PlayerId, place.X + offset, ChooseTrapLanes(frame, place.Y.AsInt(), card), card, cardInfo);
}

void CreateTrapAtPosition(SimFrame& frame, PlayerID owner, Fixed position, int lane, const CardData& card,
                          const CardInfo& cardInfo) {
    // The trap takes exactly the lane given, whatever the card's `TrapCount` says.
    LayTrap(frame, owner, position, {lane, 1}, card, cardInfo);
}

}  // namespace tandor::sim
