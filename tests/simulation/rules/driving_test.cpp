#include "tests/simulation/rules/race_fixture.h"
#include "tests/support/main/log_capture.h"

namespace tandor::sim::test {
namespace {

using DrivingTest = RaceFixture;

TEST_F(DrivingTest, OnlyAPlayersOwnButtonsSteerItsRacer) {
    Start();
    Press(ME, {.Right = true});
    Press(RIVAL, {.PlayerRef = ME, .Left = true});
    EXPECT_EQ(Lane(ME), 1);
    EXPECT_EQ(Lane(RIVAL), 2);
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
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.5_fx);
    EXPECT_EQ(Health(ME), 90);
    EXPECT_EQ(Raised<EventBotExitBoostPad>(), 1);
}

TEST_F(DrivingTest, ABoostThatLostItsFramesIsLoggedAndSkipped) {
    Start();
    Racer(ME).IsCoreBoosting = true;
    const tandor::test::LogCapture log;
    Step(2);
    EXPECT_EQ(log.Count("[CoreBoostSystem]: Player ref must had been added before this line... PlayerRef0"), 2);
    EXPECT_TRUE(Racer(ME).IsCoreBoosting);
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.5_fx);
    EXPECT_EQ(Raised<EventBotCoreBoosterChanged>(), 0);
}

TEST_F(DrivingTest, SteeringIntoTheOtherHurtsBothAndPushesBack) {
    Start();
    Place(ME, 200, 1);
    Press(ME, {.Right = true});
    Step(10);
    EXPECT_EQ(Lane(ME), 1);
    EXPECT_EQ(Health(ME), 95);
    EXPECT_EQ(Health(RIVAL), 95);
}

TEST_F(DrivingTest, SteeringIntoTheWallIsNoCollision) {
    Start();
    Place(ME, 200.6_fx, 2);
    Press(ME, {.Right = true});
    Step(60);
    EXPECT_EQ(Raised<EventBotCollisionMovement>(), 0);
}

TEST_F(DrivingTest, ARacerCannotDriveThroughTheOneAhead) {
    players[1].maxSpeed = 0.25_fx;
    Start();
    Place(ME, 199, 2);
    Step(50);
    EXPECT_LT(Position(ME), Position(RIVAL));
    EXPECT_EQ(Health(ME), 95);
}

TEST_F(DrivingTest, PipsAreCollectedAndComeBackOutOfSight) {
    constants.NUM_PULSE_PIPES = 1;
    constants.MIN_DISTANCE_BETWEEN_PIPES = 150;
    track.PulsePipCount = 3;
    Start();
    Step(110);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, 1);

    const auto missing = [&] {
        int count = 0;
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
    AddCard({Effect(Type::Damage, 7)}, EBehaviourType::Self, {.Id = "poop-obstacle"});
    Start();
    const auto planned = frame->Resolve(frame->Singleton<GameplayState>().obstaclePositions);
    EXPECT_EQ(std::vector(planned.begin(), planned.end()),
              (std::vector{125, 400, 700, 1000, 1400, 1700, 2000, 2300, 2700, 3000, 3300}));
    Step(410);
    EXPECT_EQ(Health(RIVAL), 93);
}

}  // namespace

}  // namespace tandor::sim::test
