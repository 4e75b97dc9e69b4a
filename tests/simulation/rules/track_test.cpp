#include "simulation/rules/track/traps.h"
#include "tests/simulation/rules/race_fixture.h"

namespace tandor::sim::test {
namespace {

using TrackTest = RaceFixture;

/// Left behind by every case, to show how many draws the case took.
constexpr Fixed UNDRAWN = 0.125_fx;

std::vector<int> LanesOf(SimFrame& frame, const FrameList<std::uint8_t>& lanes) {
    const auto list = frame.Resolve(lanes);
    return {list.begin(), list.end()};
}

TEST_F(TrackTest, ATrapCardCoversItsLanesJustBehindItsPlayer) {
    struct Case {
        int trapCount, lane;
        std::vector<Fixed> draws;
        std::vector<int> lanes;
        int mainLane;
    };

    const Case cases[] = {
        {1, 0, {}, {0}, 0},           {1, 1, {}, {1}, 1},       {1, 2, {}, {2}, 2},
        {2, 0, {}, {0, 1}, 0},        {2, 2, {}, {1, 2}, 1},    {2, 1, {0.25_fx}, {0, 1}, 0},
        {2, 1, {0.75_fx}, {1, 2}, 1}, {3, 0, {}, {0, 1, 2}, 1}, {0, 2, {}, {0, 1, 2}, 1},
    };
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        cards.CardDatas.clear();
        AddCard({});
        const int card = AddCard({Effect(Type::Damage, 10)}, EBehaviourType::Deploy,
                                 {.TrapCount = static_cast<std::uint8_t>(each.trapCount), .LifetimeDuration = 90});
        Start();
        Place(ME, 100, each.lane);
        std::vector<Fixed> draws = each.draws;
        draws.push_back(UNDRAWN);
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
    EXPECT_EQ((*frame->All<Trap>()).Position, 200 + frame->Singleton<GameplayState>().distanceToObstacles);
}

TEST_F(TrackTest, AnObstacleFallsOnTheLeadersLaneAndPerhapsTheNextOne) {
    struct Case {
        int lane;
        std::vector<Fixed> draws;
        std::vector<int> lanes;
    };

    // The card instance's id, whether it is wide, and for the middle lane the side.
    const Case cases[] = {
        {0, {7, 0.25_fx}, {0, 1}},          {2, {7, 0.25_fx}, {1, 2}}, {1, {7, 0.25_fx, 0.25_fx}, {0, 1}},
        {1, {7, 0.25_fx, 0.75_fx}, {1, 2}}, {1, {7, 0.75_fx}, {1}},    {2, {7, 0.75_fx}, {2}},
    };
    track.ObstaclesEnabled = true;
    const int obstacle = AddCard({Effect(Type::Damage, 7)}, EBehaviourType::Self, {.Id = "poop-obstacle"});
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        Start();
        GameplayState& race = frame->Singleton<GameplayState>();
        const int spawned = frame->Count<Obstacle>();
        const int next = race.nextObstaclePosition;

        // The leader drives half a unit in the tick: to the very distance, which is not yet near enough.
        Place(ME, 1, 0);
        Racer(RIVAL).Lap.Set(next / 1000);
        Place(RIVAL, Fixed(next % 1000) - race.distanceToObstacles - 0.5_fx, each.lane);
        Step();
        EXPECT_EQ(frame->Count<Obstacle>(), spawned) << at;

        std::vector<Fixed> draws = each.draws;
        draws.push_back(UNDRAWN);
        frame->ScriptDraws(draws);
        Step();
        EXPECT_EQ(frame->Rng().Next(), UNDRAWN) << at;
        ASSERT_EQ(frame->Count<Obstacle>(), spawned + 1) << at;
        Obstacle last;
        for (const Obstacle& fallen : frame->All<Obstacle>()) last = fallen;
        EXPECT_EQ(LanesOf(*frame, last.Lanes), each.lanes) << at;
        EXPECT_EQ(last.Position, next % 1000) << at;
        EXPECT_EQ(last.CardInfo.CardId, obstacle) << at;
        EXPECT_NE(race.nextObstaclePosition, next) << at;
    }
}

}  // namespace

}  // namespace tandor::sim::test
