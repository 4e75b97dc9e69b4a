/*
 * Plays cards in a simulated race between two racers, ME and RIVAL, and checks what the effects do
 * to health, speed, position and the events raised. A test builds cards with AddCard, begins a
 * fresh race with Start, plays a card with Play and moves time on with Step; constants, players
 * and initial effects are set ahead of the Start that is to use them. Play takes a tick of its own
 * and the card's effects start on the tick after it, so two Plays in a row land one tick apart.
 * frame->Events() holds the latest tick's events, while Raised counts them since Start.
 */
#include <map>

#include "simulation/rules/effects/armed_card_systems.h"
#include "simulation/rules/effects/reaction_effect_system.h"
#include "tests/simulation/rules/race_fixture.h"
#include "tests/support/main/log_capture.h"

namespace tandor::sim::test {
namespace {

using EffectsTest = RaceFixture;

constexpr ETarget SELF = ETarget::SELF;
// An Effect built without a target hits the other racer too, so Effect(Type::Damage, 70) played by
// ME lands on RIVAL; ENEMY is spelled out where a duration has to follow it.
constexpr ETarget ENEMY = ETarget::ENEMY;

// The first hit is shared out as 70 - 10 - 20 = 40 lost from 100 health, leaving 60. The second
// hit of 70 is more than those 60 and knocks the rival out.
TEST_F(EffectsTest, DamageDrainsShieldThenArmourThenHealthAndAKnockOutEndsInARespawn) {
    const int guard = AddCard({Effect(Type::Shield, 10, SELF), Effect(Type::Armor, 20, SELF)});
    const int hit = AddCard({Effect(Type::Damage, 70)});
    Start();
    Play(RIVAL, guard);
    // Comes one tick after the guard, so the pools are full when the hit lands and the latest tick
    // holds the hit's events alone: one for each pool it went through.
    Play(ME, hit);
    Step();
    EXPECT_EQ(Racer(RIVAL).HealthAttribute.GetTotalHealth(), 60);
    EXPECT_EQ(Health(RIVAL), 60);
    const auto health = frame->Events().OfType<EventBotHealthChanged>();
    ASSERT_EQ(health.size(), 1);
    EXPECT_EQ(health[0].previousHealth, 100);
    EXPECT_EQ(health[0].reason, EHealthChangeReason::Attack);
    EXPECT_EQ(frame->Events().OfType<EventBotShieldChanged>().size(), 1);
    EXPECT_EQ(frame->Events().OfType<EventTekArmorChanged>().size(), 1);

    Play(ME, hit);
    // The wreck must still be there after RESPAWN_TICKS; the two further ticks below bring the
    // racer back with full health.
    Step(RESPAWN_TICKS);
    EXPECT_TRUE(Racer(RIVAL).IsDead);
    EXPECT_EQ(Racer(ME).Kills, 1);
    EXPECT_EQ(Raised<EventBotDead>(), 1);

    Step(2);
    EXPECT_FALSE(Racer(RIVAL).IsDead);
    EXPECT_EQ(Health(RIVAL), 100);
    EXPECT_EQ(Raised<EventBotRespawn>(), 1);
}

// The cases sit on both sides of each pool's edge. With 5 shield and 10 armour, a hit of 8 empties
// the shield and takes 3 armour, leaving 7; a hit of 15 empties both without touching health; a
// hit of 20 takes the remaining 5 from health.
TEST_F(EffectsTest, AHitStopsInThePoolThatTakesItsLastPoint) {
    struct Case {
        Fixed shield, armour, damage;
        Fixed shieldLeft, armourLeft, health;
    };
    const Case cases[] = {
        {10, 20, 5, 5, 20, 100},
        {5, 10, 8, 0, 7, 100},
        {5, 10, 15, 0, 0, 100},
        {5, 10, 20, 0, 0, 95},
    };
    for (const Case& each : cases) {
        // The pointer difference is the index of the case, shown when a check fails. It works only
        // while the loop variable is a reference into the array; a copy would have an unrelated
        // address.
        SCOPED_TRACE(&each - cases);
        const int guard = AddCard({Effect(Type::Shield, each.shield, SELF), Effect(Type::Armor, each.armour, SELF)});
        const int hit = AddCard({Effect(Type::Damage, each.damage)});
        Start();
        Play(RIVAL, guard);
        Step();
        // Putting the armour on raises this event as well, so the count is taken after the guard
        // has landed and subtracted below. What remains is the hit's own share: one event if
        // armour was lost, none if the shield took it all.
        const int armourEvents = Raised<EventTekArmorChanged>();
        Play(ME, hit);
        Step();
        const HealthAttribute& pools = Racer(RIVAL).HealthAttribute;
        EXPECT_EQ(pools.currentShield, each.shieldLeft);
        EXPECT_EQ(pools.currentArmor, each.armourLeft);
        EXPECT_EQ(pools.currentHealth, each.health);
        EXPECT_EQ(Raised<EventTekArmorChanged>() - armourEvents, each.armourLeft != each.armour ? 1 : 0);
    }
}

// The hit lands on the tick before the heal, so the only health event of the latest tick is the
// heal's, going from 70 to 90. The second heal of 20 would reach 110 and stops at 100.
TEST_F(EffectsTest, AHealIsCappedAtFullHealth) {
    const int hit = AddCard({Effect(Type::Damage, 30)});
    const int heal = AddCard({Effect(Type::Heal, 20, SELF)});
    Start();
    Play(ME, hit);
    Play(RIVAL, heal);
    Step();
    EXPECT_EQ(Health(RIVAL), 90);
    const auto health = frame->Events().OfType<EventBotHealthChanged>();
    ASSERT_EQ(health.size(), 1);
    EXPECT_EQ(health[0].previousHealth, 70);
    EXPECT_EQ(health[0].reason, EHealthChangeReason::Heal);

    Play(RIVAL, heal);
    Step();
    EXPECT_EQ(Health(RIVAL), 100);
}

// A second stun on a racer already stunned adds 60 / 2 = 30 ticks, so the two hold for 60 + 30 =
// 90 ticks from the first one's start. The first starts during the second Play, which is why the
// rival is still held after 89 steps and free after one more.
TEST_F(EffectsTest, ASecondStunAddsHalfItsTime) {
    const int stun = AddCard({Effect(Type::Stun, 1, ENEMY, 60)});
    Start();
    Play(ME, stun);
    Play(ME, stun);
    Step(89);
    EXPECT_TRUE(Racer(RIVAL).IsStunned);
    Step();
    EXPECT_FALSE(Racer(RIVAL).IsStunned);
    Step(10);
    EXPECT_EQ(Raised<EventBotStun>(), 2);

    // A stun played after the earlier ones are over takes hold again, so the extension leaves
    // nothing behind that would block a later stun.
    Play(ME, stun);
    Step();
    EXPECT_TRUE(Racer(RIVAL).IsStunned);
}

// The stun would last 600 ticks, but the knock-out cancels it and frees the racer while it is
// still a wreck. The second stun event is the release.
TEST_F(EffectsTest, AStunThatIsCancelledLetsGoAtOnce) {
    const int stun = AddCard({Effect(Type::Stun, 1, ENEMY, 600)});
    const int kill = AddCard({Effect(Type::Damage, 500)});
    Start();
    Play(ME, stun);
    Step();
    ASSERT_TRUE(Racer(RIVAL).IsStunned);
    Play(ME, kill);
    Step(2);
    ASSERT_TRUE(Racer(RIVAL).IsDead);
    EXPECT_FALSE(Racer(RIVAL).IsStunned);
    EXPECT_EQ(Raised<EventBotStun>(), 2);

    Step(RESPAWN_TICKS);
    ASSERT_FALSE(Racer(RIVAL).IsDead);
    const Fixed respawnedAt = Position(RIVAL);
    Step(10);
    EXPECT_FALSE(Racer(RIVAL).IsStunned);
    // Ten ticks at the normal speed of 0.5 cover 5 units. Any stun left over from before the
    // respawn would make this shorter.
    EXPECT_EQ(Position(RIVAL), respawnedAt + 5);
}

// A table of defence against debuff. An unhindered burn of 180 ticks hits at 60, 120 and 180 for 5
// each, leaving 85. A slow of 0.5 halves the speed of 0.5 for 100 ticks and costs 25 units; a stun
// of 100 ticks costs the full 50. A burn block has no effect on slows, while a debuff shield stops
// all three debuffs.
TEST_F(EffectsTest, EachDefenceStopsTheDebuffsItIsFor) {
    const int burn = AddCard({Effect(Type::Burn, 5, ENEMY, 180)});
    const int slow = AddCard({Effect(Type::SlowDown, 0.5_fx, ENEMY, 100)});
    const int stun = AddCard({Effect(Type::Stun, 1, ENEMY, 100)});
    const int block = AddCard({Effect(Type::BurnBlock, 1, SELF)});
    const int shield = AddCard({Effect(Type::DebuffShield, 1, SELF, 600)});
    // The reaction throws a debuff back at its sender, so in the mirror cases the lost distance
    // moves from the rival's column to ME's.
    const int mirror = AddCard({Effect(Type::OnStuckByDebuff, 0, SELF, 0, Application::Reaction)},
                               EBehaviourType::Reaction, {.LifetimeDuration = 600});

    struct Case {
        int defence, attack;
        int rivalHealth, rivalDistanceLost, myDistanceLost;
    };

    const Case cases[] = {
        {FILLER_CARD, burn, 85, 0, 0},   {block, burn, 100, 0, 0},        {shield, burn, 100, 0, 0},
        {FILLER_CARD, slow, 100, 25, 0}, {block, slow, 100, 25, 0},       {shield, slow, 100, 0, 0},
        {mirror, slow, 100, 0, 25},      {FILLER_CARD, stun, 100, 50, 0}, {shield, stun, 100, 0, 0},
        {mirror, stun, 100, 0, 50},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Start();
        Play(RIVAL, each.defence);
        Step();
        Play(ME, each.attack);
        Step(297);
        EXPECT_EQ(Health(RIVAL), each.rivalHealth);
        // The racers start at 200 and 100 and, left alone, cover 0.5 * 300 = 150 units by now,
        // which gives 350 and 250. The two Plays count towards those 300 ticks, so a change to the
        // number of Plays or Steps above means new figures here.
        EXPECT_EQ((350 - Position(RIVAL)).AsInt(), each.rivalDistanceLost);
        EXPECT_EQ((250 - Position(ME)).AsInt(), each.myDistanceLost);
    }
}

// Follows two reactions through firing, not firing twice, and running out unused. In both cards
// the damage that comes after the trigger is held until the trigger fires.
TEST_F(EffectsTest, ReactionsFireOnceAndExpire) {
    const int kill = AddCard({Effect(Type::Damage, 500)});
    const int lastStand =
        AddCard({Effect(Type::OnGoingToDie, 30, SELF, 0, Application::Reaction), Effect(Type::Damage, 10)},
                EBehaviourType::Reaction, {.LifetimeDuration = 100});
    const int spite =
        AddCard({Effect(Type::OnBotOvertake, 0, SELF), Effect(Type::Damage, 20, ENEMY, 0, Application::Reaction)},
                EBehaviourType::Reaction, {.LifetimeDuration = 100});
    Start();
    Play(RIVAL, lastStand);
    Play(RIVAL, spite);
    Play(ME, kill);
    Step(2);
    // The killing blow of 500 sets off the last stand: the rival is left with the trigger's value
    // of 30 instead of dying, and the card's damage of 10 goes back to ME.
    EXPECT_EQ(Health(RIVAL), 30);
    EXPECT_EQ(Health(ME), 90);

    // Putting ME ahead of the rival counts as an overtake and fires the second reaction, 90 - 20 =
    // 70. The five extra ticks below show that it does not fire again while ME stays in front.
    Place(ME, 300, 0);
    Step(2);
    EXPECT_EQ(Health(ME), 70);
    Step(5);
    EXPECT_EQ(Raised<EventReactionActionLogEvent>(), 2);

    Play(RIVAL, lastStand);
    // A lifetime of 100 ends on tick 101, so the same blow now kills. Each of the three reactions
    // armed in this race has ended by then, two by firing and one by running out.
    Step(101);
    Play(ME, kill);
    Step();
    EXPECT_TRUE(Racer(RIVAL).IsDead);
    EXPECT_EQ(Raised<EventReactionStart>(), 3);
    EXPECT_EQ(Raised<EventReactionEnd>(), 3);
}

// A reaction of lifetime n ends on the tick n + 1 after it was played: lifetime 0 starts and ends
// on one tick, lifetime 1 ends on the second.
TEST_F(EffectsTest, AReactionRunsOutAfterItsLifetime) {
    const int kill = AddCard({Effect(Type::Damage, 500)});
    std::map<int, int> lastStand;
    for (const int ticks : {0, 1, 100}) {
        lastStand[ticks] = AddCard({Effect(Type::OnGoingToDie, 30, SELF, 0, Application::Reaction)},
                                   EBehaviourType::Reaction, {.LifetimeDuration = ticks});
    }
    const int both =
        AddCard({Effect(Type::OnBotOvertake, 0, SELF), Effect(Type::OnGoingToDie, 30, SELF, 0, Application::Reaction)},
                EBehaviourType::Reaction, {.LifetimeDuration = 5});
    for (const int ticks : {0, 1}) {
        SCOPED_TRACE(ticks);
        Start();
        Play(RIVAL, lastStand[ticks]);
        Step();
        EXPECT_EQ(Raised<EventReactionStart>(), 1);
        EXPECT_EQ(Raised<EventReactionEnd>(), ticks == 0 ? 1 : 0);
        Step();
        EXPECT_EQ(Raised<EventReactionEnd>(), 1);
    }

    // A card of no lifetime leaves the trigger's time as it was.
    Start();
    // Were the second card to reset the timer to 0, the trigger would be gone long before the kill
    // 50 ticks later, and the rival would be dead instead of at 30.
    Play(RIVAL, lastStand[100]);
    Play(RIVAL, lastStand[0]);
    Step(50);
    Play(ME, kill);
    Step();
    EXPECT_EQ(Health(RIVAL), 30);

    // Triggers that run out together end together.
    Start();
    // One card with two triggers gives two end events. Both have to come on the sixth tick, so
    // ending one must not make the other wait for a later tick.
    Play(RIVAL, both);
    Step(5);
    EXPECT_EQ(Raised<EventReactionEnd>(), 0);
    Step();
    EXPECT_EQ(Raised<EventReactionEnd>(), 2);
}

// The 40 steps outlast the cover's 30 ticks. Events are gathered after every step because each
// tick replaces the last one's, and the full list is compared so that a repeated raise or a
// missing lowering shows up.
TEST_F(EffectsTest, ACoverIsRaisedOnceAndLoweredAtItsEnd) {
    const int cover = AddCard({Effect(Type::CoverUI, 0, ENEMY, 30)});
    Start();
    Play(ME, cover);
    std::vector<std::pair<PlayerID, bool>> covers;
    for (int i = 0; i < 40; ++i) {
        Step();
        for (const EventCoverUI& each : frame->Events().OfType<EventCoverUI>())
            covers.emplace_back(each.targetBot, each.enable);
    }
    EXPECT_EQ(covers, (std::vector<std::pair<PlayerID, bool>>{{RIVAL, true}, {RIVAL, false}}));
}

// ME starts just behind a rival made slower, so it has to go through the rival to get ahead. The
// effect lasts 60 ticks: still on after 50, over after 70.
TEST_F(EffectsTest, AnIntangibleRacerDrivesThroughTheOtherUntilItEnds) {
    // Has to come before Start, which sets the racers up from the players; index 1 is the rival.
    players[1].maxSpeed = 0.25_fx;
    const int ghost = AddCard({Effect(Type::Intangibility, 0, SELF, 60)});
    Start();
    Place(ME, 199, 2);
    Play(ME, ghost);
    Step(50);
    EXPECT_GT(Position(ME), Position(RIVAL));
    EXPECT_FALSE(Racer(ME).IsTangible);
    Step(20);
    EXPECT_TRUE(Racer(ME).IsTangible);
}

// PulsesUp gives its value on each of its 3 ticks. From most - 5 that makes most - 2, with one
// event per gain; the next three gains would reach most + 1 and are cut off at most.
TEST_F(EffectsTest, PulsesAreGainedUpToTheMostButNotWhileIncorporeal) {
    const int pulse = AddCard({Effect(Type::PulsesUp, 1, SELF, 3)});
    const int ghost = AddCard({Effect(Type::Incorporeal, 0, SELF, 10)});
    Start();
    const Fixed most = Racer(ME).Pulses.MaxValue;
    ASSERT_GT(most, 5);
    Racer(ME).Pulses.CurrentValue = most - 5;
    Play(ME, pulse);
    Step(5);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, most - 2);
    EXPECT_EQ(Raised<EventBotPulsesChanged>(), 3);

    Play(ME, pulse);
    Step(5);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, most);

    Racer(ME).Pulses.CurrentValue = 0;
    // The incorporeal effect lasts 10 ticks, longer than the pulse card needs, so all three gains
    // fall inside it and are lost.
    Play(ME, ghost);
    Play(ME, pulse);
    Step(5);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, 0);
}

// Probes both sides of every edge of reach. With the offset of 2 a ram hits at 2 ahead but not at
// 3 or from the front. A ray covers its own lane from 10 behind to 30 ahead. A cone reaches 22
// ahead, and in a neighbouring lane on either side it begins at 12; two lanes away it misses.
TEST_F(EffectsTest, ContactAndAreaCardsHitOnlyWithinTheirReach) {
    constants.COLLISION_EFFECT_OFFSET = 2;
    const int ram = AddCard(
        {Effect(Type::CollisionEffect, 0, SELF, 20), Effect(Type::Damage, 10, ENEMY, 0, Application::Collision)});
    const int ray =
        AddCard({Effect(Type::AOERayEffect, 1, SELF, 20), Effect(Type::Damage, 10, ENEMY, 0, Application::AoE)});
    const int cone =
        AddCard({Effect(Type::AOEConeEffect, 1, SELF, 20), Effect(Type::Damage, 10, ENEMY, 0, Application::AoE)});

    struct Case {
        int card, ahead, lane;
        bool hits;
        int myLane = 0;
    };

    const Case cases[] = {{ram, 2, 0, true},   {ram, 3, 0, false},   {ram, -2, 0, false},  {ray, 30, 0, true},
                          {ray, 31, 0, false}, {ray, -10, 0, true},  {ray, -11, 0, false}, {ray, 10, 1, false},
                          {cone, 12, 1, true}, {cone, 15, 1, true},  {cone, 22, 1, true},  {cone, 15, 1, true, 2},
                          {cone, 22, 0, true}, {cone, 23, 0, false}, {cone, 11, 1, false}, {cone, 23, 1, false},
                          {cone, 15, 2, false}};
    for (const Case& each : cases) {
        Start();
        Place(ME, 100, each.myLane);
        Place(RIVAL, 100 + each.ahead, each.lane);
        Play(ME, each.card);
        // Both racers drive at the same speed, so the gap set by Place holds for the whole run.
        // The cards last 20 ticks, less than the wait between two hits, which is why a hit takes
        // 10 health only once.
        Step(40);
        EXPECT_EQ(Health(RIVAL), each.hits ? 90 : 100) << &each - cases;
        EXPECT_EQ(Raised<EventBotCollision>(), each.hits ? 1 : 0) << &each - cases;
    }
}

// Each range is lowest loss, highest loss, percent of speed lost, with both ends included. A loss
// of 3 falls in both ranges and the later one wins with 20 percent; 8 is still inside and 9 is
// past both, so nothing is slowed.
TEST_F(EffectsTest, HealthLostSlowsByTheLastRangeItFallsIn) {
    constants.SLOW_PER_HEALTH_DAMAGE = {{0, 5, 10}, {3, 8, 20}};
    const int shield = AddCard({Effect(Type::Shield, 10, SELF)});

    struct Case {
        int shield, damage, percentLost;
    };

    // Only health counts, not the damage dealt: behind a shield of 10, a hit of 12 costs 2 health
    // and slows by 10 percent. A hit of 10 costs no health and does not slow, although the first
    // range begins at 0.
    const Case cases[] = {{FILLER_CARD, 1, 10}, {FILLER_CARD, 3, 20}, {FILLER_CARD, 8, 20},
                          {FILLER_CARD, 9, 0},  {shield, 10, 0},      {shield, 12, 10}};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        const int hit = AddCard({Effect(Type::Damage, each.damage)});
        Start();
        Play(RIVAL, each.shield);
        Play(ME, hit);
        Step();
        EXPECT_EQ(Racer(RIVAL).Velocity.BaseSpeed, 0.5_fx - 0.5_fx * each.percentLost / 100);
    }
}

// Log lines go out on ticks divisible by 5. An effect that starts right on such a tick is told 5
// ticks later and not at once; one that starts 4 ticks after it is told on the very next tick.
TEST_F(EffectsTest, TheActionLogTellsWhatLandedOnTheFirstFifthTickAfterItStarted) {
    const int hit = AddCard({Effect(Type::Damage, 5)});
    const int heal = AddCard({Effect(Type::Heal, 5, SELF)});
    const int stun = AddCard({Effect(Type::Stun, 1, ENEMY, 100)});
    const int slow = AddCard({Effect(Type::SlowDown, 0.1_fx, ENEMY, 100)});
    const int burn = AddCard({Effect(Type::Burn, 5, ENEMY, 60)});
    const int shield = AddCard({Effect(Type::DebuffShield, 1, SELF, 600)});
    const int block = AddCard({Effect(Type::BurnBlock, 1, SELF)});

    struct Case {
        int defence, attack;
        Type logged;
    };

    // Type::Speed marks the cases in which no line may appear: a stun that only lengthens a
    // running one, and a heal. Where a defence stops the debuff, the line names the defence in
    // place of the attack.
    const Case cases[] = {{FILLER_CARD, hit, Type::Damage},    {FILLER_CARD, stun, Type::Stun},
                          {stun, stun, Type::Speed},           {shield, stun, Type::DebuffShield},
                          {FILLER_CARD, slow, Type::SlowDown}, {shield, slow, Type::DebuffShield},
                          {FILLER_CARD, burn, Type::Burn},     {block, burn, Type::BurnBlock},
                          {shield, burn, Type::DebuffShield},  {FILLER_CARD, heal, Type::Speed}};
    for (const Case& each : cases) {
        // Steps until the attack will start on a tick whose remainder by 5 is the wanted one. The
        // 2 in the condition below covers the tick that Play takes and the one after it, on which
        // the effect starts.
        for (const int startsAfterAFifth : {0, 4}) {
            SCOPED_TRACE(testing::Message() << &each - cases << " starting " << startsAfterAFifth);
            Start();
            // A stun listed as the defence is in truth ME's first attack, so ME has to play it for
            // it to land on the rival.
            Play(each.defence == stun ? ME : RIVAL, each.defence);
            // Gives the first card time to land and have its own line written, so that the lines
            // gathered below come from the attack alone.
            Step(10);
            while ((frame->Number() + 2) % 5 != startsAfterAFifth) Step();
            Play(ME, each.attack);
            const int started = frame->Number() + 1;
            std::vector<std::pair<int, EventActionLogEvent>> lines;
            // The first of these steps is the tick the effect starts on, and the latest line is
            // due 5 ticks after that, so six steps are just enough.
            for (int i = 0; i < 6; ++i) {
                Step();
                for (const EventActionLogEvent& line : frame->Events().OfType<EventActionLogEvent>())
                    lines.emplace_back(frame->Number(), line);
            }
            if (each.logged == Type::Speed) {
                EXPECT_TRUE(lines.empty());
                continue;
            }
            ASSERT_EQ(lines.size(), 1);
            const auto& [when, line] = lines[0];
            EXPECT_EQ(line.effectType, each.logged);
            if (each.defence == FILLER_CARD) EXPECT_EQ(when, started + 5 - startsAfterAFifth);
            EXPECT_EQ(line.targetPlayer, RIVAL);
            // When a debuff shield absorbs the debuff, the rival is both the one acting and the
            // target; with a burn block the attacker is still named as acting.
            EXPECT_EQ(line.actionPlayer, line.effectType == Type::DebuffShield ? RIVAL : ME);
        }
    }
}

// After being thrown back, the slow ends on the rival and starts on ME, and the event goes to the
// reaction log and not to the ordinary action log.
TEST_F(EffectsTest, AReflectionEndsTheDebuffAndSpendsTheReaction) {
    const int slow = AddCard({Effect(Type::SlowDown, 0.1_fx, ENEMY, 100)});
    CardEffectData trigger = Effect(Type::OnStuckByDebuff, 0, SELF, 0, Application::Reaction);
    // Without a VFXId of its own the trigger would have no visual to follow, and the removal
    // events checked below are how the test sees the reaction's effect go.
    trigger.VFXId = "mirror";
    const int mirror = AddCard({trigger}, EBehaviourType::Reaction, {.LifetimeDuration = 600});
    Start();
    Play(RIVAL, mirror);
    Play(ME, slow);
    std::vector<EventReactionActionLogEvent> reactions;
    std::vector<EventVFXRemoved> shown;
    int slowsEnded = 0;
    for (int i = 0; i < 10; ++i) {
        Step();
        for (const auto& line : frame->Events().OfType<EventReactionActionLogEvent>()) reactions.push_back(line);
        for (const auto& vfx : frame->Events().OfType<EventVFXRemoved>()) shown.push_back(vfx);
        for (const auto& end : frame->Events().OfType<EventCardEffectEnded>())
            slowsEnded += end.CardInfo.CardId == slow;
    }
    // The slow lasts 100 ticks and only ten have passed, so the one ending seen is the rival's
    // copy being cancelled; the copy on ME is still running.
    EXPECT_EQ(slowsEnded, 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].cardId, mirror);
    EXPECT_EQ(shown[0].cardEffectId, QString64(trigger.Id));
    EXPECT_FALSE(shown[0].isGameplayInput);
    EXPECT_EQ(Raised<EventActionLogEvent>(), 0);
    ASSERT_EQ(reactions.size(), 1);
    EXPECT_EQ(reactions[0].actionPlayer, RIVAL);
    EXPECT_EQ(reactions[0].targetPlayer, ME);
    EXPECT_EQ(reactions[0].effectType, Type::SlowDown);

    // The mirror is spent, so this slow stays on the rival and is written to the ordinary action
    // log.
    Play(ME, slow);
    Step(10);
    EXPECT_EQ(Raised<EventActionLogEvent>(), 1);

    // A reaction that runs out takes its effect with it too.
    Step(100);
    Play(RIVAL, mirror);
    // The reaction's 600 ticks are not over yet, so the count is still the one removal from the
    // reflection; the tick after them adds the second.
    Step(600);
    EXPECT_EQ(Raised<EventVFXRemoved>(), 1);
    Step();
    EXPECT_EQ(Raised<EventVFXRemoved>(), 2);
}

TEST_F(EffectsTest, ABurnIsThrownBackAtItsLastTickWithoutItsLastHitAndBurnsItsSenderInFull) {
    const int burn = AddCard({Effect(Type::Burn, 5, ENEMY, 150)});
    const int mirror = AddCard({Effect(Type::OnStuckByDebuff, 0, SELF, 0, Application::Reaction)},
                               EBehaviourType::Reaction, {.LifetimeDuration = 600});
    Start();
    Play(RIVAL, mirror);
    Play(ME, burn);
    // A point on the timeline with what must hold there. The ticks are steps on from the previous
    // moment, not totals: 59 + 1 + 60 + 29 + 1 = 150 leads up to the throw-back.
    struct Moment {
        int ticks;
        Fixed rivalHealth, myHealth;
        bool armed;
    };
    // Ticks after the burn was played: it hits the rival at 60 and 120, and is thrown back at 150; the burn that
    // comes back hits 60, 120 and 150 ticks later.
    for (const auto& [ticks, rivalHealth, myHealth, armed] : {Moment{59, 100, 100, true},
                                                              {1, 95, 100, true},
                                                              {60, 90, 100, true},
                                                              {29, 90, 100, true},
                                                              {1, 90, 100, false},
                                                              {59, 90, 100, false},
                                                              {1, 90, 95, false},
                                                              {60, 90, 90, false},
                                                              {29, 90, 90, false},
                                                              {1, 90, 85, false},
                                                              {60, 90, 85, false}}) {
        Step(ticks);
        EXPECT_EQ(Health(RIVAL), rivalHealth) << frame->Number();
        EXPECT_EQ(Health(ME), myHealth) << frame->Number();
        // The reaction stays armed through the burn's first two hits and is spent only on the last
        // tick, in place of the hit that would have fallen there.
        EXPECT_EQ(IsReactionArmed(*frame, RIVAL, Type::OnStuckByDebuff), armed) << frame->Number();
    }
}

// The mirror must stay armed and the debuff must do its full work on its own player: the burn of
// 60 ticks hits once for 5, and the slow and the stun cost distance. The rival keeps its health
// and its normal pace.
TEST_F(EffectsTest, ADebuffThatARacerPlaysOnItselfIsNeverThrownBack) {
    const int mirror = AddCard({Effect(Type::OnStuckByDebuff, 0, SELF, 0, Application::Reaction)},
                               EBehaviourType::Reaction, {.LifetimeDuration = 600});
    for (const auto& [debuff, health] : {std::pair{Effect(Type::SlowDown, 0.5_fx, SELF, 60), Fixed(100)},
                                         {Effect(Type::Stun, 1, SELF, 60), 100},
                                         {Effect(Type::Burn, 5, SELF, 60), 95}}) {
        SCOPED_TRACE(EnumName(debuff.EffectType));
        const int card = AddCard({debuff});
        Start();
        Play(ME, mirror);
        // Read before Play, since Play moves the race on by a tick. The positions are taken at the
        // same moment, so distance and elapsed ticks match in the checks below.
        const int from = frame->Number();
        const Fixed mine = Position(ME);
        const Fixed theirs = Position(RIVAL);
        Play(ME, card);
        Step(70);
        EXPECT_TRUE(IsReactionArmed(*frame, ME, Type::OnStuckByDebuff));
        EXPECT_EQ(Raised<EventReactionEnd>(), 0);
        EXPECT_EQ(Health(ME), health);
        // 0.5 per tick is the undisturbed pace. A burn is left out because it costs health and not
        // distance.
        if (debuff.EffectType != Type::Burn) EXPECT_LT(Position(ME), mine + 0.5_fx * (frame->Number() - from));
        EXPECT_EQ(Health(RIVAL), 100);
        EXPECT_EQ(Position(RIVAL), theirs + 0.5_fx * (frame->Number() - from));
    }
}

// A debuff goes back only if its card holds exactly one effect it can be traced to. The first card
// has two slows written alike and the second has its slow renamed to an id the card does not hold;
// in both cases the slow stays on the rival and the reaction stays armed.
TEST_F(EffectsTest, OnlyTheOneDefinitionThatMadeADebuffCanBeThrownBack) {
    const int mirror = AddCard({Effect(Type::OnStuckByDebuff, 0, SELF, 0, Application::Reaction)},
                               EBehaviourType::Reaction, {.LifetimeDuration = 600});
    const int twice = AddCard({Effect(Type::SlowDown, 0.5_fx, ENEMY, 100), Effect(Type::SlowDown, 0.5_fx, ENEMY, 100),
                               Effect(Type::Damage, 10)});
    const int renamed = AddCard({Effect(Type::SlowDown, 0.5_fx, ENEMY, 100), Effect(Type::Damage, 10)});
    for (const int card : {twice, renamed}) {
        SCOPED_TRACE(card);
        Start();
        Play(RIVAL, mirror);
        const int from = frame->Number();
        const Fixed mine = Position(ME);
        const Fixed theirs = Position(RIVAL);
        const tandor::test::LogCapture log;
        Play(ME, card);
        // The content changed under the race, and the slow no longer names an effect of its card.
        for (GameplayEffect& effect : frame->All<GameplayEffect>()) {
            // Play has already created the effect, but it starts only on the next tick, so the new
            // id is in place before the mirror looks at the slow.
            if (card == renamed && effect.EffectType == Type::SlowDown) effect.CardEffectId = QString64("gone");
        }
        Step(20);
        EXPECT_GE(log.Count("is not thrown back"), 1);
        EXPECT_TRUE(IsReactionArmed(*frame, RIVAL, Type::OnStuckByDebuff));
        EXPECT_EQ(Position(ME), mine + 0.5_fx * (frame->Number() - from));
        EXPECT_LT(Position(RIVAL), theirs + 0.5_fx * (frame->Number() - from));
        // The rest of the tick's effects still land.
        EXPECT_EQ(Health(RIVAL), 90);
    }
}

// The kill comes 120 ticks after the first arming, past its lifetime of 100, but only 60 after the
// second. That the rival survives shows the restart; that the next kill succeeds shows that arming
// twice did not store two rescues.
TEST_F(EffectsTest, ArmingAReactionAgainOnlyRestartsItsTimer) {
    const int kill = AddCard({Effect(Type::Damage, 500)});
    const int lastStand = AddCard({Effect(Type::OnGoingToDie, 30, SELF, 0, Application::Reaction)},
                                  EBehaviourType::Reaction, {.LifetimeDuration = 100});
    Start();
    Play(RIVAL, lastStand);
    Step(60);
    Play(RIVAL, lastStand);
    Step(60);
    Play(ME, kill);
    Step();
    EXPECT_EQ(Health(RIVAL), 30);

    Play(ME, kill);
    Step();
    EXPECT_TRUE(Racer(RIVAL).IsDead);
}

// All three debuffs are played on a wreck. The two slows have started by the respawn and are
// cancelled by it. The burn is still in its delay of 100 ticks, so it goes on to hit the racer
// after the respawn.
TEST_F(EffectsTest, ARespawnCancelsWhatHitTheWreckButNotWhatIsStillToCome) {
    const int kill = AddCard({Effect(Type::Damage, 500)});
    const int slow = AddCard({Effect(Type::SlowDown, 0.5_fx, ENEMY, 200)});
    CardEffectData later = Effect(Type::Burn, 5, ENEMY, 120);
    later.DelayInFrames = 100;
    const int mine = AddCard({later});
    const int brief = AddCard({Effect(Type::SlowDown, 0.5_fx, ENEMY, 10)});
    Start();
    Play(ME, kill);
    Step();
    ASSERT_TRUE(Racer(RIVAL).IsDead);
    Play(ME, slow);
    Play(ME, mine);
    Play(ME, brief);
    // The wreck keeps even a slow whose time is up, until the respawn does away with it.
    int briefEnded = 0;
    // Runs to the respawn without relying on its exact tick; the limit on the frame number keeps a
    // race with no respawn from looping forever. Each pass first checks that the brief slow has
    // not ended, so its end can only fall on the respawn's tick.
    while (Raised<EventBotRespawn>() == 0 && frame->Number() < 1000) {
        EXPECT_EQ(briefEnded, 0) << frame->Number();
        Step();
        for (const auto& end : frame->Events().OfType<EventCardEffectEnded>())
            briefEnded += end.CardInfo.CardId == brief;
    }
    EXPECT_EQ(briefEnded, 1);
    ASSERT_FALSE(Racer(RIVAL).IsDead);
    Step(6);
    // Full speed shows that the slow of 200 ticks was dropped as well, though its time was not up.
    EXPECT_EQ(Racer(RIVAL).Velocity.GetTotalSpeed(), 0.5_fx);
    EXPECT_EQ(Health(RIVAL), 100);
    Step(160);
    // A burn of 120 ticks hits twice, at 60 and at 120 after its delay: 100 - 5 - 5 = 90.
    EXPECT_EQ(Health(RIVAL), 90);
}

// Of the first card the damage of 10 and the trigger are created, while the damage of 20 waits for
// the trigger to fire. The second card creates nothing: its contact and area damage have no card
// effect to arm them, and a trigger on a card that is not a reaction is not created either.
TEST_F(EffectsTest, ACardCreatesItsEffectsUpToItsReactionsTrigger) {
    const int lastStand =
        AddCard({Effect(Type::Damage, 10), Effect(Type::OnGoingToDie, 30, SELF, 0, Application::Reaction),
                 Effect(Type::Damage, 20)},
                EBehaviourType::Reaction, {.LifetimeDuration = 100});
    const int ram = AddCard({Effect(Type::Damage, 10, ENEMY, 0, Application::Collision),
                             Effect(Type::Damage, 10, ENEMY, 0, Application::AoE),
                             Effect(Type::OnBotOvertake, 0, SELF, 0, Application::Reaction)});
    Start();
    // Start creates the initial effects, which count as well, so the checks compare against this
    // number and not against zero.
    const int initial = Raised<EventCardEffectCreated>();
    Play(ME, lastStand);
    EXPECT_EQ(Raised<EventCardEffectCreated>() - initial, 2);
    Play(ME, ram);
    EXPECT_EQ(Raised<EventCardEffectCreated>() - initial, 2);
    Step(2);
    // Only the damage listed ahead of the trigger has landed; 70 here would mean that the
    // held-back damage went out too.
    EXPECT_EQ(Health(RIVAL), 90);
}

// A duration of -1 makes an effect indefinite, with an EndFrame of 0. The acceleration comes after
// the configured effects and shares their CardInfo, so each racer has one common owner record for
// all three.
TEST_F(EffectsTest, EachRacerStartsWithTheInitialEffectsAndItsAcceleration) {
    initialEffects.initialEffects = {Effect(Type::Shield, 5, SELF, -1, Application::InitialEffect),
                                     Effect(Type::PulsesUp, 0, SELF, -1, Application::InitialEffect)};
    const int kill = AddCard({Effect(Type::Damage, 500, SELF)});
    Start();
    EXPECT_EQ(Raised<EventCardEffectStarted>(), 0);
    std::vector<GameplayEffect> mine;
    for (const GameplayEffect& effect : frame->All<GameplayEffect>()) {
        if (effect.Target == ME) mine.push_back(effect);
    }
    ASSERT_EQ(mine.size(), 3);
    EXPECT_EQ(mine[2].EffectType, Type::Speed);
    EXPECT_EQ(mine[2].CardEffectId, QString64("acceleration"));
    EXPECT_EQ(mine[2].Value, 1);
    for (const GameplayEffect& effect : mine) {
        EXPECT_EQ(effect.CardInfo, mine[0].CardInfo);
        EXPECT_TRUE(effect.IsInitialEffect);
        EXPECT_TRUE(effect.IsIndefinite);
        EXPECT_EQ(effect.EndFrame, 0);
    }
    EXPECT_EQ(mine[0].CardInfo.CardId, CardIDsStatic::INITIAL_EFFECTS);
    EXPECT_TRUE(mine[0].CardInfo.GeneratedBySimulation);
    EXPECT_EQ(mine[0].CardInfo.Owner, ME);

    // A knock-out leaves them be.
    Play(ME, kill);
    Step(RESPAWN_TICKS + 30);
    // Normal speed after the respawn means the acceleration is still at work, and a shield at its
    // maximum means the initial shield went on filling. Had the knock-out cancelled them, neither
    // would hold.
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.5_fx);
    EXPECT_EQ(Racer(ME).HealthAttribute.currentShield, constants.MAX_SHIELD_VALUE);
}

// A move made by pressing a button ends as a card owned by the player, whereas the damage from
// bumping into the other racer is marked as generated by the simulation.
TEST_F(EffectsTest, AGameplayInputIsThePlayersCardAndACollisionTheSimulations) {
    Start();
    Press(ME, {.Right = true});
    auto ended = frame->Events().OfType<EventCardEffectEnded>();
    ASSERT_EQ(ended.size(), 1);
    EXPECT_TRUE(ended[0].IsGameplayInput);
    EXPECT_EQ(ended[0].CardInfo.CardId, CardIDsStatic::MOVE_RIGHT_ID);
    EXPECT_FALSE(ended[0].CardInfo.GeneratedBySimulation);

    // Side by side in neighbouring lanes, the press to the right takes ME into the rival's lane
    // and causes the collision.
    Place(ME, 200, 1);
    Place(RIVAL, 200, 2);
    Press(ME, {.Right = true});
    std::optional<CardInfo> collision;
    // Looks at the events before stepping, so the tick taken by Press is searched too. The result
    // is kept in an optional, because the tick on which the damage ends is not fixed here.
    for (int i = 0; i < 10 && !collision; ++i) {
        for (const auto& end : frame->Events().OfType<EventCardEffectEnded>()) {
            if (end.CardInfo.CardId == CardIDsStatic::COLLISION_DAMAGE_ID) collision = end.CardInfo;
        }
        Step();
    }
    ASSERT_TRUE(collision);
    EXPECT_TRUE(collision->GeneratedBySimulation);
}

// The speed-up stands before the acceleration among the initial effects, and still adds to the
// speed of that tick: 0.5 + 0.25 = 0.75. Were it applied in plain list order, the acceleration
// could overwrite it.
TEST_F(EffectsTest, SpeedUpsActOnTheTicksSpeedWhicheverCameFirst) {
    initialEffects.initialEffects = {Effect(Type::SpeedUp, 0.25_fx, SELF, -1, Application::InitialEffect)};
    Start();
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.75_fx);
}

// With 150 ticks the hits fall at 60, 120 and 150. The last comes after only half a second and
// still costs the full 5. Each pair is the steps to take and the health then, so every hit is
// checked on the tick before it and on its own tick.
TEST_F(EffectsTest, ABurnHitsOnEachFullSecondAndOnItsLastTick) {
    const int burn = AddCard({Effect(Type::Burn, 5, ENEMY, 150)});
    Start();
    Play(ME, burn);
    for (const auto& [ticks, health] : {std::pair{59, 100}, {1, 95}, {59, 95}, {1, 90}, {29, 90}, {1, 85}, {60, 85}}) {
        Step(ticks);
        EXPECT_EQ(Health(RIVAL), health) << frame->Number();
    }
}

// While the rival stays in reach, hits come 31 ticks apart for a contact card and 61 for an area
// card. Both cards last long enough for a second hit within the 100 ticks watched.
TEST_F(EffectsTest, AContactOrAreaCardWaitsOutItsCooldownBeforeItHitsAgain) {
    constants.COLLISION_EFFECT_OFFSET = 2;
    const int ram = AddCard(
        {Effect(Type::CollisionEffect, 0, SELF, 100), Effect(Type::Damage, 1, ENEMY, 0, Application::Collision)});
    const int ray =
        AddCard({Effect(Type::AOERayEffect, 1, SELF, 150), Effect(Type::Damage, 1, ENEMY, 0, Application::AoE)});
    for (const auto& [card, every] : {std::pair{ram, 31}, {ray, 61}}) {
        Start();
        Place(RIVAL, 102, 0);
        Play(ME, card);
        std::vector<int> hits;
        for (int i = 0; i < 100; ++i) {
            Step();
            if (!frame->Events().OfType<EventBotCollision>().empty()) hits.push_back(frame->Number());
        }
        ASSERT_GE(hits.size(), 2);
        for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_EQ(hits[i] - hits[i - 1], every);

        // Once it has run out, the card can be armed again.
        Step(100);
        const int before = Raised<EventBotCollision>();
        // The racers have driven on since the start, so the rival is set 2 ahead of where ME is
        // now and not at a fixed place.
        Place(RIVAL, Position(ME) + 2, 0);
        Play(ME, card);
        Step(2);
        EXPECT_EQ(Raised<EventBotCollision>(), before + 1);
    }
}
// Arms the cards straight through the system, without a card effect, so that the order of arming
// and the racers' state are the only things that vary. All armed cards fire on the same tick, in
// order of arming.
TEST_F(EffectsTest, EveryArmedContactCardFiresInTurnWhileItsHolderCanMoveAndTheOtherLives) {
    constants.COLLISION_EFFECT_OFFSET = 2;
    const int ram = AddCard({Effect(Type::Damage, 10, ENEMY, 0, Application::Collision)});
    const int spike = AddCard({Effect(Type::Damage, 5, ENEMY, 0, Application::Collision)});
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; a scene
        // that needs a capture would call for another type.
        void (*scene)(Bot& mine, Bot& rivals);
        std::vector<int> fired;
    };

    const Case cases[] = {
        {"ready", [](Bot&, Bot&) {}, {ram, spike}},
        {"stunned", [](Bot& mine, Bot&) { mine.IsStunned = true; }, {}},
        {"knocked out", [](Bot& mine, Bot&) { mine.IsDead = true; }, {}},
        {"rival knocked out", [](Bot&, Bot& rivals) { rivals.IsDead = true; }, {}},
    };
    for (const Case& each : cases) {
        Start();
        Place(RIVAL, 102, 0);
        each.scene(Racer(ME), Racer(RIVAL));
        // The ram is armed twice and disarmed once: one of the two stays, in its first place.
        const CardInfo twice = CardFactory::GenerateCardInfo(*frame, ME, ram, false);
        const CardInfo once = CardFactory::GenerateCardInfo(*frame, ME, spike, false);
        PlayerID holder = ME;
        GameplayEffectCollisionSystem contacts;
        for (const CardInfo& armed : {twice, once, twice})
            contacts.OnCollisionGameplayEffectEnabled(*frame, true, holder, armed);
        // Arming gave ram, spike, ram. Dropping one ram must leave ram, spike; taking out the
        // earlier ram would leave spike, ram and change the order of firing.
        contacts.OnCollisionGameplayEffectEnabled(*frame, false, holder, twice);
        Step();
        std::vector<int> fired;
        for (const EventBotCollision& hit : frame->Events().OfType<EventBotCollision>())
            fired.push_back(hit.playedCardId);
        EXPECT_EQ(fired, each.fired) << each.name;
    }
}

// Arming alternates between the racers, yet the log has to list the rival's two cards together, in
// the order they were armed, and then ME's one. The text passed as the operation begins every
// line.
TEST_F(EffectsTest, TheArmedCardsAreLoggedRacerByRacerUnderTheOperation) {
    const int ram = AddCard({Effect(Type::Damage, 10, ENEMY, 0, Application::Collision)});
    const int spike = AddCard({Effect(Type::Damage, 5, ENEMY, 0, Application::Collision)});
    Start();
    GameplayEffectCollisionSystem contacts;
    const auto arm = [&](PlayerID holder, int card) {
        contacts.OnCollisionGameplayEffectEnabled(*frame, true, holder,
                                                  CardFactory::GenerateCardInfo(*frame, holder, card, false));
    };
    arm(RIVAL, spike);
    arm(ME, ram);
    arm(RIVAL, ram);
    // Set up after the arming, so that only the lines of the call under test are captured.
    const tandor::test::LogCapture log;
    // The lines are written at Debug level. The level is shared, so it goes back to Info straight
    // after the call and later tests do not run with extra output.
    Log::SetLowestLevel(LogLevel::Debug);
    DebugRuntimeEffects(*frame, frame->Singleton<CollisionGameplayEffectsDataContainer>().GameplayEffects, "Armed");
    Log::SetLowestLevel(LogLevel::Info);
    const std::vector<std::string> expected = {
        "Armed cards count = 2",
        "Armed Card id: " + std::to_string(spike) + " from running effects",
        "Armed Card id: " + std::to_string(ram) + " from running effects",
        "Armed cards count = 1",
        "Armed Card id: " + std::to_string(ram) + " from running effects",
    };
    EXPECT_EQ(log.Lines(), expected);
}

// The racers are 10 apart, so each is within the other's ray: 10 ahead of ME and 10 behind the
// rival. Still only one hit lands, since the cooldown after it holds for both. One second is too
// short for the next hit, so the two healths add up to 199.
TEST_F(EffectsTest, OneRacersAreaCardHoldsBackTheOthersForTheCooldown) {
    const int ray =
        AddCard({Effect(Type::AOERayEffect, 1, SELF, 0), Effect(Type::Damage, 1, ENEMY, 0, Application::AoE)});
    Start();
    Place(ME, 100, 0);
    Place(RIVAL, 110, 0);
    GameplayEffectAoERaySystem areas;
    for (PlayerID holder : {ME, RIVAL})
        areas.OnAoERayGameplayEffectEnabled(*frame, true, holder,
                                            CardFactory::GenerateCardInfo(*frame, holder, ray, false));
    Step(SimFrame::UpdateFPS);
    EXPECT_EQ(Raised<EventBotCollision>(), 1);
    EXPECT_EQ(Health(ME) + Health(RIVAL), 199);
}

// The multipliers count only when hard mode is on, the feature is enabled and the racer is a bot;
// each of the last three cases drops one of these. Damage stays at 1 in every case because it is
// not a gain.
TEST_F(EffectsTest, OnlyTheAIGainsMoreInHardMode) {
    constants.AI_WIN_RATE_PULSE_GEN_MULTIPLIER = 2;
    constants.AI_WIN_RATE_SHIELD_MULTIPLIER = 3;
    constants.AI_WIN_RATE_HEALTH_MULTIPLIER = 4;
    const int gains = AddCard({Effect(Type::PulsesUp, 1, SELF), Effect(Type::Shield, 1, SELF),
                               Effect(Type::Heal, 1, SELF), Effect(Type::Damage, 1, SELF)});

    struct Case {
        bool hardMode, enabled, isBot;
        std::array<Fixed, 4> values;
    };

    // The values stand in the order of the card's effects: pulses, shield, heal, damage.
    const Case cases[] = {{true, true, true, {2, 3, 4, 1}},
                          {false, true, true, {1, 1, 1, 1}},
                          {true, false, true, {1, 1, 1, 1}},
                          {true, true, false, {1, 1, 1, 1}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        constants.AI_WIN_RATE_ENABLED = each.enabled;
        players[0].isBot = each.isBot;
        Start();
        // Belongs to the race itself, so it is set after Start and before Play, which is when the
        // effects get their values.
        frame->Singleton<GameplayState>().isHardModeOn = each.hardMode;
        Play(ME, gains);
        std::vector<Fixed> values;
        for (const GameplayEffect& effect : frame->All<GameplayEffect>()) {
            // The initial effects are in the same frame and would mix their values in with those
            // of the card.
            if (!effect.IsInitialEffect) values.push_back(effect.Value);
        }
        EXPECT_EQ(values, std::vector(each.values.begin(), each.values.end()));
    }
}

// The visual is added only when the shield rises from nothing. The second card takes it from 10 to
// 20 with a change event but no new visual; after the hit of 20 has emptied it, the next shield is
// shown again.
TEST_F(EffectsTest, AShieldIsShownWhenItComesUp) {
    const int shield = AddCard({Effect(Type::Shield, 10, SELF)});
    const int hit = AddCard({Effect(Type::Damage, 20)});
    Start();
    Play(RIVAL, shield);
    Play(RIVAL, shield);
    Step();
    EXPECT_EQ(Racer(RIVAL).HealthAttribute.currentShield, 20);
    EXPECT_EQ(Raised<EventVFXAdded>(), 1);
    EXPECT_EQ(Raised<EventBotShieldChanged>(), 2);

    Play(ME, hit);
    Play(RIVAL, shield);
    Step();
    EXPECT_EQ(Raised<EventVFXAdded>(), 2);
}

// Putting out a burn that is already running costs one charge, and the burn's last application
// costs another if there is one. So 3 charges go to 2 and then 1, 2 go to 1 and then 0, and a
// single charge is used up at once without being shown or raising a change event.
TEST_F(EffectsTest, ABurnBlockPutsOutBurnsForOneOfItsCharges) {
    constants.MAX_BURNBLOCK_VALUE = 3;
    const int burn = AddCard({Effect(Type::Burn, 5, ENEMY, 180)});
    for (const int charges : {1, 2, 3}) {
        SCOPED_TRACE(charges);
        const int block = AddCard({Effect(Type::BurnBlock, charges, SELF)});
        Start();
        Play(ME, burn);
        Step();
        Play(RIVAL, block);
        Step();
        EXPECT_EQ(Racer(RIVAL).BurnBlock.CurrentValue, charges - 1);
        EXPECT_EQ(Raised<EventVFXAdded>(), charges > 1 ? 1 : 0);

        // The cancelled burn is applied once more, and meets the charge that is left.
        Step(200);
        EXPECT_EQ(Health(RIVAL), 100);
        EXPECT_EQ(Racer(RIVAL).BurnBlock.CurrentValue, std::max(charges - 2, 0));
        EXPECT_EQ(Raised<EventBotBurnBlockChanged>(), charges > 1 ? 2 : 0);
    }
}

// Three slows use up a shield of 3 one charge at a time. ME holds a shield too and keeps all 3
// charges, which shows that the charge is taken from the racer who was hit and not from the
// sender.
TEST_F(EffectsTest, AnAbsorbedDebuffTakesTheShieldThatStoppedIt) {
    constants.MAX_DEBUFFSHIELD_VALUE = 3;
    const int shield = AddCard({Effect(Type::DebuffShield, 3, SELF, 600)});
    const int slow = AddCard({Effect(Type::SlowDown, 0.5_fx, ENEMY, 10)});
    Start();
    Play(ME, shield);
    Play(RIVAL, shield);
    Step();
    // The shield still fills up once more as it is cancelled.
    for (const int left : {2, 1, 0}) {
        Play(ME, slow);
        Step(20);
        EXPECT_EQ(Racer(RIVAL).DebuffShield.CurrentValue, left);
    }
    EXPECT_EQ(Racer(ME).DebuffShield.CurrentValue, 3);

    // With no charges left the fourth slow gets through, and the rival falls behind the
    // undisturbed distance from its start at 200.
    Play(ME, slow);
    Step(20);
    EXPECT_LT(Position(RIVAL), 200 + 0.5_fx * (frame->Number() - 1));
}

// The knock-out ends the slow that ME had put on the rival and the delayed burn that was waiting
// for ME. The rival's own speed-up has nothing to do with ME and stays: 0.5 + 0.25 = 0.75.
TEST_F(EffectsTest, AKnockOutCancelsWhatTheRacerSentAndSuffered) {
    const int slow = AddCard({Effect(Type::SlowDown, 0.5_fx, ENEMY, 300)});
    const int rush = AddCard({Effect(Type::SpeedUp, 0.25_fx, SELF, 300)});
    const int suicide = AddCard({Effect(Type::Damage, 500, SELF)});
    CardEffectData later = Effect(Type::Burn, 5, ENEMY, 60);
    later.DelayInFrames = 100;
    const int mine = AddCard({later});
    Start();
    Play(RIVAL, rush);
    Play(RIVAL, mine);
    Play(ME, slow);
    Play(ME, suicide);
    Step(3);
    ASSERT_TRUE(Racer(ME).IsDead);
    // A racer that knocks itself out earns no kill.
    EXPECT_EQ(Racer(ME).Kills, 0);
    EXPECT_EQ(Racer(RIVAL).Velocity.GetTotalSpeed(), 0.75_fx);

    // Even what was yet to start on the wreck is gone.
    Step(RESPAWN_TICKS + 200);
    ASSERT_FALSE(Racer(ME).IsDead);
    EXPECT_EQ(Health(ME), 100);
}

}  // namespace

}  // namespace tandor::sim::test
