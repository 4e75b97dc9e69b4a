/*
 * Checks the core boost and the passive powers of Boff and Tek by playing short races and reading
 * the racers, the effects and the events afterwards. Each fixture puts its tuning, and the cards
 * its power draws on, in place before a test starts the race. The tests then play cards or send
 * commands, step a known number of ticks and compare. Lists of events cover the latest tick only,
 * so they are read right after the step that matters, while Raised counts over the whole race.
 */
#include <functional>

#include "tests/simulation/rules/race_fixture.h"

namespace tandor::sim::test {
namespace {

constexpr ETarget SELF = ETarget::SELF;
constexpr ETarget ENEMY = ETarget::ENEMY;

/// A boost of one second with a cooldown of two, for 10 health out of the 100, and another tuning for Styler racers.
class CoreBoostTest : public RaceFixture {
protected:
    // The two tunings differ in speed, time, cooldown and cost, so a value taken from the wrong
    // one shows up. The least health of 20 has no Styler version here.
    CoreBoostTest() {
        constants.CORE_BOOST_SPEED = 1;
        constants.CORE_BOOST_TIME = 1;
        constants.CORE_BOOST_COOLDOWN = 2;
        constants.CORE_BOOST_HEALTH_COST = 10;
        constants.CORE_BOOST_MIN_HEALTH_TO_ACTIVATE = 20;
        constants.CORE_BOOST_STYLER_SPEED = 0.25_fx;
        constants.CORE_BOOST_STYLER_TIME = 0.5_fx;
        constants.CORE_BOOST_STYLER_COOLDOWN = 3;
        constants.CORE_BOOST_STYLER_HEALTH_COST = 5;
    }

    // Sending takes one tick, and the boost begins in that tick, so the frame number read right
    // after it is the start of the boost.
    void Boost() { Send(ME, ActivateCoreBoosterCommand{}); }
    Fixed Speed() { return Racer(ME).Velocity.GetTotalSpeed(); }

    // Holds the changes of the latest tick only, so one entry means that the change happened just
    // now.
    std::vector<EventBotCoreBoosterChanged> Changes() const {
        return frame->Events().OfType<EventBotCoreBoosterChanged>();
    }
};

TEST_F(CoreBoostTest, EachRacerBoostsForItsTimeAndCoolsDownFromTheStart) {
    struct Case {
        EFactionTypes faction;
        Fixed speed;
        int cost, lastBoostedTick, cooldownEnd;
    };

    // At 60 ticks a second the general tuning gives 60 ticks of boost and 120 of cooldown. For
    // Styler half a second gives 30 and three seconds give 180.
    const Case cases[] = {{EFactionTypes::Tek, 1, 10, 60, 120}, {EFactionTypes::Styler, 0.25_fx, 5, 30, 180}};
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.faction));
        players[0].FactionType = each.faction;
        Start();
        Boost();
        const int start = frame->Number();
        ASSERT_EQ(Changes().size(), 1);
        EXPECT_TRUE(Changes()[0].IsActive);
        EXPECT_EQ(Changes()[0].cooldownEndFrame, start + each.cooldownEnd);
        EXPECT_EQ(Health(ME), 100 - each.cost);
        const auto health = frame->Events().OfType<EventBotHealthChanged>();
        ASSERT_EQ(health.size(), 1);
        EXPECT_EQ(health[0].previousHealth, 100);
        EXPECT_EQ(health[0].reason, EHealthChangeReason::CoreBoost);
        EXPECT_EQ(Speed(), 0.5_fx + each.speed);

        // The boost still holds in its last tick, 60 ticks after the start for Tek, and the step
        // after that ends it.
        Step(each.lastBoostedTick);
        EXPECT_TRUE(Racer(ME).IsCoreBoosting);
        EXPECT_EQ(Speed(), 0.5_fx + each.speed);
        Step();
        EXPECT_FALSE(Racer(ME).IsCoreBoosting);
        EXPECT_EQ(Speed(), 0.5_fx);
        ASSERT_EQ(Changes().size(), 1);
        EXPECT_FALSE(Changes()[0].IsActive);
        // The end of the boost reports the same cooldown end as its start did, so the cooldown
        // runs from the start and not from here.
        EXPECT_EQ(Changes()[0].cooldownEndFrame, start + each.cooldownEnd);

        // For Tek this goes from tick 61 after the start to tick 119, and the tick of the command
        // itself makes 120. The cooldown's last tick still refuses the boost, and the next one
        // allows it.
        Step(each.cooldownEnd - each.lastBoostedTick - 2);
        Boost();
        EXPECT_EQ(frame->Number(), start + each.cooldownEnd);
        EXPECT_FALSE(Racer(ME).IsCoreBoosting);
        Boost();
        EXPECT_TRUE(Racer(ME).IsCoreBoosting);
        // Two boosts are paid for, so the refused one in between cost nothing. The three changes
        // are a start, an end and another start.
        EXPECT_EQ(Health(ME), 100 - 2 * each.cost);
        EXPECT_EQ(Raised<EventBotCoreBoosterChanged>(), 3);
    }
}

TEST_F(CoreBoostTest, ABoostIsRefusedWhileItCannotBeUsed) {
    // The boost outlasts its cooldown, which the last part of this test needs.
    constants.CORE_BOOST_TIME = 2;
    constants.CORE_BOOST_COOLDOWN = 1;

    struct Case {
        const char* name;
        std::function<void(Bot&)> scene;
        int boosts, tooWeak;
    };

    const Case cases[] = {
        {"ready", [](Bot&) {}, 1, 0},
        {"with just enough health", [](Bot& bot) { bot.HealthAttribute.currentHealth = 20; }, 1, 0},
        {"with too little health", [](Bot& bot) { bot.HealthAttribute.currentHealth = 19; }, 0, 1},
        {"while dead", [](Bot& bot) { bot.IsDead = true; }, 0, 0},
        {"while incorporeal", [](Bot& bot) { bot.IsIncorporeal = true; }, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Start();
        each.scene(Racer(ME));
        // Read after the scene has changed the racer, so that only the price of the boost shows
        // below. At a health of exactly 20 the boost is allowed and leaves 10.
        const Fixed health = Health(ME);
        Boost();
        EXPECT_EQ(Raised<EventBotCoreBoosterChanged>(), each.boosts);
        // Only the lack of health is told to the player as an event. A dead or incorporeal racer
        // is refused without one.
        EXPECT_EQ(Raised<EventTryBoostWithoutHealth>(), each.tooWeak);
        EXPECT_EQ(Health(ME), health - 10 * each.boosts);
    }

    // Past its cooldown, a boost that is still running is not started again.
    Start();
    Boost();
    // 90 ticks lie between the end of the cooldown at 60 and the end of the boost at 120, so only
    // the running boost can refuse the next one.
    Step(90);
    Boost();
    EXPECT_EQ(Raised<EventBotCoreBoosterChanged>(), 1);
    EXPECT_EQ(Health(ME), 90);
}

TEST_F(CoreBoostTest, AKnockOutEndsTheBoostButNotItsCooldown) {
    // The 180 ticks have to outlast the respawn, or the refusal at the end would prove nothing.
    constants.CORE_BOOST_COOLDOWN = 3;
    const int kill = AddCard({Effect(Type::Damage, 500)});
    Start();
    Boost();
    Play(RIVAL, kill);
    Step();
    ASSERT_TRUE(Racer(ME).IsDead);
    EXPECT_FALSE(Racer(ME).IsCoreBoosting);
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_FALSE(Changes()[0].IsActive);
    // The knock-out reports -1 in place of a cooldown end, although the cooldown goes on, as the
    // refused boost below shows.
    EXPECT_EQ(Changes()[0].cooldownEndFrame, -1);

    Step(RESPAWN_TICKS + 2);
    ASSERT_FALSE(Racer(ME).IsDead);
    Boost();
    EXPECT_FALSE(Racer(ME).IsCoreBoosting);
    EXPECT_EQ(Raised<EventBotCoreBoosterChanged>(), 2);
}

/// Boff needs three hits of at least 10 within two seconds, and stuns for 40 ticks.
class BoffTest : public RaceFixture {
protected:
    BoffTest() {
        constants.FACTION_POWER_BOFF_PASSIVE_HITS = 3;
        constants.FACTION_POWER_BOFF_PASSIVE_HITS_DURATION_FRAMES = 120;
        constants.FACTION_POWER_BOFF_PASSIVE_MIN_DAMAGE = 10;
        constants.FACTION_POWER_BOFF_PASSIVE_STUN_TIME_FRAMES = 40;
        constants.FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP = 0.25_fx;
        constants.FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP_DURATION_FRAMES = 30;
        players[0].FactionType = EFactionTypes::Boff;
        // Both cards last 5 ticks and have a value of 1, unlike the 40 ticks, 30 ticks and 0.25 of
        // the power, so the tests can tell whose numbers an effect carries.
        AddCard({Effect(Type::Stun, 1, ENEMY, 5)}, EBehaviourType::Self, {.IntId = CardIDsStatic::STUN_BASIC});
        AddCard({Effect(Type::SpeedUp, 1, SELF, 5)}, EBehaviourType::Self, {.IntId = CardIDsStatic::SPEED_2_CARD_ID});
    }

    /// The effect that the power created, with the card it came from.
    const GameplayEffect* PowerEffect(int cardId) const {
        // Gives the first match, or null when the power has not acted. The pointer leads into the
        // frame's own data, so the tests finish reading it before they step on.
        for (const GameplayEffect& effect : frame->All<GameplayEffect>()) {
            if (effect.CardId == cardId) return &effect;
        }
        return nullptr;
    }
};

TEST_F(BoffTest, TheThirdHitStunsForThePowersTimeWithoutChangingTheCard) {
    const int hit = AddCard({Effect(Type::Damage, 10)});
    Start();
    for (int i = 0; i < 3; ++i) Play(ME, hit);
    Step();
    const auto hits = frame->Events().OfType<EventBoffBotDamagedEnemy>();
    // The hits land in different ticks, so the latest list has only the third one, while the total
    // for the race is 3.
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].targetRef, RIVAL);
    EXPECT_EQ(hits[0].ownerRef, ME);
    EXPECT_EQ(hits[0].hits, 3);
    EXPECT_TRUE(hits[0].targetIsStunned);
    EXPECT_EQ(Raised<EventBoffBotDamagedEnemy>(), 3);

    const GameplayEffect* stun = PowerEffect(CardIDsStatic::STUN_BASIC);
    ASSERT_TRUE(stun);
    EXPECT_EQ(stun->Owner, ME);
    EXPECT_EQ(stun->Target, RIVAL);
    EXPECT_FALSE(stun->CardInfo.GeneratedBySimulation);
    // The stun holds for 40 ticks and ends with the next, where the card's own time would have
    // ended it after 5.
    Step(40);
    EXPECT_TRUE(Racer(RIVAL).IsStunned);
    Step();
    EXPECT_FALSE(Racer(RIVAL).IsStunned);
    // The power puts its own time on the effect it creates. The shared card data must stay as it
    // was, or later plays of the same card would last 40 ticks too.
    EXPECT_EQ(frame->Cards().CardDatas, cards.CardDatas);

    // The run starts again after a stun.
    for (int i = 0; i < 2; ++i) Play(ME, hit);
    Step(60);
    EXPECT_FALSE(Racer(RIVAL).IsStunned);
}

TEST_F(BoffTest, AKnockOutOnTheThirdHitSpeedsTheAttackerUpInstead) {
    const int hit = AddCard({Effect(Type::Damage, 10)});
    Start();
    // Three hits of 10 take 25 down to 15, then 5, then nothing, so the knock-out falls on the
    // very hit that would have stunned.
    Racer(RIVAL).HealthAttribute.currentHealth = 25;
    for (int i = 0; i < 3; ++i) Play(ME, hit);
    Step();
    ASSERT_TRUE(Racer(RIVAL).IsDead);
    EXPECT_FALSE(PowerEffect(CardIDsStatic::STUN_BASIC));
    const GameplayEffect* speed = PowerEffect(CardIDsStatic::SPEED_2_CARD_ID);
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->Target, ME);
    EXPECT_EQ(speed->Value, 0.25_fx);
    // The value and the time are the power's 0.25 and 30 ticks, not the 1 and 5 of the card.
    EXPECT_EQ(speed->EndFrame - speed->InitialFrame, 30);
    Step();
    // The usual 0.5 and the 0.25 from the power add up, one tick after the effect appeared.
    EXPECT_EQ(Racer(ME).Velocity.GetTotalSpeed(), 0.75_fx);
}

TEST_F(BoffTest, OnlyHitsThatCountKeepTheRunGoing) {
    const int hit = AddCard({Effect(Type::Damage, 10)});
    const int graze = AddCard({Effect(Type::Damage, 9)});
    // Larger than the three hits of 10 together, so the hits count even though the shield takes
    // them.
    const int shield = AddCard({Effect(Type::Shield, 50, SELF)});

    struct Case {
        const char* name;
        int before, between;
        int waitTicks;
        bool stunned;
        int lapsed;
    };

    const Case cases[] = {
        {"three hits in time", FILLER_CARD, FILLER_CARD, 118, true, 0},
        {"on a shield", shield, FILLER_CARD, 118, true, 0},
        {"after a graze", FILLER_CARD, graze, 118, true, 0},
        {"with a pause as long as the window", FILLER_CARD, FILLER_CARD, 119, false, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Start();
        Play(RIVAL, each.before);
        Play(ME, hit);
        Play(ME, hit);
        Play(ME, each.between);
        // One tick decides: after a wait of 118 the third hit still belongs to the run, after 119
        // the run has lapsed and its timer event has been raised.
        Step(each.waitTicks);
        Play(ME, hit);
        Step(2);
        // A stun lasts 40 ticks, so one set off too early, say by a graze of 9 that counted as the
        // third hit, would be over by now and the check would fail.
        EXPECT_EQ(Racer(RIVAL).IsStunned, each.stunned);
        EXPECT_EQ(Raised<EventBoffPassiveTimerEnded>(), each.lapsed);
    }

    // A rival of another faction has no such power.
    players[0].FactionType = players[1].FactionType = EFactionTypes::Tek;
    Start();
    for (int i = 0; i < 3; ++i) Play(ME, hit);
    Step(2);
    EXPECT_FALSE(Racer(RIVAL).IsStunned);
    EXPECT_EQ(Raised<EventBoffBotDamagedEnemy>(), 0);
}

/// Tek knocks off scrap with hits of at least 20, and the scrap card gives 15 armour.
class TekTest : public RaceFixture {
protected:
    TekTest() {
        constants.FACTION_POWER_TEK_PASSIVE_MIN_DAMAGE = 20;
        constants.FACTION_POWER_TEK_ACTIVE_RETURNED_ARMOR_PERCENT = 50;
        players[0].FactionType = EFactionTypes::Tek;
        // The armour for a collected piece comes from this card, so it must be in the database
        // before scrap is picked up.
        AddCard({Effect(Type::Armor, 15, SELF)}, EBehaviourType::Self, {.IntId = CardIDsStatic::TEK_SCRAP_METAL_ID});
    }

    // Returns copies, so a result stays as it was when the race steps on.
    std::vector<TekScrapMetal> Scrap() const {
        std::vector<TekScrapMetal> pieces;
        for (const TekScrapMetal& piece : frame->All<TekScrapMetal>()) pieces.push_back(piece);
        return pieces;
    }

    Fixed Armour(PlayerSlot player) { return Racer(player).HealthAttribute.currentArmor; }
};

TEST_F(TekTest, AHardEnoughHitDropsScrapJustBehindTheTarget) {
    const int hit = AddCard({Effect(Type::Damage, 20)});
    const int graze = AddCard({Effect(Type::Damage, 19)});
    Start();
    Play(ME, graze);
    Step();
    EXPECT_TRUE(Scrap().empty());

    Play(ME, hit);
    // Moved between the play and the hit, because the scrap falls where the target is when it is
    // struck. It ends up one unit behind this place, at 9, in the same lane.
    Place(RIVAL, 10, 2);
    Step();
    ASSERT_EQ(Scrap().size(), 1);
    EXPECT_EQ(Scrap()[0].Position, 9);
    EXPECT_EQ(Scrap()[0].Lane, 2);
    EXPECT_EQ(Scrap()[0].CardInfo.CardId, CardIDsStatic::TEK_SCRAP_METAL_ID);
    EXPECT_EQ(Scrap()[0].CardInfo.Owner, ME);
    EXPECT_FALSE(Scrap()[0].CardInfo.GeneratedBySimulation);
}

TEST_F(TekTest, OnlyATekRacerThatIsThereCollectsScrapOnePieceATick) {
    // Each of the two effects reaches the minimum of 20 by itself, so one card drops two pieces.
    const int doubleHit = AddCard({Effect(Type::Damage, 20), Effect(Type::Damage, 20)});
    const int ghost = AddCard({Effect(Type::Incorporeal, 0, SELF, 10)});
    Start();
    Play(ME, doubleHit);
    Step();
    ASSERT_EQ(Scrap().size(), 2);
    // Both pieces lie at this position. At 0.5 a tick, a racer placed half a unit before it
    // arrives exactly there.
    const Fixed where = Scrap()[0].Position;

    // Each tick's step ends there.
    Place(RIVAL, where - 0.5_fx, 2);
    Step();
    EXPECT_EQ(Scrap().size(), 2);
    // Takes the rival away again, so that whatever happens to the scrap from here on is the work
    // of ME.
    Place(RIVAL, 500, 2);

    Play(ME, ghost);
    Place(ME, where - 0.5_fx, 2);
    Step();
    EXPECT_EQ(Scrap().size(), 2);

    // Waits out the 10 ticks of the incorporeal effect, so that in the next try only the wrong
    // lane can be the reason for leaving the scrap.
    Step(10);
    Place(ME, where - 0.5_fx, 1);
    Step();
    EXPECT_EQ(Scrap().size(), 2);

    // The racer is put back for each pass and stands on both pieces, yet one goes in each tick.
    for (const int left : {1, 0}) {
        Place(ME, where - 0.5_fx, 2);
        Step();
        EXPECT_EQ(Scrap().size(), left);
    }
    // The armour is read one tick after the last piece is gone. Two pieces of 15 make the 30.
    Step();
    EXPECT_EQ(Armour(ME), 30);
    EXPECT_EQ(Armour(RIVAL), 0);
}

TEST_F(TekTest, ScrapIsCollectedAndSpentAsDamage) {
    const int hit = AddCard({Effect(Type::Damage, 20)});
    // The card's own value is 0, so the damage comes from the armour that is spent.
    const int power = AddCard({Effect(Type::ArmorDamage, 0)}, EBehaviourType::Self,
                              {.FactionType = EFactionTypes::Tek, .LogicCardType = ELogicCardTypes::FactionPower});
    Start();
    Place(ME, 190, 2);
    Play(ME, hit);
    // 30 ticks carry ME about 15 units, past the scrap that the hit knocked off, and the 15 armour
    // of one piece shows that it was collected.
    Step(30);
    EXPECT_EQ(Racer(ME).HealthAttribute.currentArmor, 15);

    Send(ME, PlayFactionPowerCommand{power});
    Step(100);
    // The hit took 20 and the strike the 15 of the armour, which leaves 65 of 100.
    EXPECT_EQ(Health(RIVAL), 65);
    EXPECT_EQ(Racer(ME).HealthAttribute.currentArmor, 0);
    EXPECT_EQ(Raised<EventToggleFactionActivePower>(), 2);
}

TEST_F(TekTest, TheArmourStrikeSpendsTheArmourAndAKnockOutGivesHalfBack) {
    const int armour = AddCard({Effect(Type::Armor, 30, SELF)});
    const int strike = AddCard({Effect(Type::ArmorDamage, 0)});

    struct Case {
        int rivalHealth;
        int armourLeft, rivalHealthLeft;
    };

    // A strike of 30 leaves the first rival 70 and costs all the armour. It knocks out the second,
    // who had exactly 30, and 50 percent of the 30 spent come back as 15.
    for (const Case& each : {Case{100, 0, 70}, Case{30, 15, 0}}) {
        SCOPED_TRACE(each.rivalHealth);
        Start();
        Racer(RIVAL).HealthAttribute.currentHealth = each.rivalHealth;
        Play(ME, armour);
        Play(ME, strike);
        Step();
        EXPECT_EQ(Armour(ME), each.armourLeft);
        EXPECT_EQ(Health(RIVAL), each.rivalHealthLeft);
        const auto changes = frame->Events().OfType<EventTekArmorChanged>();
        // Spending the armour and getting half back are told as one change with the final value,
        // so a listener does not see a 0 in between.
        ASSERT_EQ(changes.size(), 1);
        EXPECT_EQ(changes[0].targetRef, ME);
        EXPECT_EQ(changes[0].newValue, each.armourLeft);
        EXPECT_EQ(changes[0].maxValue, 30);
    }

    // Without armour the strike does nothing at all.
    Start();
    // With no armour there is nothing to spend, so neither the rival's health nor the armour may
    // raise a change, not even one of zero.
    Play(ME, strike);
    Step();
    EXPECT_EQ(Raised<EventBotHealthChanged>(), 0);
    EXPECT_EQ(Raised<EventTekArmorChanged>(), 0);
}

}  // namespace

}  // namespace tandor::sim::test
