#include "simulation/rules/projectiles/projectile_factory.h"
#include "tests/simulation/rules/race_fixture.h"

namespace tandor::sim::test {
namespace {

class ProjectilesTest : public RaceFixture {
protected:
    int AddWeapon(EBehaviourType behaviour, std::uint8_t trapCount = 0) {
        return AddCard({Effect(Type::Damage, 10)}, behaviour,
                       {.TrapCount = trapCount, .LifetimeDuration = 600, .ProjectileMaxSpeed = 1});
    }

    const int bolt = AddWeapon(EBehaviourType::Directional);
    const int homer = AddWeapon(EBehaviourType::Homing);
    const int weaver = AddWeapon(EBehaviourType::ChangingLaneProjectile);
    const int mine = AddWeapon(EBehaviourType::Deploy, 1);
    const int wall = AddWeapon(EBehaviourType::Deploy, 3);
    const int ambush = AddWeapon(EBehaviourType::DeployAhead, 1);
    const int flame = AddCard({}, EBehaviourType::Deploy,
                              {.IntId = CardIDsStatic::INTERCEPTION_FLAME_TRAP_ID, .LifetimeDuration = 600});
};

TEST_F(ProjectilesTest, EachWeaponHitsFromWhereItShould) {
    struct Case {
        int card, myPosition, myLane, rivalPosition;
        bool hits;
    };

    const Case cases[] = {
        {bolt, 100, 2, 200, true},   {bolt, 100, 1, 200, false},   {bolt, 300, 2, 200, true},
        {bolt, 900, 2, 990, true},   {homer, 100, 0, 200, true},   {homer, 300, 0, 200, true},
        {weaver, 100, 1, 200, true}, {weaver, 100, 0, 200, false}, {mine, 300, 2, 200, true},
        {mine, 300, 1, 200, false},  {wall, 300, 0, 200, true},    {ambush, 100, 0, 200, true},
        {ambush, 100, 0, 990, true},
    };
    for (const Case& each : cases) {
        Start();
        Place(ME, each.myPosition, each.myLane);
        Place(RIVAL, each.rivalPosition, 2);
        Play(ME, each.card);
        Step(610);
        EXPECT_EQ(Health(RIVAL), each.hits ? 90 : 100) << &each - cases;
        EXPECT_EQ(frame->Count<QTransform>() + frame->Count<Trap>(), RACER_COUNT) << &each - cases;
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

TEST_F(ProjectilesTest, ProjectilesThatMeetDestroyEachOtherAndLeaveAFlame) {
    Start();
    Place(ME, 100, 2);
    Play(ME, bolt);
    Play(RIVAL, bolt);
    Step(100);
    EXPECT_EQ(Raised<EventProjectileExplode>(), 2);
    EXPECT_EQ((*frame->All<Trap>()).CardInfo.CardId, flame);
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

}  // namespace

}  // namespace tandor::sim::test
