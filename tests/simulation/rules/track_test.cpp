/*
 * Checks what lies on the track: traps, obstacles and pulse pips, where each is laid, whom it hits
 * and when it goes or comes back. The cases set the content, call Start for a fresh frame, put the
 * racers in place by hand and then either call the rule directly or step the race. Many distances
 * rest on the fixture's numbers: an arena of 1000, three lanes and 0.5 units a tick. Where chance
 * matters, the draws are scripted and end with UNDRAWN, so that one draw too many or too few
 * shows.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "simulation/rules/track/lane_objects.h"
#include "simulation/rules/track/pulse_pips.h"
#include "simulation/rules/track/traps.h"
#include "tests/simulation/rules/race_fixture.h"

namespace tandor::sim::test {
namespace {

using TrackTest = RaceFixture;

/// Left behind by every case, to show how many draws the case took.
constexpr Fixed UNDRAWN = 0.125_fx;

// Widens the lanes to int, so that they compare with the cases' lists and a failure prints numbers
// instead of characters.
std::vector<int> LanesOf(SimFrame& frame, const FrameList<std::uint8_t>& lanes) {
    const auto list = frame.Resolve(lanes);
    return {list.begin(), list.end()};
}

// One trap lies on the player's own lane. Two take the neighbour as well: from an edge lane that
// can only be the middle, so the middle lane alone needs a draw, where 0.25 picks lanes 0 and 1,
// and 0.5 picks 1 and 2. Counts of 3 and 0 both cover the whole track, with lane 1 as the main
// one.
TEST_F(TrackTest, ATrapCardCoversItsLanesJustBehindItsPlayer) {
    struct Case {
        int trapCount, lane;
        std::vector<Fixed> draws;
        std::vector<int> lanes;
        int mainLane;
    };

    const Case cases[] = {
        {1, 0, {}, {0}, 0},          {1, 1, {}, {1}, 1},       {1, 2, {}, {2}, 2},
        {2, 0, {}, {0, 1}, 0},       {2, 2, {}, {1, 2}, 1},    {2, 1, {0.25_fx}, {0, 1}, 0},
        {2, 1, {0.5_fx}, {1, 2}, 1}, {3, 0, {}, {0, 1, 2}, 1}, {0, 2, {}, {0, 1, 2}, 1},
    };
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        // The ids start over in each case: the filler card is 0 again, as the decks need, and the
        // trap card is 1.
        cards.CardDatas.clear();
        AddCard({});
        const int card = AddCard({Effect(Type::Damage, 10)}, EBehaviourType::Deploy,
                                 {.TrapCount = static_cast<std::uint8_t>(each.trapCount), .LifetimeDuration = 90});
        Start();
        Place(ME, 100, each.lane);
        std::vector<Fixed> draws = each.draws;
        draws.push_back(UNDRAWN);
        // Has to follow Start, which replaces the frame and its random numbers with it.
        frame->ScriptDraws(draws);
        CreateTraps(*frame, Racer(ME), *frame->Cards().GetCardData(card), {.CardId = card, .UniqueId = 9});
        EXPECT_EQ(frame->Rng().Next(), UNDRAWN) << at;

        const Trap& trap = *frame->All<Trap>();
        EXPECT_EQ(LanesOf(*frame, trap.Lanes), each.lanes) << at;
        EXPECT_EQ(trap.MainLane, each.mainLane) << at;
        EXPECT_EQ(trap.Position, 100 - Fixed::FromRaw(57343)) << at;
        EXPECT_EQ(trap.EndFrame, frame->Number() + 90) << at;
        EXPECT_EQ(trap.OwnerPlayerId, ME) << at;
    }
}

TEST_F(TrackTest, ATrapAheadNeedsARacerAhead) {
    const int ambush =
        AddCard({Effect(Type::Damage, 10)}, EBehaviourType::DeployAhead, {.TrapCount = 1, .LifetimeDuration = 600});
    Start();
    Racer(ME).PositionInRace = 0;
    Racer(RIVAL).PositionInRace = 0;
    CreateTraps(*frame, Racer(ME), *frame->Cards().GetCardData(ambush), {.CardId = ambush, .UniqueId = 9});
    EXPECT_EQ(frame->Count<Trap>(), 0);

    Racer(ME).PositionInRace = 1;
    CreateTraps(*frame, Racer(ME), *frame->Cards().GetCardData(ambush), {.CardId = ambush, .UniqueId = 9});
    ASSERT_EQ(frame->Count<Trap>(), 1);
    // Measured from the rival at 200, not from the player at 100 who laid the trap.
    EXPECT_EQ((*frame->All<Trap>()).Position, 200 + frame->Singleton<GameplayState>().distanceToObstacles);
}

TEST_F(TrackTest, AnObstacleFallsOnTheLeadersLaneAndPerhapsTheNextOne) {
    struct Case {
        int lane;
        std::vector<Fixed> draws;
        std::vector<int> lanes;
    };

    // The card instance's id, whether it is wide, and for the middle lane the side. A draw of one half is not below it.
    const Case cases[] = {
        {0, {7, 0.25_fx}, {0, 1}},          {2, {7, 0.25_fx}, {1, 2}}, {1, {7, 0.25_fx, 0.25_fx}, {0, 1}},
        {1, {7, 0.25_fx, 0.75_fx}, {1, 2}}, {1, {7, 0.5_fx}, {1}},     {2, {7, 0.75_fx}, {2}},
    };
    track.ObstaclesEnabled = true;
    const int obstacle = AddCard({Effect(Type::Damage, 7)}, EBehaviourType::Self, {.Id = "poop-obstacle"});
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        Start();
        GameplayState& race = frame->Singleton<GameplayState>();
        // Obstacles may already lie there after Start, so the case counts from this number. `next`
        // is a copy, because the race moves its own value on when the obstacle falls.
        const int spawned = frame->Count<Obstacle>();
        const int next = race.nextObstaclePosition;

        // The leader drives half a unit in the tick: to the very distance, which is not yet near enough.
        Place(ME, 1, 0);
        // A race position splits into lap and place: 2300 would be lap 2 at 300. The lap is set
        // first, as Place works it into the total position.
        Racer(RIVAL).Lap.Set(next / 1000);
        Place(RIVAL, Fixed(next % 1000) - race.distanceToObstacles - 0.5_fx, each.lane);
        Step();
        EXPECT_EQ(frame->Count<Obstacle>(), spawned) << at;

        std::vector<Fixed> draws = each.draws;
        draws.push_back(UNDRAWN);
        // Scripted after the tick that must bring no obstacle, so the draws are all for the tick
        // that does.
        frame->ScriptDraws(draws);
        Step();
        EXPECT_EQ(frame->Rng().Next(), UNDRAWN) << at;
        ASSERT_EQ(frame->Count<Obstacle>(), spawned + 1) << at;
        // Takes the last one visited as the newest, which relies on the frame listing obstacles in
        // the order they were made.
        Obstacle last;
        for (const Obstacle& fallen : frame->All<Obstacle>()) last = fallen;
        EXPECT_EQ(LanesOf(*frame, last.Lanes), each.lanes) << at;
        EXPECT_EQ(last.Position, next % 1000) << at;
        EXPECT_EQ(last.CardInfo.CardId, obstacle) << at;
        EXPECT_NE(race.nextObstaclePosition, next) << at;
    }
}

// A trap is used up by a hit, yet racers who reach it in the same tick are both hit: the first
// case expects two collisions and both at 90 health. A trap that meets nobody, or only incorporeal
// racers, stays.
TEST_F(TrackTest, ATrapHitsEveryTangibleRacerOnItsLanesItsOwnerToo) {
    struct Case {
        bool meOnIt, rivalOnIt, myGhost, rivalGhost;
    };

    // My trap covers every lane; I drive on lane 0 and my rival on lane 2.
    const Case cases[] = {
        {true, true, false, false},   {true, false, false, false}, {false, true, false, false},
        {true, true, true, false},    {true, true, false, true},   {true, true, true, true},
        {false, false, false, false},
    };
    const int wall =
        AddCard({Effect(Type::Damage, 10)}, EBehaviourType::Deploy, {.TrapCount = 3, .LifetimeDuration = 600});
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        Start();
        CreateTraps(*frame, Racer(ME), *frame->Cards().GetCardData(wall),
                    CardFactory::GenerateCardInfo(*frame, ME, wall, false));
        // Copied, because the trap may be gone after the steps.
        const Fixed trapAt = (*frame->All<Trap>()).Position;
        // From 0.25 before the trap, one tick of 0.5 carries a racer across it. From 50 before,
        // three ticks cover 1.5 and stay well short.
        Place(ME, trapAt - (each.meOnIt ? 0.25_fx : 50), 0);
        Place(RIVAL, trapAt - (each.rivalOnIt ? 0.25_fx : 50), 2);
        Racer(ME).IsIncorporeal = each.myGhost;
        Racer(RIVAL).IsIncorporeal = each.rivalGhost;
        Step(3);
        const bool meHit = each.meOnIt && !each.myGhost;
        const bool rivalHit = each.rivalOnIt && !each.rivalGhost;
        EXPECT_EQ(Health(ME), meHit ? 90 : 100) << at;
        EXPECT_EQ(Health(RIVAL), rivalHit ? 90 : 100) << at;
        EXPECT_EQ(Raised<EventBotCollision>(), meHit + rivalHit) << at;
        EXPECT_EQ(frame->Count<Trap>(), meHit || rivalHit ? 0 : 1) << at;
    }
}

// A case gives the obstacle's first lane and its width: {1, 2} covers lanes 1 and 2, so a racer on
// lane 0 passes by.
TEST_F(TrackTest, AnObstacleHitsATangibleRacerOnEitherOfItsLanesOnce) {
    struct Case {
        int firstLane, laneCount, racerLane;
        bool ghost, hits;
    };

    const Case cases[] = {
        {0, 2, 0, false, true}, {0, 2, 1, false, true}, {1, 2, 0, false, false},
        {1, 1, 1, false, true}, {1, 1, 1, true, false}, {0, 2, 1, true, false},
    };
    track.ObstaclesEnabled = true;
    const int obstacle = AddCard({Effect(Type::Damage, 7)}, EBehaviourType::Self, {.Id = "poop-obstacle"});
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        Start();
        // No planned obstacle may fall during the steps, or the count at the end would no longer
        // tell whether the laid one was hit.
        frame->Singleton<GameplayState>().nextObstaclePosition = std::numeric_limits<int>::max();
        Obstacle& laid = frame->Add<Obstacle>(frame->Create());
        PlaceOnTrack(*frame, laid, CardFactory::GenerateCardInfo(*frame, {}, obstacle, false), 500,
                     {each.firstLane, each.laneCount});
        const int before = frame->Count<Obstacle>();
        Racer(ME).IsIncorporeal = true;
        // The first tick ends at 500.25, past the obstacle at 500. The ticks after it would show a
        // second hit as 86 health instead of 93.
        Place(RIVAL, 499.75_fx, each.racerLane);
        Racer(RIVAL).IsIncorporeal = each.ghost;
        Step(3);
        EXPECT_EQ(Health(RIVAL), each.hits ? 93 : 100) << at;
        EXPECT_EQ(frame->Count<Obstacle>(), before - each.hits) << at;
    }
}

TEST_F(TrackTest, ObstaclesStopFallingOnceThePlanIsUsedUp) {
    track.ObstaclesEnabled = true;
    AddCard({Effect(Type::Damage, 7)}, EBehaviourType::Self, {.Id = "poop-obstacle"});
    Start();
    GameplayState& race = frame->Singleton<GameplayState>();
    const auto planned = frame->Resolve(race.obstaclePositions);
    // A copy of the plan, so that the loop does not depend on a list in the frame while the frame
    // steps.
    const std::vector<int> plan(planned.begin(), planned.end());
    ASSERT_FALSE(plan.empty());
    // Incorporeal racers take no obstacle away, so the count can only grow.
    Racer(ME).IsIncorporeal = true;
    Racer(RIVAL).IsIncorporeal = true;
    Place(ME, 1, 0);

    // The leader is brought within reach of each planned place in turn.
    const auto bringTheLeaderTo = [&](int racePosition) {
        Racer(RIVAL).Lap.Set(racePosition / 1000);
        Place(RIVAL, Fixed(racePosition % 1000), 1);
    };
    int fallen = frame->Count<Obstacle>();
    for (const int next : plan) {
        EXPECT_EQ(race.nextObstaclePosition, next);
        bringTheLeaderTo(next);
        Step();
        // Exactly one obstacle falls in the tick that the leader reaches a planned place.
        EXPECT_EQ(frame->Count<Obstacle>(), ++fallen) << next;
    }
    // The largest int marks a plan with nothing left. Going back to the first and last places, and
    // to a lap beyond, must then bring nothing more.
    EXPECT_EQ(race.nextObstaclePosition, std::numeric_limits<int>::max());
    for (const int racePosition : {plan.front(), plan.back(), plan.back() + 1000}) {
        bringTheLeaderTo(racePosition);
        Step(2);
    }
    EXPECT_EQ(frame->Count<Obstacle>(), fallen);
}

TEST_F(TrackTest, PipsLieInRowsAtTheChosenDistancesExceptOnAPad) {
    struct Case {
        int pips, spacing, rowWidth;
        std::vector<int> distances;
    };

    // The draws between pips are all 0. A pad of no length lies across the track at 500.
    const Case cases[] = {
        {5, 250, 2, {250, 750, 1000}},
        {2, 250, 3, {250}},
        {5, 300, 1, {300, 600, 900}},
        {5, 250, 0, {}},
        {2, 250, 5, {250}},
    };
    // With this at 0, rows fall on exact multiples of the spacing. Five at 250 give 250, 500, 750
    // and 1000; the fifth, at 1250, is beyond the arena, and the pad takes out 500.
    constants.MAX_DISTANCE_BETWEEN_PIPES = 0;
    // A pad on every lane, so that a row at 500 is left out whichever lanes it draws. Start and
    // end are equal, which shows that the bounds themselves count as on the pad.
    for (const int lane : {0, 1, 2})
        pads.push_back({.lane = static_cast<std::uint8_t>(lane), .startPoint = 500, .endPoint = 500});
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        constants.NUM_PULSE_PIPES = each.pips;
        constants.MIN_DISTANCE_BETWEEN_PIPES = each.spacing;
        track.PulsePipCount = each.rowWidth;
        Start();
        const auto views = frame->Resolve(frame->Singleton<GameplayState>().pulsePipsData);
        // The map sorts the rows by distance, whatever order the pips come in, and the set refuses
        // a second pip on the same lane of a row.
        std::map<int, std::set<int>> rows;
        for (auto [entity, pip] : frame->Each<PulsePipData>()) {
            EXPECT_TRUE(rows[pip.position.AsInt()].insert(pip.lane).second) << at;
            EXPECT_LT(pip.lane, 3) << at;
            EXPECT_EQ(pip.lap, 0) << at;
            EXPECT_TRUE(pip.isActive) << at;
            EXPECT_EQ(pip.normalizedPosition, Fixed(pip.position) / 1000) << at;
            ASSERT_NE(frame->Find<PulsePipe>(pip.PipEntityRef), nullptr) << at;
            EXPECT_EQ(frame->Get<PulsePipe>(pip.PipEntityRef).EntityRef, pip.PipEntityRef) << at;
            // The race's dictionary leads from a pip's visible entity back to the entity that
            // holds its data.
            ASSERT_NE(views.Find(pip.PipEntityRef), nullptr) << at;
            EXPECT_EQ(*views.Find(pip.PipEntityRef), entity) << at;
        }
        std::vector<int> distances;
        for (const auto& [distance, lanes] : rows) {
            distances.push_back(distance);
            // A row is never wider than the track.
            EXPECT_EQ(lanes.size(), std::min(each.rowWidth, 3)) << at << " at " << distance;
        }
        EXPECT_EQ(distances, each.distances) << at;
        EXPECT_EQ(frame->Count<PulsePipe>(), each.distances.size() * std::min(each.rowWidth, 3)) << at;
    }
}

TEST_F(TrackTest, ARowTakesTheFirstLanesOfTheShuffleAndOnlyAPadOnThoseLanesLeavesItOut) {
    constants.NUM_PULSE_PIPES = 3;
    constants.MIN_DISTANCE_BETWEEN_PIPES = 250;
    constants.MAX_DISTANCE_BETWEEN_PIPES = 100;
    track.PulsePipCount = 1;
    pads = {{.lane = 2, .startPoint = 500, .endPoint = 600}, {.lane = 1, .startPoint = 700, .endPoint = 800}};
    Start();

    // Three distances, then two draws a shuffle: lanes 1 2 0, then 0 1 2, then 1 2 0.
    frame->ScriptDraws({0, 0, 0, 0, 0, 1, 0, 0, 0, UNDRAWN});
    CreatePulsePipes(*frame, 1);
    // Nine draws are gone: even the row that is left out is shuffled, since its lanes decide
    // whether a pad is in the way.
    EXPECT_EQ(frame->Rng().Next(), UNDRAWN);
    std::vector<std::pair<int, int>> laid;
    for (const PulsePipData& pip : frame->All<PulsePipData>()) {
        // Start has laid pips for lap 0 already, so only those of lap 1 count. The row at 500
        // stays, as its lane 0 is clear of the pad on lane 2; the row at 750 falls on lane 1,
        // where a pad runs from 700 to 800.
        if (pip.lap == 1) laid.emplace_back(pip.position.AsInt(), pip.lane);
    }
    EXPECT_EQ(laid, (std::vector<std::pair<int, int>>{{250, 1}, {500, 0}}));
}

class PipsTest : public TrackTest {
protected:
    /// Pips on every lane at 1, 2 and 3 and, for `spacing` 250, at 250, 500, 750 and 1000; the racers stand still.
    void Lay(int count, int spacing) {
        constants.NUM_PULSE_PIPES = count;
        constants.MIN_DISTANCE_BETWEEN_PIPES = spacing;
        constants.MAX_DISTANCE_BETWEEN_PIPES = 0;
        // The timer test below sees the pips return every 50 ticks with this value.
        constants.PULSE_PIPS_RESET_TIME_IN_SECONDS = 50;
        track.PulsePipCount = 3;
        // With no speed the racers stay where Place puts them, so the distances in the tests hold
        // over many ticks.
        for (RuntimePlayer& player : players) player.maxSpeed = 0;
        Start();

        // Out of reach of all until what they took at the start is back and they may take again.
        Place(ME, 400, 0);
        Place(RIVAL, 600, 2);
        Step(16);
        for (PulsePipData& pip : frame->All<PulsePipData>()) pip.isActive = true;
    }

    int Missing() {
        int count = 0;
        for (const PulsePipData& pip : frame->All<PulsePipData>()) count += !pip.isActive;
        return count;
    }

    // Empties a whole row, three pips at a time, without any racer collecting them or gaining
    // pulses.
    void Take(int position) {
        for (PulsePipData& pip : frame->All<PulsePipData>()) {
            if (pip.position == position) pip.isActive = false;
        }
    }
};

TEST_F(PipsTest, ARacerCollectsOnePipAtATimeAndThenWaitsFifteenTicks) {
    Lay(3, 1);
    // All three pips of lane 0, at 1, 2 and 3, are near enough, so the wait and not the distance
    // decides how many go. While incorporeal, the racer takes none.
    Place(ME, 2, 0);
    Racer(ME).IsIncorporeal = true;
    Step(3);
    EXPECT_EQ(Missing(), 0);

    Racer(ME).IsIncorporeal = false;
    const Fixed pulses = Racer(ME).Pulses.CurrentValue;
    Step();
    EXPECT_EQ(Missing(), 1);
    Step(15);
    EXPECT_EQ(Missing(), 1);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, pulses + 1);
    Step();
    EXPECT_EQ(Missing(), 2);
    // The pulses are read a tick after the second pip has gone.
    Step();
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, pulses + 2);
    for (const PulsePipData& pip : frame->All<PulsePipData>()) EXPECT_TRUE(pip.isActive || pip.lane == 0);
}

TEST_F(PipsTest, TakenPipsComeBackOnTheTimerWhenNoRacerIsWithin120) {
    Lay(5, 250);
    // At 130 the racer is exactly 120 from the row at 250, which keeps that row away. The rival at
    // 629.5 is 120.5 from the row at 750, just too far to hold it back.
    Place(ME, 130, 0);
    Place(RIVAL, 629.5_fx, 2);
    for (const int position : {250, 500, 750, 1000}) Take(position);
    int ticks = 1;
    // `ticks` ends as the number of steps until the first pip returns. If none does, the loop
    // gives up after 50 and the checks below fail.
    for (Step(); Missing() == 12 && ticks <= 50; ++ticks) Step();
    EXPECT_GT(ticks, 1);
    for (const PulsePipData& pip : frame->All<PulsePipData>())
        EXPECT_EQ(pip.isActive, pip.position != 250) << pip.position.AsInt();

    // Then again a whole period later.
    Take(1000);
    // Six are missing: the row at 1000 and the one at 250, still held back by the racer at 130.
    // The 50th tick returns the first and leaves three.
    Step(49);
    EXPECT_EQ(Missing(), 6);
    Step();
    EXPECT_EQ(Missing(), 3);
}

}  // namespace

}  // namespace tandor::sim::test
