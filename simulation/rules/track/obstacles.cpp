/*
 * Plans obstacle places for the whole race at once, then creates each obstacle only when the
 * leader comes within `distanceToObstacles` of it. `CreateObstacles` has to run first, since it
 * fills the list in `GameplayState` that `ObstacleSystem` works through with an index. Planned
 * places count from the start of the race, while a created obstacle is stored by its place within
 * the lap.
 */
#include "simulation/rules/track/obstacles.h"

#include <limits>

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/track/lane_objects.h"

namespace tandor::sim {
namespace {

constexpr int OBSTACLES_PER_LAP = 4;
constexpr int NO_MORE_OBSTACLES = std::numeric_limits<int>::max();

// Lanes run from 0 to 2. An outer lane has only the middle one beside it, so a coin is drawn for
// lane 1 alone.
int SelectOtherLaneNextTo(SimFrame& frame, int lane) {
    if (lane != 1) return 1;
    return DrawBelowHalf(frame) ? 0 : 2;
}

void CreateObstacle(SimFrame& frame, int racePosition, int lane) {
    const CardData* card = frame.Cards().GetCardData(CardIDsStatic::POOP_OBSTACLE_STRING_KEY);
    const CardInfo cardInfo =
        CardFactory::GenerateCardInfo(frame, {}, card ? card->IntId : CardIDsStatic::POOP_OBSTACLE_ID, false);
    const bool wide = DrawBelowHalf(frame);
    // The span starts at the lower of the two lanes: a leader in lane 2 gets lanes 1 and 2, and
    // one in lane 1 whose coin gives 0 gets lanes 0 and 1.
    const LaneSpan lanes = wide ? LaneSpan{std::min(lane, SelectOtherLaneNextTo(frame, lane)), 2} : LaneSpan{lane, 1};
    const EntityHandle entity = frame.Create(
        {GameplayState::OBSTACLE_PROTOTYPE_ROOT, GameplayState::OBSTACLE_PROTOTYPE_PREFIX,
         CardIDsStatic::POOP_OBSTACLE_STRING_KEY, wide ? TWO_LANE_OBSTACLE_SUFFIX : ONE_LANE_OBSTACLE_SUFFIX,
         GameplayState::ENITY_PROTOTYPE_SUFIX});
    PlaceOnTrack(frame, frame.Get<Obstacle>(entity), cardInfo, racePosition, lanes);
}

// The index already points past the place that is waiting. Once the list is used up, the sentinel
// keeps the gap to the leader too wide for another spawn.
void TakeNextPosition(SimFrame& frame, GameplayState& race) {
    const auto positions = frame.Resolve(race.obstaclePositions);
    race.nextObstaclePosition =
        race.nextObstacleIndex < positions.size() ? positions[race.nextObstacleIndex++] : NO_MORE_OBSTACLES;
}

void CheckToSpawnNewObstacle(SimFrame& frame) {
    GameplayState& race = frame.Singleton<GameplayState>();
    const Bot* leader = FindLeader(frame);

    // The debug menu can switch obstacles on for a track that has planned none.
    if (!leader || !race.obstaclePositions.IsValid()) return;

    const QTransform& place = leader->GetTransform(frame);
    // At most one obstacle is created per tick, in the lane that the leader holds at that moment.
    if (race.nextObstaclePosition - place.TotalPosition.CurrentValue >= race.distanceToObstacles) return;
    CreateObstacle(frame, race.nextObstaclePosition, place.Lane.CurrentValue.AsInt());
    TakeNextPosition(frame, race);
}

void HitObstacles(SimFrame& frame, const Bot& bot) {
    for (auto [entity, obstacle] : frame.Each<Obstacle>()) {
        if (!TouchesAnyLane(frame, BoxOf(frame, bot), obstacle, CollisionExtents::ObstacleExtent)) continue;
        // The racer stands both as the source of the card and as its target. The effects read
        // `CardInfo`, so they are created before the obstacle is removed.
        CreateEffectsForCard(frame, {bot.PlayerId, obstacle.CardInfo, bot.PlayerId});
        RemoveFromTrack(frame, entity, obstacle);
    }
}

}  // namespace

void ObstacleSystem::Update(SimFrame& frame) {
    for (const Bot& bot : frame.All<Bot>()) {
        // Collisions go before spawning, so a new obstacle can be hit from the next tick at the
        // earliest.
        if (!bot.IsIncorporeal) HitObstacles(frame, bot);
    }
    CheckToSpawnNewObstacle(frame);
}

void CreateObstacles(SimFrame& frame) {
    const GameConstantsDatabase& constants = frame.Constants();
    GameplayState& race = frame.Singleton<GameplayState>();
    if (const Bot* leader = FindLeader(frame)) {
        // Time times ticks per second times speed gives a distance: 2 x 60 x 0.5 would be 60
        // units. Without a leader the earlier value stays. Deploy-ahead traps use the same field.
        race.distanceToObstacles =
            constants.TIME_BETWEEN_LEADER_AND_OBSTACLE_SPAWN * SimFrame::UpdateFPS * leader->Velocity.MaxBaseSpeed;
    }

    // Each lap's obstacles lie a little further on than the last lap's, so that they cannot be learnt by heart.
    const int shiftPerLap = constants.ARENA_SIZE / 12;
    const int spacing = constants.ARENA_SIZE / OBSTACLES_PER_LAP;
    const auto positions = frame.Allocate(race.obstaclePositions);
    for (int i = 0; i < constants.NUM_LAPS * OBSTACLES_PER_LAP - 1; ++i) {
        // For a lap of 1200 the spacing is 300 and the shift 100. The first lap gets 125, 400, 700
        // and 1000, its first place being pushed on by a further 25, and the second lap starts at
        // 1400, which is 200 within the lap.
        positions.Add(i * spacing + (i / OBSTACLES_PER_LAP + 1) * shiftPerLap + (i == 0 ? shiftPerLap / 4 : 0));
    }
    race.nextObstacleIndex = 0;
    TakeNextPosition(frame, race);
}

}  // namespace tandor::sim
