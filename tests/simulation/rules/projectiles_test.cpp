#include <limits>
#include <type_traits>

#include "simulation/rules/projectiles/projectile_factory.h"
#include "simulation/rules/track/lane_objects.h"
#include "simulation/rules/track/traps.h"
#include "tests/simulation/rules/race_fixture.h"

namespace tandor::sim::test {
namespace {

class ProjectilesTest : public RaceFixture {
protected:
    int AddWeapon(EBehaviourType behaviour, std::uint8_t trapCount = 0) {
        return AddCard({Effect(Type::Damage, 10)}, behaviour,
                       {.TrapCount = trapCount, .LifetimeDuration = 600, .ProjectileMaxSpeed = 1});
    }

    int AddSteadyShot(int lifetime, EBehaviourType behaviour = EBehaviourType::Directional) {
        return AddCard({Effect(Type::Damage, 10)}, behaviour,
                       {.LifetimeDuration = lifetime, .ProjectileMaxSpeed = 0.75_fx});
    }

    const int bolt = AddWeapon(EBehaviourType::Directional);
    const int homer = AddWeapon(EBehaviourType::Homing);
    const int weaver = AddWeapon(EBehaviourType::ChangingLaneProjectile);
    const int mine = AddWeapon(EBehaviourType::Deploy, 1);
    const int wall = AddWeapon(EBehaviourType::Deploy, 3);
    const int ambush = AddWeapon(EBehaviourType::DeployAhead, 1);
    const int dart = AddSteadyShot(600);
    const int brief = AddSteadyShot(30);
    const int endless = AddSteadyShot(0);
    const int steadyHomer = AddSteadyShot(600, EBehaviourType::Homing);
    const int steadyWeaver = AddSteadyShot(600, EBehaviourType::ChangingLaneProjectile);
    const int flame = AddCard({}, EBehaviourType::Deploy,
                              {.IntId = CardIDsStatic::INTERCEPTION_FLAME_TRAP_ID, .LifetimeDuration = 600});

    QTransform& PlaceOf(const Projectile& projectile) { return projectile.GetTransform(*frame); }

    void LayObstacle(Fixed position, int lane) {
        Obstacle& obstacle = frame->Add<Obstacle>(frame->Create());
        PlaceOnTrack(*frame, obstacle, CardFactory::GenerateCardInfo(*frame, {}, FILLER_CARD, false), position,
                     {lane, 1});
    }

    void LayTrap(PlayerSlot owner, int card, Fixed position, int lane) {
        CreateTrapAtPosition(*frame, owner, position, lane, *frame->Cards().GetCardData(card),
                             CardFactory::GenerateCardInfo(*frame, owner, card, false));
    }

    /// A shot at an even speed, from the shooter's place.
    template <class Shot>
    Shot& Fire(int card = -1) {
        if (card < 0) {
            card = std::is_same_v<Shot, HomingProjectile>         ? steadyHomer
                   : std::is_same_v<Shot, ChangingLaneProjectile> ? steadyWeaver
                                                                  : dart;
        }
        const CardData& data = *frame->Cards().GetCardData(card);
        const CardInfo info = CardFactory::GenerateCardInfo(*frame, ME, card, false);
        if constexpr (std::is_same_v<Shot, HomingProjectile>) {
            ProjectileFactory::CreateHomingProjectile(*frame, Racer(ME), Racer(RIVAL), info, data);
        } else if constexpr (std::is_same_v<Shot, ChangingLaneProjectile>) {
            ProjectileFactory::CreateChangingLanesProjectile(*frame, Racer(ME), info, data, 0);
        } else {
            ProjectileFactory::CreateProjectile(*frame, Racer(ME), info, data, 0);
        }
        return *frame->All<Shot>();
    }

    void StandStill() {
        for (RuntimePlayer& player : players) player.maxSpeed = 0;
    }

    std::vector<Trap> Flames() {
        std::vector<Trap> flames;
        for (const Trap& trap : frame->All<Trap>()) {
            if (trap.CardInfo.CardId == flame) flames.push_back(trap);
        }
        return flames;
    }
};

TEST_F(ProjectilesTest, EachWeaponHitsFromWhereItShould) {
    struct Case {
        int card, myPosition, myLane, rivalPosition;
        bool hits;
        int rivalLane = 2;
        bool ghost = false;
    };

    const Case cases[] = {
        {bolt, 100, 2, 200, true},
        {bolt, 100, 1, 200, false},
        {bolt, 300, 2, 200, true},
        {bolt, 900, 2, 990, true},
        {homer, 100, 0, 200, true},
        {homer, 300, 0, 200, true},
        {weaver, 100, 1, 200, true},
        {weaver, 100, 0, 200, false},
        {mine, 300, 2, 200, true},
        {mine, 300, 1, 200, false},
        {wall, 300, 0, 200, true},
        {ambush, 100, 0, 200, true},
        {ambush, 100, 0, 990, true},
        {weaver, 100, 0, 200, true, 1},
        {weaver, 100, 2, 200, true, 1},
        {weaver, 100, 2, 200, false, 0},
        // Shots and traps pass through an incorporeal racer; a homing shot still finds it.
        {bolt, 100, 2, 200, false, 2, true},
        {weaver, 100, 1, 200, false, 2, true},
        {mine, 300, 2, 200, false, 2, true},
        {homer, 100, 0, 200, true, 2, true},
    };
    for (const Case& each : cases) {
        Start();
        Place(ME, each.myPosition, each.myLane);
        Place(RIVAL, each.rivalPosition, each.rivalLane);
        Racer(RIVAL).IsIncorporeal = each.ghost;
        Play(ME, each.card);
        Step(610);
        EXPECT_EQ(Health(RIVAL), each.hits ? 90 : 100) << &each - cases;
        EXPECT_EQ(frame->Count<QTransform>() + frame->Count<Trap>(), RACER_COUNT) << &each - cases;
        // A weaving shot that runs out of time goes without a bang.
        if (each.card == weaver && !each.hits) EXPECT_EQ(Raised<EventProjectileExplode>(), 0) << &each - cases;
    }
}

TEST_F(ProjectilesTest, AShotSpeedsUpForThreeQuartersOfASecondAndFliesBackAtHalfSpeed) {
    // Three quarters of a second, to the nearest tick and halves to the even one.
    const std::pair<int, int> rates[] = {{60, 45}, {50, 38}, {30, 22}, {10, 8}, {6, 4}, {1, 1}};
    for (const auto& [rate, ticks] : rates) EXPECT_EQ(AccelerationTicks(rate), ticks) << rate;

    Start();
    Step(100);
    const auto speedAt = [&](int age, std::uint8_t direction) {
        return GetSpeed(*frame, {.Direction = direction, .StartFrame = frame->Number() - age, .MaxSpeed = 2});
    };
    for (const std::uint8_t direction : {ProjectileDirection::FORWARD, ProjectileDirection::BACKWARD}) {
        const Fixed share = direction == ProjectileDirection::BACKWARD ? 0.5_fx : 1;
        EXPECT_EQ(speedAt(0, direction), 0.75_fx * share);
        EXPECT_LT(speedAt(44, direction), 2 * share);
        EXPECT_EQ(speedAt(45, direction), 2 * share);
        EXPECT_EQ(speedAt(90, direction), 2 * share);
    }
}

TEST_F(ProjectilesTest, AHomingShotAimsByTheLeadWaitsFiveTicksAndThenClosesInOnItsTargetsLane) {
    struct Case {
        Fixed myPosition;
        int myLap;
        Fixed rivalPosition;
        std::uint8_t direction;
        float predictedSeconds;
        bool closesForward;
    };

    // Ahead of the target: the lead over both speeds. Behind or level: the way to the target's place, and then the
    // way the target drives meanwhile.
    const Case cases[] = {
        {300, 0, 200, ProjectileDirection::BACKWARD, 100 / (0.875f * 60), false},
        {200.5_fx, 0, 200, ProjectileDirection::BACKWARD, 0.5f / (0.875f * 60), true},
        {100, 0, 200, ProjectileDirection::HOMING_FORWARD, 100 / 22.5f * (1 + 15 / 22.5f), true},
        {200, 0, 200, ProjectileDirection::HOMING_FORWARD, 0, true},
        {5, 1, 990, ProjectileDirection::HOMING_FORWARD, 985 / 22.5f * (1 + 15 / 22.5f), false},
    };
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        Start();
        Racer(ME).Lap.Set(each.myLap);
        Place(ME, each.myPosition, 1);
        Place(RIVAL, each.rivalPosition, 2);
        Play(ME, homer);
        const HomingProjectile& homing = *frame->All<HomingProjectile>();
        const Projectile& shot = homing.Projectile;
        EXPECT_EQ(Raised<EventHomingProjectileCreated>(), 1) << at;
        EXPECT_EQ(shot.Direction, each.direction) << at;
        EXPECT_NEAR(homing.PredictedTravelTime.AsFloat(), each.predictedSeconds, 0.002f) << at;
        EXPECT_EQ(shot.StartingLane.CurrentValue, 1) << at;
        EXPECT_EQ(shot.StartingLane.MaxValue, 2) << at;
        EXPECT_EQ(shot.DestroyEventFrame, -1) << at;
        EXPECT_EQ(shot.EndFrame, frame->Number() + 600) << at;

        const QTransform& place = frame->Get<QTransform>(shot.EntityRef);
        EXPECT_EQ(place.Position.CurrentValue, each.myPosition.AsInt()) << at;
        EXPECT_EQ(place.TotalPosition.CurrentValue, each.myPosition.AsInt() + each.myLap * 1000) << at;
        Step(4);
        EXPECT_EQ(Raised<EventProjectilePositionChanged>(), 0) << at;
        EXPECT_EQ(place.Lane.CurrentValue, 1) << at;
        Step();
        ASSERT_EQ(frame->Events().OfType<EventProjectilePositionChanged>().size(), 1) << at;
        const EventProjectilePositionChanged moved = frame->Events().OfType<EventProjectilePositionChanged>()[0];
        const Fixed there = moved.Transform.Position.CurrentValue;
        EXPECT_EQ(moved.Transform.Lane.CurrentValue, 2) << at;
        EXPECT_LT(there, 1000) << at;
        const Fixed gap = each.closesForward ? Position(RIVAL) - there : there - Position(RIVAL);
        EXPECT_EQ(moved.DistanceToTarget, gap < 0 ? gap + 1000 : gap) << at;
    }
}

TEST_F(ProjectilesTest, OnlyWhatAHomingShotAimsAtCountsAsTargeted) {
    Start();
    const EntityHandle rival = Racer(RIVAL).EntityRef;
    const EntityHandle plain = Fire<Projectile>().EntityRef;
    EXPECT_FALSE(IsTargetedByAnotherProjectile(*frame, rival));

    const EntityHandle homer = Fire<HomingProjectile>().Projectile.EntityRef;
    EXPECT_TRUE(IsTargetedByAnotherProjectile(*frame, rival));
    for (const EntityHandle untargeted : {Racer(ME).EntityRef, plain, homer})
        EXPECT_FALSE(IsTargetedByAnotherProjectile(*frame, untargeted));
}

TEST_F(ProjectilesTest, ProjectilesThatMeetDestroyEachOtherAndLeaveAFlame) {
    Start();
    Place(ME, 100, 2);
    Play(ME, bolt);
    Play(RIVAL, bolt);
    EXPECT_EQ(Raised<EventProjectileCreated>(), 2);
    Step(100);
    EXPECT_EQ(Raised<EventProjectileExplode>(), 2);
    EXPECT_EQ((*frame->All<Trap>()).CardInfo.CardId, flame);
}

TEST_F(ProjectilesTest, AShotIsStoppedByTheFirstThingInItsWayAndLeavesFlamesOnItsLane) {
    enum class InTheWay { Nothing, Obstacle, Trap, Shot, Weaver };
    struct Case {
        InTheWay thing;
        int explosions;
        bool flameAtTheThing, flameAtTheShot;
    };

    // Obstacles and traps lie behind the shot, between its launch and where it is: crossed all the same.
    const Case cases[] = {
        {InTheWay::Nothing, 0, false, false}, {InTheWay::Obstacle, 1, false, true}, {InTheWay::Trap, 1, true, true},
        {InTheWay::Shot, 2, true, false},     {InTheWay::Weaver, 1, true, false},
    };
    for (const Case& each : cases) {
        // With the rival level with the shot, whatever else it touches comes first; without, the flames stay.
        for (const bool rivalThere : {true, false}) {
            const auto at = testing::Message() << static_cast<int>(each.thing) << (rivalThere ? " rival" : "");
            Start();
            Place(ME, 100, 2);
            Place(RIVAL, 500, 0);
            Play(ME, bolt);
            Step(20);
            Place(ME, Position(ME), 0);
            Play(RIVAL, each.thing == InTheWay::Shot ? bolt : each.thing == InTheWay::Weaver ? weaver : FILLER_CARD);
            EXPECT_EQ(Raised<EventChangingLaneProjectileCreated>(), each.thing == InTheWay::Weaver) << at;
            if (each.thing == InTheWay::Obstacle) LayObstacle(102, 2);
            if (each.thing == InTheWay::Trap) LayTrap(RIVAL, mine, 102, 2);
            const EntityHandle shot = (*frame->All<Projectile>()).EntityRef;
            EntityHandle other;
            for (const Projectile& flying : frame->All<Projectile>()) {
                if (flying.EntityRef != shot) other = flying.EntityRef;
            }
            for (const ChangingLaneProjectile& weaving : frame->All<ChangingLaneProjectile>())
                other = weaving.Projectile.EntityRef;
            const QTransform& shotPlace = frame->Get<QTransform>(shot);
            if (other.IsValid()) {
                QTransform& place = frame->Get<QTransform>(other);
                place.Position.CurrentValue = shotPlace.Position.CurrentValue + 0.5_fx;
                place.TotalPosition.CurrentValue = shotPlace.TotalPosition.CurrentValue + 0.5_fx;
                place.Lane.CurrentValue = 2;
            }
            if (rivalThere) Place(RIVAL, shotPlace.Position.CurrentValue, 2);
            const int before = Raised<EventProjectileExplode>();
            Step();

            const Fixed shotAt = frame->Get<QTransform>(shot).Position.CurrentValue;
            const Fixed thingAt = other.IsValid() ? frame->Get<QTransform>(other).Position.CurrentValue : Fixed(102);
            if (!rivalThere) {
                std::vector<std::pair<Fixed, bool>> flames;
                for (const Trap& left : Flames()) {
                    EXPECT_EQ(left.OwnerPlayerId, ME) << at;
                    EXPECT_EQ(frame->Resolve(left.Lanes).size(), 1) << at;
                    EXPECT_EQ(left.MainLane, 2) << at;
                    flames.emplace_back(left.Position, left.CardInfo.GeneratedBySimulation);
                }
                std::vector<std::pair<Fixed, bool>> expected;
                if (each.flameAtTheThing) expected.emplace_back(thingAt, false);
                if (each.flameAtTheShot) expected.emplace_back(shotAt, true);
                EXPECT_EQ(flames, expected) << at;
            }
            Step(4);
            EXPECT_EQ(Raised<EventProjectileExplode>() - before, 0) << at;
            Step();
            EXPECT_EQ(Raised<EventProjectileExplode>() - before, each.explosions) << at;
            Step();
            EXPECT_EQ(Health(RIVAL), rivalThere && each.thing == InTheWay::Nothing ? 90 : 100) << at;
            EXPECT_EQ(frame->Count<Obstacle>(), 0) << at;
            EXPECT_EQ(frame->Count<Trap>(), Flames().size()) << at;
            EXPECT_EQ(frame->Count<Projectile>() + frame->Count<ChangingLaneProjectile>(),
                      !rivalThere && each.thing == InTheWay::Nothing)
                << at;
        }
    }
}

TEST_F(ProjectilesTest, AWeavingShotThatFindsAStraightShotFirstExplodesWithIt) {
    StandStill();
    Start();
    Place(ME, 100, 2);
    Place(RIVAL, 500, 0);
    const EntityHandle weaving = Fire<ChangingLaneProjectile>(weaver).Projectile.EntityRef;
    // Up to its full speed of 1, which outruns a straight shot's 0.75.
    Step(50);
    const CardData& data = *frame->Cards().GetCardData(dart);
    ProjectileFactory::CreateProjectile(*frame, Racer(RIVAL), CardFactory::GenerateCardInfo(*frame, RIVAL, dart, false),
                                        data, 0);
    const EntityHandle straight = (*frame->All<Projectile>()).EntityRef;
    // The weaver steps 0.9 past the straight shot: too far for the straight shot to see, within the weaver's step.
    const Fixed weaverAt = frame->Get<QTransform>(weaving).TotalPosition.CurrentValue;
    QTransform& place = frame->Get<QTransform>(straight);
    place.Position.CurrentValue = place.TotalPosition.CurrentValue = weaverAt - 0.65_fx;
    place.PreviousPosition.CurrentValue = place.PreviousTotalPosition.CurrentValue = weaverAt - 0.65_fx;
    place.Lane.CurrentValue = 2;

    Step();
    ASSERT_EQ(frame->Get<QTransform>(weaving).TotalPosition.CurrentValue -
                  frame->Get<QTransform>(straight).TotalPosition.CurrentValue,
              0.9_fx);
    ASSERT_EQ(Flames().size(), 1u);
    // Both are destroyed five ticks after they met.
    Step(5);
    EXPECT_EQ(Raised<EventProjectileExplode>(), 2);
    EXPECT_EQ(frame->Count<Projectile>() + frame->Count<ChangingLaneProjectile>(), 0);
}

TEST_F(ProjectilesTest, AStraightShotFliesOnPastTheLapsEndWithoutComingRound) {
    StandStill();
    for (const Fixed from : {999.5_fx, 1000.25_fx}) {
        const auto at = testing::Message() << from.AsFloat();
        Start();
        Place(RIVAL, 500, 0);
        QTransform& place = PlaceOf(Fire<Projectile>());
        place.Position.CurrentValue = from;
        place.TotalPosition.CurrentValue = from + 1000;
        Step();
        ASSERT_EQ(frame->Events().OfType<EventProjectilePositionChanged>().size(), 1) << at;
        const EventProjectilePositionChanged moved = frame->Events().OfType<EventProjectilePositionChanged>()[0];
        EXPECT_EQ(moved.Transform.Position.CurrentValue, from + 0.75_fx) << at;
        EXPECT_EQ(moved.Transform.TotalPosition.CurrentValue, from + 1000.75_fx) << at;
        EXPECT_EQ(Raised<EventProjectileExplode>(), 0) << at;
    }
}

TEST_F(ProjectilesTest, FlyingBackOverTheLineTouchesNothingElseOnTheLap) {
    Start();
    Place(ME, 500, 0);
    Play(ME, mine);
    Racer(ME).Lap.Set(1);
    Place(ME, 3, 0);
    Play(ME, bolt);
    Step(30);
    EXPECT_EQ(frame->Count<Projectile>(), 1);
    EXPECT_EQ((*frame->All<Trap>()).CardInfo.CardId, mine);
}

TEST_F(ProjectilesTest, AShotEndsOnTheTickItsLifetimeIsUpUnlessItHitsThenAndALifetimeOfNoneIsNoLimit) {
    const std::pair<int, bool> cases[] = {{30, false}, {30, true}, {0, false}};
    StandStill();
    for (const auto& [lifetime, hitsThen] : cases) {
        const auto at = testing::Message() << lifetime << (hitsThen ? " hits" : "");
        Start();
        Place(ME, 100, 1);
        const Projectile& shot = Fire<Projectile>(lifetime ? brief : endless);
        Step(29);
        EXPECT_EQ(Raised<EventProjectileExplode>(), 0) << at;
        if (hitsThen) Place(RIVAL, PlaceOf(shot).Position.CurrentValue, 1);
        Step();
        EXPECT_EQ(Raised<EventProjectileExplode>(), lifetime && !hitsThen ? 1 : 0) << at;
        Step(6);
        EXPECT_EQ(Health(RIVAL), hitsThen ? 90 : 100) << at;
        if (!lifetime) {
            Step(1000);
            EXPECT_EQ(frame->Count<Projectile>(), 1);
            EXPECT_EQ(shot.EndFrame, std::numeric_limits<int>::max());
        }
    }
}

TEST_F(ProjectilesTest, AHomingShotWhoseTargetIsGoneExplodes) {
    Start();
    HomingProjectile& homer = Fire<HomingProjectile>();
    const EntityHandle gone = frame->Create();
    frame->Destroy(gone);
    homer.TargetEntityRef = gone;
    Step();
    EXPECT_EQ(Raised<EventProjectileExplode>(), 1);
    EXPECT_EQ(frame->Count<HomingProjectile>(), 0);
}

TEST_F(ProjectilesTest, AShotBackOverTheLineReentersAtTheLapsEndAndLeavesTheTrackBelowTheStart) {
    struct Case {
        Fixed from;
        int lap;
        Fixed to;
        bool explodes;
    };

    const Case cases[] = {
        {0.25_fx, 1, 999.875_fx, false},
        {0.375_fx, 1, 0, false},
        {0.375_fx, 0, 0, false},
        {0.25_fx, 0, 999.875_fx, true},
    };
    StandStill();
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        Start();
        Place(RIVAL, 500, 0);
        Projectile& shot = Fire<Projectile>();
        shot.Direction = ProjectileDirection::BACKWARD;
        QTransform& place = PlaceOf(shot);
        place.Position.CurrentValue = each.from;
        place.TotalPosition.CurrentValue = each.from + each.lap * 1000;
        const EntityHandle entity = shot.EntityRef;
        Step();
        EXPECT_EQ(Raised<EventProjectileExplode>(), each.explodes ? 1 : 0) << at;
        ASSERT_EQ(frame->Events().OfType<EventProjectilePositionChanged>().size(), 1) << at;
        const EventProjectilePositionChanged moved = frame->Events().OfType<EventProjectilePositionChanged>()[0];
        EXPECT_EQ(moved.EntityRef, entity) << at;
        EXPECT_EQ(moved.Transform.Position.CurrentValue, each.to) << at;
        EXPECT_EQ(moved.Transform.TotalPosition.CurrentValue, each.from + each.lap * 1000 - 0.375_fx) << at;
    }
}

TEST_F(ProjectilesTest, AHomingShotClosesInOverTheLineAndExplodesBelowTheStart) {
    struct Case {
        Fixed from, total, targetAt;
        int targetLap;
        Fixed to, distance;
        bool explodes;
    };

    // Level counts as ahead. Forward, the place is wrapped only past the lap's length.
    const Case cases[] = {
        {999.25_fx, 999.25_fx, 10, 1, 1000, -990, false},
        {999.5_fx, 999.5_fx, 10, 1, 0.25_fx, 9.75_fx, false},
        {500, 500, 500, 0, 500.75_fx, -0.75_fx, false},
        {0.75_fx, 1000.75_fx, 500, 0, 0, 500, false},
        {0.5_fx, 1000.5_fx, 500, 0, 999.75_fx, 499.75_fx, false},
        {0.75_fx, 0.75_fx, 0.25_fx, 0, 0, 999.75_fx, false},
        {500.75_fx, 500.75_fx, 500, 0, 500, 0, false},
        {0.5_fx, 0.5_fx, 0.25_fx, 0, 999.75_fx, 999.5_fx, true},
    };
    StandStill();
    for (const Case& each : cases) {
        const auto at = testing::Message() << &each - cases;
        Start();
        Place(ME, 300, 0);
        Racer(RIVAL).Lap.Set(each.targetLap);
        Place(RIVAL, each.targetAt, 2);
        HomingProjectile& homing = Fire<HomingProjectile>();
        homing.Projectile.Direction = ProjectileDirection::HOMING_FORWARD;
        homing.Projectile.StartFrame -= 10;
        QTransform& place = PlaceOf(homing.Projectile);
        place.Position.CurrentValue = each.from;
        place.TotalPosition.CurrentValue = each.total;
        Step();
        EXPECT_EQ(Raised<EventProjectileExplode>(), each.explodes ? 1 : 0) << at;
        ASSERT_EQ(frame->Events().OfType<EventProjectilePositionChanged>().size(), 1) << at;
        const EventProjectilePositionChanged moved = frame->Events().OfType<EventProjectilePositionChanged>()[0];
        EXPECT_EQ(moved.Transform.Position.CurrentValue, each.to) << at;
        EXPECT_EQ(moved.Transform.Lane.CurrentValue, 2) << at;
        EXPECT_EQ(moved.DistanceToTarget, each.distance) << at;
    }
}

TEST_F(ProjectilesTest, AWeavingShotStepsTowardsARacerNoCloserThanTwoEvery120Ticks) {
    const std::pair<Fixed, bool> cases[] = {{2, true}, {1.75_fx, false}, {-1.75_fx, false}, {-2, true}};
    StandStill();
    for (const auto& [gap, steps] : cases) {
        Start();
        Place(ME, 100, 0);
        Place(RIVAL, 900, 1);
        ChangingLaneProjectile& weaving = Fire<ChangingLaneProjectile>();
        QTransform& place = PlaceOf(weaving.Projectile);
        Step(119);
        EXPECT_EQ(place.Lane.CurrentValue, 0) << gap.AsFloat();
        place.Position.CurrentValue = 900 - gap;
        Step();
        EXPECT_EQ(place.Lane.CurrentValue, steps ? 1 : 0) << gap.AsFloat();
    }

    // The next step comes a whole period after the last look.
    Place(RIVAL, 900, 2);
    PlaceOf((*frame->All<ChangingLaneProjectile>()).Projectile).Position.CurrentValue = 500;
    Step(119);
    EXPECT_EQ(PlaceOf((*frame->All<ChangingLaneProjectile>()).Projectile).Lane.CurrentValue, 1);
    Step();
    EXPECT_EQ(PlaceOf((*frame->All<ChangingLaneProjectile>()).Projectile).Lane.CurrentValue, 2);
}

TEST_F(ProjectilesTest, AShotHitsARacerThatItPassedWithinItsLastStepOnly) {
    StandStill();
    for (const Fixed behind : {Fixed(), 0.01_fx}) {
        Start();
        Place(ME, 100, 2);
        Place(RIVAL, 500, 0);
        Projectile& shot = Fire<Projectile>();
        Step(10);
        Place(RIVAL, PlaceOf(shot).Position.CurrentValue - behind, 2);
        Step();
        EXPECT_EQ(shot.TargetHit, behind == 0) << behind.AsFloat();
    }
}

TEST_F(ProjectilesTest, AShotPassesWhatLiesOnOtherLanesAndATrapRightAtItsLaunch) {
    Start();
    Place(ME, 100, 2);
    Place(RIVAL, 500, 0);
    Fire<Projectile>();
    Place(ME, 100, 0);
    LayObstacle(102, 1);
    LayTrap(RIVAL, mine, 104, 1);
    LayTrap(RIVAL, mine, 100, 2);
    Step(30);
    EXPECT_EQ(frame->Count<Projectile>(), 1);
    EXPECT_EQ(frame->Count<Obstacle>(), 1);
    EXPECT_EQ(frame->Count<Trap>(), 2);
}

}  // namespace

}  // namespace tandor::sim::test
