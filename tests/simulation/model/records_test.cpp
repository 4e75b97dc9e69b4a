/*
 * Pins down the simulation's records: their hashes, stored bytes, arithmetic and database lookups.
 * Expected values are worked out by hand, so a changed field order, hash seed or default fails
 * here. Most tests build a record directly, and the byte tests pass it through Serialized. The
 * racer test instead steps a whole SimFrame, because a Bot is set up from a player's record during
 * a tick.
 */
#include <gmock/gmock.h>

#include "platform/sim/walks/frame_serializer.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/toy_race.h"

namespace tandor::sim::test {
namespace {

// Takes a copy so that temporaries can be passed although Serialize is handed a variable. The heap
// is declared before the collection store that is built on it, and so outlives it.
template <class T>
Bytes Serialized(T record) {
    Heap heap(64);
    CollectionStore collections(heap);
    SimBitStream stream;
    FrameSerializer(stream, collections).Serialize(record);
    return stream.Written();
}

// A hash starts from a number of the type's own, and each field is folded in as hash * 31 + field.
// The sums are unsigned because they outgrow a signed int: the CardInfo case comes to 3769458052,
// and the CinematicState case wraps past 32 bits.
TEST(Hashes, RecordsFoldTheirFieldsInTheOrderOfTheirNames) {
    EXPECT_EQ(GetHashCode(PlayerID{}), 421u * 31);
    // Fixed values count by their raw form with 16 fractional bits, so 1 is folded as 0x10000.
    EXPECT_EQ(GetHashCode(Timer{1, 2}), (293u * 31 + 0x10000) * 31 + 0x20000);
    EXPECT_EQ(GetHashCode(AssetHandle<CardDatabase>{5}), 5u + 31 * 71);

    // CardId, GeneratedBySimulation, Owner, Stolen, UniqueId.
    const std::uint32_t owner = 421 * 31 + 2;
    // The initialiser gives 900 second, yet it is folded last, as UniqueId. The owner is folded as
    // a finished hash of its own, not as the plain number 2.
    EXPECT_EQ(GetHashCode(CardInfo{7, 900, SECOND, true, false}),
              ((((131u * 31 + 7) * 31 + 1) * 31 + owner) * 31 + 0) * 31 + 900);

    // Capitals sort first, and a collection counts by its handle.
    const std::uint32_t timer = 293u * 31 * 31;
    EXPECT_EQ(GetHashCode(CinematicState{ECinematicState::Ended, {77}}),
              (((347u * 31 + timer) * 31 + 5) * 31 + 77) * 31 + timer);
    EXPECT_NE(GetHashCode(_globals_{.DeltaTime = 1}), GetHashCode(_globals_{}));
}

// Here a player counts as its plain number, 2 for SECOND, unlike the owner in a CardInfo. The
// empty first initialiser adds nothing, and an event without payload is just its starting number.
TEST(Hashes, EventsFoldTheirPayloadInItsOwnOrder) {
    EXPECT_EQ(HashEvent(EventCountdownChanged{}), 151u);
    EXPECT_EQ(HashEvent(EventBotStun{{}, true, SECOND}), (103u * 31 + 1) * 31 + 2);
    EXPECT_EQ(GetEventType(0), typeid(EventBotCollisionMovement));
    // Event types are numbered 0 to 48 without a gap at either end, so inserting or removing one
    // moves these bounds.
    EXPECT_EQ(GetEventType(48), typeid(EventPlayersLoaded));
    EXPECT_THROW(GetEventType(49), std::out_of_range);
    EXPECT_THROW(GetEventType(-1), std::out_of_range);
}

TEST(Records, AreWrittenInStorageOrderWithoutPadding) {
    const Bytes bot = Serialized(Bot{1, 2, 3, EFactionTypes::Styler, 50, FIRST, true});
    // The three one-byte fields are followed at once by a four-byte one, with no fill byte between
    // them. The enum, the player and the flag each take four bytes, lowest byte first.
    EXPECT_EQ(bot.size(), Bot::SIZE - 1u);
    EXPECT_EQ(Bytes(bot.begin(), bot.begin() + 19), (Bytes{1, 2, 3, 2, 0, 0, 0, 50, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    // Text is written as its length in bytes, here 4 for two UTF-16 units, and then just the units
    // in use, not the whole capacity.
    EXPECT_EQ(Serialized(QString64("ab")), (Bytes{4, 0, 'a', 0, 'b', 0}));
    // Malformed text is held as replacements, each one unit wide like any other letter.
    EXPECT_EQ(Serialized(QString64("\xC0\xAF")), (Bytes{4, 0, 0xFD, 0xFF, 0xFD, 0xFF}));
}

TEST(Records, ABehaviourKeepsOnlyItsActiveMember) {
    GameplayEffectBehavior behavior;
    // With no member active, only the four-byte tag is written, and it is zero.
    EXPECT_EQ(Serialized(behavior), Bytes(4, 0));
    // Asking for a member makes it the active one, so merely reading through these accessors can
    // change the record.
    behavior.BurnHandler().tickFrame = 9;
    behavior.BurnHandler().blocked = true;
    EXPECT_EQ(Serialized(behavior), (Bytes{11, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0}));

    const std::uint32_t burning = GetHashCode(behavior);
    // Called for its effect: it makes another member active and so discards the burn state. The
    // next line activates a fresh burn member, which is why its frame is 0 and the hash differs.
    behavior.HealthHandler();
    EXPECT_EQ(behavior.BurnHandler().tickFrame, 0);
    EXPECT_NE(GetHashCode(behavior), burning);

    const tandor::test::LogCapture log;
    // Names are matched with their case. All three lookups together log the message once.
    EXPECT_EQ(GameplayEffectBehavior::Named("STUNHANDLER").Field(), BehaviorTag{5});
    EXPECT_EQ(GameplayEffectBehavior::Named("").Field(), BehaviorTag::NONE);
    EXPECT_EQ(GameplayEffectBehavior::Named("StunHandler").Field(), BehaviorTag::NONE);
    EXPECT_EQ(log.Count("not materialised"), 1);
}

TEST(Records, AnAttributeKeepsOnlyTheBoundThatItMovesTowards) {
    const auto after = [](void (SimpleAttribute::*change)(Fixed), Fixed amount) {
        SimpleAttribute attribute;
        // Starts at 8 with bounds 0 and 10, and each change below is tried on a fresh attribute.
        attribute.Initialize(0, 10, 0, 8);
        (attribute.*change)(amount);
        return attribute.CurrentValue;
    };
    EXPECT_EQ(after(&SimpleAttribute::Add, 5), 10);
    // Add checks only the upper bound, so 8 - 20 stays at -12. Remove checks only the lower one,
    // so 8 + 5 stays at 13.
    EXPECT_EQ(after(&SimpleAttribute::Add, -20), -12);
    EXPECT_EQ(after(&SimpleAttribute::Remove, 20), 0);
    EXPECT_EQ(after(&SimpleAttribute::Remove, -5), 13);
    EXPECT_EQ(after(&SimpleAttribute::Set, -3), 0);

    HealthAttribute health;
    health.Initialize(30, 10);
    EXPECT_EQ(health.Set(HealthTypes::Shield, 10), 10);
    EXPECT_EQ(health.RemoveHealth(HealthTypes::Shield, 4), 6);
    EXPECT_EQ(health.RemoveHealth(HealthTypes::Health, 45), 0);
    EXPECT_EQ(health.AddHealth(HealthTypes::Health, 50), 30);
    EXPECT_EQ(health.Set(HealthTypes::Armor, 40), 30);
    // 30 health, 30 armour and the 6 left of the shield. Each change returns the new value after
    // its bounds are applied.
    EXPECT_EQ(health.GetTotalHealth(), 66);
    // Any shield above zero counts, even a fraction of a point.
    health.Set(HealthTypes::Shield, 0.5_fx);
    EXPECT_TRUE(health.HasShield());
    health.Set(HealthTypes::Shield, 0);
    EXPECT_FALSE(health.HasShield());
}

TEST(Records, ARacerIsSetUpFromItsRecordAndStaysOnTheTrack) {
    SimFrame frame(ToySetup<ToyRules>());
    frame.ScriptDraws({0.5_fx});
    // The player arrives as bytes, the form in which a record is handed to the simulation, and the
    // step turns it into a Bot.
    frame.Step(
        {PlayerTick{.record = RuntimePlayer{.isBot = true, .willpower = 50.9_fx, .durability = 80}.ToByteArray()}});
    Bot& bot = *frame.All<Bot>();
    const QTransform& place = bot.GetTransform(frame);
    EXPECT_TRUE(bot.IsAI && bot.IsTangible && bot.CanMove());
    EXPECT_EQ(bot.HealthAttribute.maxArmor, 80);
    // Willpower 50.9 counts as 50: 2 raised by 50% is exactly 3, while 50.9% would give 3.018.
    EXPECT_EQ(bot.CalculateValueWithWillpower(2), 3);
    EXPECT_EQ(place.TotalPosition.MaxValue, 3000);

    bot.ChangeLane(frame, 1);
    bot.ChangeLane(frame, 1);
    EXPECT_EQ(place.Lane.CurrentValue, 2);
    // The second change finds no lane beyond 2, but still records the lane it started from, so
    // both values are 2.
    EXPECT_EQ(place.PreviousLane.CurrentValue, 2);
    EXPECT_TRUE((ActiveSpeedModifier{.lane = 2, .endPoint = 1, .startPoint = 0.5_fx}.IsInside(frame, bot)));
    EXPECT_FALSE((ActiveSpeedModifier{.lane = 2, .endPoint = 0.5_fx}.IsInside(frame, bot)));
    EXPECT_THROW(frame.GetPlayerInput(6), std::out_of_range);

    bot.IsStunned = true;
    bot.Dead();
    // Dying ends the stun but leaves the racer tangible.
    EXPECT_TRUE(bot.IsDead && !bot.IsStunned && bot.IsTangible);
}

TEST(Databases, ADescriptionShowsSpeedsAsPercentagesAndOnlyTheDecimalsItNeeds) {
    using enum EEffectTypeBehavior;
    // !n stands for the value of effect n and !dn for its duration. Speed changes are shown times
    // 100, while damage stays as it is. 0.1 has no exact Fixed form, so "10%" also relies on
    // rounding. !4 names no effect and is left in the text.
    const CardData card{
        .DefaultDescription = "!0% for !d0s, !1% for !d1s, !2 and !2, !3%, !4",
        .CardEffects = {{.EffectType = SlowDown, .Value = 0.25_fx, .BaseDurationInSeconds = 3},
                        {.EffectType = SpeedUp, .Value = 0.125_fx, .BaseDurationInSeconds = 1.5_fx},
                        {.EffectType = Damage, .Value = 20},
                        {.EffectType = SpeedUp, .Value = 0.1_fx}},
    };
    EXPECT_EQ(card.Description(), "25% for 3s, 12.5% for 1.5s, 20 and 20, 10%, !4");
}

TEST(Databases, AnEffectsLineAndItsEndComeFromItsDefinition) {
    const CardData card{.CardEffects = {{.Description = "slow"}, {}, {.Description = "burn"}}};
    EXPECT_THAT(card.EffectDescriptions(), testing::ElementsAre("slow", "burn"));

    // Only the negative duration means without end. Zero is an ordinary duration.
    EXPECT_TRUE(CardEffectData{.DurationInFrames = -1}.IsIndefinite());
    EXPECT_FALSE(CardEffectData{.DurationInFrames = 0}.IsIndefinite());
}

TEST(Events, AnEventThatNoGameDeliveredHasNeitherGameNorFrame) {
    const EventBotStun event;
    EXPECT_THROW(event.Game(), SimError);
    EXPECT_THROW(event.Frame(), SimError);
}

TEST(Databases, LookupsSkipOrFallBackForWhatIsUnknown) {
    const CardDatabase cards{.CardDatas = {{.Id = "a", .IntId = 0}, {.Id = "b", .IntId = 7}}};
    // Four requests give three results, in the order asked: the blank id and the unknown one
    // together yield a single default card.
    const std::vector expected{cards.CardDatas[1], CardData{}, cards.CardDatas[0]};
    EXPECT_EQ(cards.GetCardDatas(std::vector<QString64>{"b", "", "c", "a"}), expected);
    EXPECT_EQ(cards.GetCardDatas(std::vector{7, -1, 3, 0}), expected);

    const DeckDatabase decks{.DeckDatas = {DeckDatabase::GetDeckWithCardsInfo({3, 17})}};
    const tandor::test::LogCapture log;
    // An unknown name falls back to the one deck there is and logs that. With no decks at all, as
    // below, there is nothing to fall back to and the lookup throws.
    EXPECT_THAT(decks.GetDeckInfo("alpha").CardIds, testing::ElementsAre("3", "17"));
    EXPECT_EQ(log.Count("No deck selected, defaulting to: -1"), 1);

    const TrackDetailDatabase tracks{.TrackDetails = {{.MapId = 4, .Lanes = 3}}};
    EXPECT_TRUE(tracks.HasMapId(4));
    EXPECT_FALSE(tracks.HasMapId(5));
    EXPECT_EQ(tracks.GetTrackDetails(5).Lanes, 0);

    const DeckDatabase none;
    RngState rng = RngState::Seeded(1);
    EXPECT_THROW(none.GetDeckInfo("alpha"), SimError);
    EXPECT_THROW(none.GetRandomDeckInfo(FrameRng(rng)), SimError);
}

TEST(Databases, TheFirstEffectOfAKindIsFoundCardByCardAndTheAccelerationIsSetInPlace) {
    using enum EEffectTypeBehavior;
    const CardDatabase cards{
        .CardDatas = {
            {.Id = "a", .CardEffects = {{.EffectType = Damage, .Value = 1}}},
            {.Id = "b", .CardEffects = {{.EffectType = Shield, .Value = 2}, {.EffectType = Shield, .Value = 3}}},
            {.Id = "c", .CardEffects = {{.EffectType = Shield, .Value = 4}}}}};
    ASSERT_NE(cards.GetFirstCardWithEffect(Shield), nullptr);
    // Cards are searched in order, and then the effects within a card, so 2 wins over 3 and 4.
    EXPECT_EQ(cards.GetFirstCardWithEffect(Shield)->Value, 2);
    EXPECT_EQ(cards.GetFirstCardWithEffect(Burn), nullptr);

    InitialEffectsDatabase initial{.initialEffects = {{.Id = "pulses", .EffectType = PulsesUp, .Value = 1},
                                                      {.Id = "drive", .EffectType = Speed, .Value = 2},
                                                      {.Id = "spare", .EffectType = Speed, .Value = 3}}};
    const CardEffectData set = initial.SetAccelerationEffect(0.5_fx);
    EXPECT_EQ(set.Id, "drive");
    EXPECT_EQ(set.Value, 0.5_fx);
    std::vector<Fixed> values;
    for (const CardEffectData& effect : initial.initialEffects) values.push_back(effect.Value);
    // Only the first Speed effect is changed, in the database itself. "spare" keeps its 3, and an
    // empty database returns a default effect.
    EXPECT_EQ(values, (std::vector<Fixed>{1, 0.5_fx, 3}));
    EXPECT_EQ(InitialEffectsDatabase{}.SetAccelerationEffect(1), CardEffectData{});
}

TEST(Databases, TheSlipstreamTuningHasItsDefaultsToTheLastBit) {
    const SlipstreamDatabase slipstream;
    const std::vector<std::int64_t> raw{
        slipstream.SpeedBoostMultiplier.Raw(),
        slipstream.OpponentFarMultiplier.Raw(),
        slipstream.OtherFarMultiplier.Raw(),
        slipstream.OpponentLosMultiplier.Raw(),
        slipstream.OtherLaneLosMultiplier.Raw(),
        slipstream.OpponentBehindMultiplier.Raw(),
        slipstream.Acceleration.Raw(),
        slipstream.DecelerationMultiplier.Raw(),
        slipstream.FarDistance.Raw(),
        slipstream.LosDistance.Raw(),
        slipstream.BehindDistance.Raw(),
    };
    // Raw values have 16 fractional bits: 65536 is 1 and 3276800 is 50. 6553 is 0.1 rounded down
    // from 6553.6, a difference that a decimal comparison could hide.
    EXPECT_EQ(raw, (std::vector<std::int64_t>{6553, 196608, 131072, 131072, 65536, 65536, 655, 655360, 3276800, 327680,
                                              131072}));
}

}  // namespace
}  // namespace tandor::sim::test
