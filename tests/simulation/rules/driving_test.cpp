/*
 * Checks how racers move: steering and the lane timer, braking, what adds to the speed, collisions
 * from the side and from behind, laps, pips and obstacles. Most tests place the two racers at
 * exact spots, run a few ticks and compare positions, speeds and health to the last digit. That
 * works because an unaided racer drives 0.5 a tick, from 100 in lane 0 for me and from 200 in lane
 * 2 for my rival. Events are read from the tick just run, so tests that need all of them gather
 * them after each step.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "simulation/rules/movement/movement_collision_system.h"
#include "tests/simulation/rules/race_fixture.h"
#include "tests/support/main/log_capture.h"

namespace tandor::sim::test {
namespace {

using DrivingTest = RaceFixture;

TEST_F(DrivingTest, OnlyAPlayersOwnButtonsSteerItsRacerAndNoSoonerThanTheLaneTimerAllows) {
    constants.CHANGE_LANE_DELAY_IN_FRAMES = 10;
    Start();
    Press(ME, {.Right = true});
    // The rival sends an input that bears my slot, and it steers neither of us.
    Press(RIVAL, {.PlayerRef = ME, .Left = true});
    EXPECT_EQ(Lane(ME), 1);
    EXPECT_EQ(Lane(RIVAL), 2);

    Press(ME, {.Right = true});
    EXPECT_EQ(Lane(ME), 1);
    Step(10);
    // The press refused ten ticks ago is not kept for later. It takes a new one to change lanes.
    EXPECT_EQ(Lane(ME), 1);
    Press(ME, {.Right = true});
    EXPECT_EQ(Lane(ME), 2);
}

TEST_F(DrivingTest, LeftWinsWhenBothArePressedAndTheLaneTimerStartsOver) {
    constants.CHANGE_LANE_DELAY_IN_FRAMES = 10;
    Start();
    Place(ME, 100, 1);
    Press(ME, {.Left = true, .Right = true});
    EXPECT_EQ(Lane(ME), 0);
    Press(ME, {.Right = true});
    EXPECT_EQ(Lane(ME), 0);
}

TEST_F(DrivingTest, TheBrakeStopsTheRacerInEveryTickItIsHeldSpeedUpsAndAll) {
    initialEffects.initialEffects = {Effect(Type::SpeedUp, 0.25_fx, ETarget::SELF, -1, Application::InitialEffect)};
    Start();
    const Fixed before = Position(ME);
    int brakes = 0;
    std::vector<Fixed> speeds;
    for (int tick = 0; tick < 12; ++tick) {
        // The brake is held in ticks 0 to 9, and each of those ticks makes one brake effect.
        Hold(ME, {.Brake = tick < 10}, 1);
        for (const auto& created : frame->Events().OfType<EventCardEffectCreated>())
            brakes += created.CardId == CardIDsStatic::BRAKE_ID;
        speeds.push_back(Racer(ME).Velocity.GetTotalSpeed());
    }
    // Each brake acts from the tick after it was made.
    EXPECT_EQ(brakes, 10);
    EXPECT_EQ(speeds.front(), 0.75_fx);
    EXPECT_EQ(std::ranges::count(speeds, 0), 10);
    EXPECT_EQ(speeds.back(), 0.75_fx);
    // Standing still in ticks 1 to 10 leaves two ticks of driving, 2 * 0.75 = 1.5. The rival has
    // the same speed-up and drives all twelve.
    EXPECT_EQ(Position(ME), before + 0.75_fx * 2);
    EXPECT_EQ(Position(RIVAL), 200 + 0.75_fx * 12);
}

TEST_F(DrivingTest, PadsSlipstreamAndBoostAddToTheSpeed) {
    pads = {{.lane = 0, .startPoint = 300, .endPoint = 400, .effectValue = 0.25_fx}};
    track.SlipstreamsEnabled = true;
    constants.CORE_BOOST_SPEED = 1;
    constants.CORE_BOOST_TIME = 1;
    constants.CORE_BOOST_COOLDOWN = 5;
    constants.CORE_BOOST_HEALTH_COST = 10;
    Start();
    Step(60);
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.5_fx + 0.1_fx * 2);

    Place(ME, 300, 0);
    Racer(ME).SlipstreamVelocity.CurrentValue = 0;
    Step();
    Send(ME, ActivateCoreBoosterCommand{});
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 1.75_fx);

    Step(100);
    Send(ME, ActivateCoreBoosterCommand{});
    // The first boost and the pad are behind me, and the second boost falls into the cooldown. It
    // adds no speed and costs no health, so 10 is lost and not 20.
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.5_fx);
    EXPECT_EQ(Health(ME), 90);
    EXPECT_EQ(Raised<EventBotExitBoostPad>(), 1);
}

TEST_F(DrivingTest, ABoostThatLostItsFramesIsLoggedAndSkipped) {
    Start();
    // Sets the flag without activating a boost, so the system finds a boosting racer it has no
    // frames for. It logs this in each of the two ticks, leaves the flag as it is and adds no
    // speed.
    Racer(ME).IsCoreBoosting = true;
    const tandor::test::LogCapture log;
    Step(2);
    EXPECT_EQ(log.Count("[CoreBoostSystem]: Player ref must had been added before this line... PlayerRef0"), 2);
    EXPECT_TRUE(Racer(ME).IsCoreBoosting);
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.5_fx);
    EXPECT_EQ(Raised<EventBotCoreBoosterChanged>(), 0);
}

TEST_F(DrivingTest, SteeringIntoTheOtherHurtsBothSlowsTheFrailerAndPushesBack) {
    // One steering collision: how durable each racer is, the side on which the rival drives, and
    // who should be slowed by how much. With nobody in slowed, no slow effect may exist at all.
    struct Case {
        Fixed myDurability, rivalDurability;
        int rivalLane;
        bool incorporeal;
        std::optional<PlayerSlot> slowed;
        Fixed slow;
    };

    const Case cases[] = {
        {100, 100, 2, false, {}, 0},        {100, 100, 0, false, {}, 0},   {90, 100, 2, false, ME, 0.2_fx},
        {100, 89, 2, false, RIVAL, 0.4_fx}, {100, 40, 0, false, RIVAL, 0}, {90, 100, 2, true, {}, 0},
        {100, 99.5_fx, 2, false, RIVAL, 0},
    };
    // The difference in durability picks the range and its value is a percentage: 100 against 90
    // differs by 10 and slows by 0.2, 100 against 89 by 11 and slows by 0.4. Differences of 60 or
    // 0.5 lie outside both ranges, and the frailer racer then gets a slow of 0.
    constants.DURABILITY_COLLISION_RANGES = {{.min = 1, .max = 10, .value = 20}, {.min = 11, .max = 50, .value = 40}};
    constants.DURABILITY_COLLISION_SLOW_DURATION_FRAMES = 100;
    for (const Case& each : cases) {
        // The index of the case, worked out from its address in the array, which is why the loop
        // takes each case by reference.
        const auto at = testing::Message() << &each - cases;
        players[ME.Index()].durability = each.myDurability;
        players[RIVAL.Index()].durability = each.rivalDurability;
        // Level enough to meet on the lane, but ahead of the other's nose.
        Start();
        Place(ME, 200.3_fx, 1);
        Place(RIVAL, 200, each.rivalLane);
        Racer(ME).IsIncorporeal = each.incorporeal;
        const bool rightwards = each.rivalLane == 2;
        std::vector<std::pair<PlayerSlot, ECollisionDirection>> sides;
        int hitAt = -1, backAt = -1;
        for (int tick = 0; tick < 12; ++tick) {
            // The press runs tick 0 itself, so the loop reads the events of that tick first and
            // steps at its end.
            if (tick == 0) Press(ME, {.Left = !rightwards, .Right = rightwards});
            for (const auto& hit : frame->Events().OfType<EventBotCollisionMovement>()) {
                sides.emplace_back(hit.Bot.PlayerId, hit.Direction);
                hitAt = tick;
            }
            if (hitAt >= 0 && backAt < 0 && Lane(ME) == 1) backAt = tick;
            Step();
        }
        // The push back waits two ticks, counted from the tick after the collision.
        EXPECT_EQ(backAt - hitAt, 3) << at;
        EXPECT_EQ(Lane(ME), 1) << at;
        // An incorporeal racer still collides and is pushed back, but neither racer loses health
        // and neither is slowed.
        const int damage = each.incorporeal ? 0 : 5;
        EXPECT_EQ(Health(ME), each.myDurability - damage) << at;
        EXPECT_EQ(Health(RIVAL), each.rivalDurability - damage) << at;
        using enum ECollisionDirection;
        EXPECT_EQ(sides, (std::vector<std::pair<PlayerSlot, ECollisionDirection>>{{ME, rightwards ? Right : Left},
                                                                                  {RIVAL, rightwards ? Left : Right}}))
            << at;

        // Running into the other's back later pushes nobody aside and slows nobody: only the first slow is there.
        Racer(RIVAL).Velocity.MaxBaseSpeed = Racer(RIVAL).Velocity.BaseSpeed = 0;
        Place(RIVAL, Position(ME) + 0.4_fx, 1);
        Step(6);
        EXPECT_EQ(Lane(ME), 1) << at;
        EXPECT_LT(Position(ME), Position(RIVAL)) << at;

        std::vector<std::pair<PlayerSlot, Fixed>> slows;
        for (const GameplayEffect& effect : frame->All<GameplayEffect>()) {
            if (effect.CardId != CardIDsStatic::COLLISION_SLOW_ID) continue;
            slows.emplace_back(effect.Target, effect.Value);
            EXPECT_EQ(effect.ApplicationType, Application::Instant) << at;
            EXPECT_EQ(effect.EndFrame - effect.InitialFrame, 100) << at;
        }
        std::vector<std::pair<PlayerSlot, Fixed>> expected;
        if (each.slowed) expected.emplace_back(*each.slowed, each.slow);
        EXPECT_EQ(slows, expected) << at;
    }
}

TEST_F(DrivingTest, SteeringIntoANonTangibleOrWreckedRacerIsNoCollision) {
    struct Case {
        bool myTangible, rivalDead;
        int sides;
    };

    const Case cases[] = {{true, false, 2}, {false, false, 0}, {true, true, 0}};
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        Start();
        // Near enough to meet whether the rival drives on or has stopped.
        Place(ME, 199.5_fx, 1);
        Place(RIVAL, 200, 2);
        Racer(ME).IsTangible = each.myTangible;
        Racer(RIVAL).IsDead = each.rivalDead;
        // The check is queued by hand, so what is tested is whether the two may collide and not
        // the steering. A collision raises one event for each racer, which makes two.
        AddMovementCollisionCheck(*frame, {.LaneFrom = 1, .LaneTo = 2, .PlayerId = ME});
        Step();
        EXPECT_EQ(Raised<EventBotCollisionMovement>(), each.sides) << at;
    }
}

TEST_F(DrivingTest, TheFirstCollisionOfATickGivesEachRacerItsSide) {
    Start();
    Place(ME, 200.3_fx, 1);
    Place(RIVAL, 200, 2);
    // The order matters: the rear-end collision is recorded first and takes both racers, so the
    // side collision found later in the same tick gives neither of them a new direction.
    RecordRearEndCollision(*frame, Racer(ME), Racer(RIVAL));
    AddMovementCollisionCheck(*frame, {.LaneFrom = 1, .LaneTo = 2, .PlayerId = ME});
    Step();
    std::vector<std::pair<PlayerSlot, ECollisionDirection>> sides;
    for (const auto& hit : frame->Events().OfType<EventBotCollisionMovement>())
        sides.emplace_back(hit.Bot.PlayerId, hit.Direction);
    EXPECT_EQ(sides, (std::vector<std::pair<PlayerSlot, ECollisionDirection>>{{ME, ECollisionDirection::Front},
                                                                              {RIVAL, ECollisionDirection::Back}}));
}

TEST_F(DrivingTest, SteeringIntoTheWallIsNoCollision) {
    Start();
    // The rival drives right behind me in this lane, so a press that keeps me in lane 2 could be
    // taken for steering into it.
    Place(ME, 200.6_fx, 2);
    Press(ME, {.Right = true});
    Step(60);
    EXPECT_EQ(Raised<EventBotCollisionMovement>(), 0);
}

TEST_F(DrivingTest, ARacerCannotDriveThroughTheOneAheadAndHitsItOnceAMinute) {
    players[RIVAL.Index()].maxSpeed = 0;
    Start();
    Place(ME, 199, 2);
    std::vector<std::pair<PlayerSlot, ECollisionDirection>> sides;
    // Steps tick by tick, because one long Step would leave just the events of its last tick to
    // read.
    const auto collect = [&](int ticks) {
        for (; ticks > 0; --ticks) {
            Step();
            for (const auto& hit : frame->Events().OfType<EventBotCollisionMovement>())
                sides.emplace_back(hit.Bot.PlayerId, hit.Direction);
        }
    };
    while (sides.empty() && frame->Number() < 1000) collect(1);
    EXPECT_EQ(sides, (std::vector<std::pair<PlayerSlot, ECollisionDirection>>{{ME, ECollisionDirection::Front},
                                                                              {RIVAL, ECollisionDirection::Back}}));
    // Sixty ticks in contact bring no new hit, and the next one comes in the 61st.
    collect(60);
    EXPECT_EQ(sides.size(), 2);
    EXPECT_LT(Position(ME), Position(RIVAL));
    EXPECT_EQ(Health(ME), 95);
    EXPECT_EQ(Health(RIVAL), 95);
    collect(1);
    EXPECT_EQ(sides.size(), 4);
    // The harm is done one tick after the event of the collision, so health is read after another
    // step.
    Step();
    EXPECT_EQ(Health(ME), 90);

    // No harm between an incorporeal racer and another, and none left over from before.
    Racer(ME).IsIncorporeal = true;
    collect(61);
    // The third collision still raises its two events. It just takes no health, even a tick later.
    EXPECT_EQ(sides.size(), 6);
    Step();
    EXPECT_EQ(Health(ME), 90);
    EXPECT_EQ(Health(RIVAL), 90);
}

TEST_F(DrivingTest, ALapEndsOnTheLineAndOnlyTheStepBeyondItCounts) {
    // At 0.5 a tick on a track of 1000, 999.5 arrives on the line and starts the lap at 0, 999.75
    // ends up 0.25 past it, and 999 stops short at 999.5.
    const std::pair<Fixed, Fixed> cases[] = {{999.5_fx, 0}, {999.75_fx, 0.25_fx}, {999, 999.5_fx}};
    for (const auto& [from, to] : cases) {
        Start();
        Place(ME, from, 0);
        const int laps = Raised<EventBotLapChanged>();
        Step();
        const bool lapped = to < from;
        EXPECT_EQ(Racer(ME).Lap.CurrentValue, lapped ? 1 : 0) << from.AsFloat();
        EXPECT_EQ(Position(ME), to) << from.AsFloat();
        // On a lap, the total grows by the part of the step beyond the line: 999.75 + 0.25 = 1000.
        EXPECT_EQ(Racer(ME).GetTransform(*frame).TotalPosition.CurrentValue, lapped ? from + to : to) << from.AsFloat();
        EXPECT_EQ(Raised<EventBotLapChanged>() - laps, lapped ? 1 : 0) << from.AsFloat();
        const auto moves = frame->Events().OfType<EventBotPositionChanged>();
        ASSERT_EQ(moves.size(), RACER_COUNT) << from.AsFloat();
        EXPECT_EQ(moves[0].bot.PlayerId, ME) << from.AsFloat();
        EXPECT_EQ(moves[0].Transform.Position.CurrentValue, to) << from.AsFloat();
    }
}

TEST_F(DrivingTest, APadDoesNotSpeedUpAnIncorporealRacer) {
    pads = {{.lane = 0, .startPoint = 90, .endPoint = 400, .effectValue = 0.25_fx}};
    Start();
    Racer(ME).IsIncorporeal = true;
    Step(5);
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.5_fx);
    EXPECT_EQ(Raised<EventBotEnterBoostPad>(), 0);
    Racer(ME).IsIncorporeal = false;
    Step();
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.75_fx);
    EXPECT_EQ(Raised<EventBotEnterBoostPad>(), 1);
}

TEST_F(DrivingTest, TheSlipstreamGrowsWithTheGapToTheLeaderAndIsGreaterInItsLane) {
    struct Case {
        Fixed gap;
        bool sameLane, parked;
        Fixed before, after;
    };

    const SlipstreamDatabase tuning;
    const Fixed boost = tuning.SpeedBoostMultiplier;
    // What 0.5 becomes after one tick of fading. With the leader 5 ahead in another lane there is
    // no slipstream to aim for, and it shrinks by this step instead of vanishing at once.
    const Fixed fading = 0.5_fx - tuning.Acceleration * tuning.DecelerationMultiplier;
    const Case cases[] = {
        {50.5_fx, true, false, boost * 3, boost * 3},
        {50.5_fx, false, false, boost * 2, boost * 2},
        {50, true, false, boost * 2, boost * 2},
        {50, false, false, boost, boost},
        {5, true, false, boost, boost},
        {5, false, false, 0.5_fx, fading},
        {5, false, false, 0, 0},
        {2, true, false, 0.5_fx, 0},
        {2, false, false, 0.5_fx, 0},
        {60, true, true, 0.3_fx, 0},
        {60, true, false, 0, tuning.Acceleration},
    };
    track.SlipstreamsEnabled = true;
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        // A tick to find who leads.
        Start();
        Step();
        Place(RIVAL, 200, 2);
        Place(ME, 200 - each.gap, each.sameLane ? 2 : 1);
        Racer(ME).SlipstreamVelocity.CurrentValue = each.before;
        // The leader's value is neither changed nor added to its speed, which stays at 0.5.
        Racer(RIVAL).SlipstreamVelocity.CurrentValue = 0.7_fx;
        if (each.parked) Racer(ME).Velocity.MaxBaseSpeed = Racer(ME).Velocity.BaseSpeed = 0;
        Step();
        EXPECT_EQ(Racer(ME).SlipstreamVelocity.CurrentValue, each.after) << at;
        EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), (each.parked ? 0 : 0.5_fx) + each.after) << at;
        EXPECT_EQ(Racer(RIVAL).SlipstreamVelocity.CurrentValue, 0.7_fx) << at;
        EXPECT_EQ(Racer(RIVAL).Velocity.GetTotalSpeed(), 0.5_fx) << at;
    }
}

TEST_F(DrivingTest, PipsAreCollectedAndComeBackOutOfSight) {
    constants.NUM_PULSE_PIPES = 1;
    constants.MIN_DISTANCE_BETWEEN_PIPES = 150;
    track.PulsePipCount = 3;
    Start();
    // 110 ticks at 0.5 take me 55 further, from 100 to 155, with one pip collected on the way.
    Step(110);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, 1);

    const auto missing = [&] {
        int count = 0;
        // A collected pip is switched off and stays in the frame, so it can be counted here and
        // switched on again later.
        for (const PulsePipData& pip : frame->All<PulsePipData>()) count += !pip.isActive;
        return count;
    };
    Step(200);
    EXPECT_EQ(missing(), 1);
    Step(100);
    EXPECT_EQ(missing(), 0);
}

TEST_F(DrivingTest, ObstaclesFallInTheLeadersLaneAtThePlannedPlaces) {
    constants.ARENA_SIZE = 1200;
    track.ObstaclesEnabled = true;
    // The harm an obstacle does comes from the card with this id, here 7.
    AddCard({Effect(Type::Damage, 7)}, EBehaviourType::Self, {.Id = "poop-obstacle"});
    Start();
    const auto planned = frame->Resolve(frame->Singleton<GameplayState>().obstaclePositions);
    // The places run through the whole race of three laps, 3600 in all, and not through one lap
    // alone.
    EXPECT_EQ(std::vector(planned.begin(), planned.end()),
              (std::vector{125, 400, 700, 1000, 1400, 1700, 2000, 2300, 2700, 3000, 3300}));
    // The rival leads from 200 and after 410 ticks has come to 405, just past the place at 400. It
    // is hit once, 100 - 7 = 93.
    Step(410);
    EXPECT_EQ(Health(RIVAL), 93);
}

}  // namespace

}  // namespace tandor::sim::test
