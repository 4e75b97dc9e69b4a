/*
 * Feeds small JSON texts and changed copies of the shipped ones to the balancing reader and checks
 * the simulation records that come out. Some tests go through RaceAssets, which stores what was
 * read in its Config and Assets; others call JsonReader or JsonHelper directly. Card and Effect
 * supply a valid row, and a test states just the keys that it changes. Missing keys are checked
 * through captured log lines and malformed values through JsonError, together with what a failed
 * load may leave behind.
 */
#include "client/content/balancing/json_reader.h"

#include <variant>

#include <gmock/gmock.h>

#include "client/content/balancing/json_helper.h"
#include "client/content/balancing/race_assets.h"
#include "client/content/balancing/shipped_tracks.h"
#include "tests/simulation/races/scripted_race.h"
#include "tests/support/main/log_capture.h"

namespace tandor {
namespace {

using namespace sim;
using sim::test::ShippedAssets;
using sim::test::ShippedTexts;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Joins several lambdas into one visitor for std::visit. The using line puts their call operators
// into one overload set, so the type held by the variant picks the lambda, and an exact parameter
// type wins over a generic auto one. C++20 deduces the template arguments from the braces, so no
// deduction guide is needed.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

/// The object with some keys replaced, and without those that the changes set to null.
Json Changed(std::string_view object, std::string_view changes) {
    Json result = Json::Parse(object);
    const Json changed = Json::Parse(changes);
    for (const auto& [key, value] : changed.Members()) {
        // Null here means "take the key out", so a row made by this function cannot hold a null
        // that the changes asked for. A test that passes null is a test of a missing key.
        if (value.IsNull()) result.Remove(key);
        // This also adds keys that the object lacks, which is how tests bring in optional ones
        // such as VFXId or ProjectileMaxSpeed.
        if (!value.IsNull()) result.Set(key, value);
    }
    return result;
}

// A card row that loads without changes. Its Id matches the CardId of Effect, and a card without
// effects is an error, so a test that changes the Id must also supply an effect with that CardId.
// IntId is text and PulseCost a number: the reader takes both.
Json Card(std::string_view changes = "{}") {
    return Changed(R"({"Id": "a", "IntId": "7", "PulseCost": 3, "CardType": "Remix", "Faction": "Tek",
        "LogicCardType": "Trap", "TargetingType": "Deploy", "BehaviourType": "DeployAhead", "TrapsCount": "",
        "UsefulnessLosing": 1, "UsefulnessWinning": 2, "offense": 3, "defense": 4, "tactics": 5, "speed": 6,
        "CardEffectIds": 0})",
                   changes);
}

// An effect row for card "a". The record expected in the first test is worked out from these
// values, so a change here has to be carried over to it. The odd case of "tRUE" still reads as
// true, while enumerator names such as the faction are matched with their case.
Json Effect(std::string_view changes = "{}") {
    return Changed(R"({"CardId": "a", "EffectType": "Burn", "ApplicationType": "Instant", "TargetType": "ENEMY",
        "Value": "-0.1", "ShouldRemoveVFX": "tRUE", "DurantionInSeconds": 0.01, "DelayInSeconds": "1"})",
                   changes);
}

TEST(JsonReader, ReadsCardsInOrderAndDelaysEffectsByVisualsAndWindup) {
    RaceAssets race;
    // The draft loses its CardEffectIds key and yields no card and no error, so "a" gets index 0
    // although it stands second. Effects find their card by CardId: the two of "b" keep their file
    // order although the one of "a" lies between them.
    race.CreateCardDatabase(
        Json::Array({Card(R"({"Id": "draft", "CardEffectIds": null})"), Card(),
                     Card(R"({"Id": "b", "TrapsCount": "2", "WindupVFXId": "w", "WindupVFXDurationInSeconds": 0.5})")}),
        Json::Array({Effect(R"({"CardId": "b", "VFXId": "v", "VFXTarget": "SELF", "VFXDelayInSeconds": 0.25})"),
                     Effect(R"({"SFXId": "unread"})"), Effect(R"({"CardId": "b", "Value": 5})")}));

    const auto& cards = race.Cards().CardDatas;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].IntId, 7);
    EXPECT_EQ(cards[0].TrapCount, 0);
    EXPECT_EQ(cards[1].TrapCount, 2);
    // Fixed numbers have 65536 raw units to one. -0.1 is -6553.6 units, cut towards zero to -6553,
    // and 0.01 is 655.36, cut to 655. At 60 frames a second the delay of "1" makes 60 frames, and
    // the duration of 0.01 seconds, 0.6 of a frame, becomes 1.
    EXPECT_THAT(cards[0].CardEffects, ElementsAre(CardEffectData{.EffectType = EEffectTypeBehavior::Burn,
                                                                 .ApplicationType = EEffectApplicationType::Instant,
                                                                 .Value = Fixed::FromRaw(-6553),
                                                                 .TargetType = ETarget::ENEMY,
                                                                 .DelayInFrames = 60,
                                                                 .DurationInFrames = 1,
                                                                 .BaseDurationInSeconds = Fixed::FromRaw(655),
                                                                 .ShouldRemoveVFX = true,
                                                                 .DelayInSeconds = 1}));
    // 60 frames are the effect's own delay of one second, 15 are the 0.25 seconds of its visual
    // and 30 the card's windup of 0.5 seconds. The second effect has no visual and so waits 90
    // frames, not 105: the windup delays both effects, a visual just its own.
    EXPECT_EQ(cards[1].CardEffects.at(0).DelayInFrames, 60u + 15 + 30);
    EXPECT_EQ(cards[1].CardEffects.at(1).DelayInFrames, 60u + 30);
    // Both cards have IntId 7, so the 1 is the place of "b" in the card list and not its number.
    // The inner list has a pair for either effect, in effect order, beginning with the effect's
    // value.
    EXPECT_EQ(race.Config.CardsKeyData.at(1), (CardKeyData{3, {{-0.1_fx, 1}, {5, 1}}}));
}

TEST(JsonReader, AProjectilesLifetimeIsReadInSecondsAndItsSpeedAsItIs) {
    RaceAssets race;
    race.CreateCardDatabase(Json::Array({Card(R"({"LifetimeDurationInSeconds": 2.5, "ProjectileMaxSpeed": 0.75})"),
                                         Card(R"({"Id": "b"})")}),
                            Json::Array({Effect(), Effect(R"({"CardId": "b"})")}));
    const auto& cards = race.Cards().CardDatas;
    ASSERT_EQ(cards.size(), 2u);
    // 2.5 seconds at 60 frames each make 150, while the speed is stored unconverted. Card "b" has
    // neither key and gets zero for both without an error.
    EXPECT_EQ(cards[0].LifetimeDuration, 150);
    EXPECT_EQ(cards[0].ProjectileMaxSpeed, 0.75_fx);
    EXPECT_EQ(cards[1].LifetimeDuration, 0);
    EXPECT_EQ(cards[1].ProjectileMaxSpeed, Fixed(0));
}

TEST(JsonReader, OnlyMinusOneItselfMeansUntilRemoved) {
    // The text decides, not the number: "-1" is kept as the mark for no end, with or without
    // quotes, but "-1.0" is converted like other seconds to -60 frames. 0.1 guards the rounding:
    // as a fixed number it is 6553 units, and 6553 * 60 / 65536 is just under 6, which would be
    // cut to 5.
    const std::pair<const char*, int> cases[] = {{"-1", -1},         {R"("-1")", -1}, {"-1.0", -60},
                                                 {R"("-1.0")", -60}, {"0", 0},        {"0.1", 6}};
    for (const auto& [text, frames] : cases) {
        const Json effects = Json::Array({Effect(R"({"DurantionInSeconds": )" + std::string(text) + "}")});
        EXPECT_EQ(JsonReader::ProcessCardEffects(effects).at("a").at(0).DurationInFrames, frames) << text;
    }
}

TEST(JsonReader, AFormatErrorNamesItsPlaceAndKeepsTheOldCards) {
    // A row holds the changes to the card, the changes to the effect and a part of the message to
    // expect. 256 is one more than a byte holds. With Id "other" the card has no effects, as the
    // effect still belongs to "a". WindupVFXId and VFXId are optional, but once given they make a
    // second key required, and the message names that missing key.
    const std::array<const char*, 3> cases[] = {
        {R"({"IntId": null})", "{}", "Cards[0].IntId"},
        {R"({"PulseCost": 256})", "{}", "Cards[0].PulseCost"},
        {R"({"Faction": "tek"})", "{}", "Cards[0].Faction"},
        {R"({"Faction": 1})", "{}", "Cards[0].Faction"},
        {R"({"Id": "other"})", "{}", "has no effects"},
        {R"({"WindupVFXId": "w"})", "{}", "WindupVFXDurationInSeconds"},
        {"{}", R"({"Value": "0,5"})", "CardEffects[0].Value"},
        {"{}", R"({"VFXId": "v"})", "VFXTarget"},
        {"{}", R"({"CardEffectId": "an-id-that-no-running-effect-can-hold"})", "CardEffectId"},
    };
    // One object goes through all the failing loads, so the comparison at the end covers them
    // together.
    RaceAssets race = ShippedAssets();
    for (const auto& row : cases) {
        EXPECT_THAT([&] { race.CreateCardDatabase(Json::Array({Card(row[0])}), Json::Array({Effect(row[1])})); },
                    ThrowsMessage<JsonError>(HasSubstr(row[2])));
    }
    // The effects are valid one by one; it is their number on a single card that is refused.
    EXPECT_THROW(race.CreateCardDatabase(Json::Array({Card()}), Json::Array(std::vector(256, Effect()))), JsonError);
    // A lone card object is not taken for a list of one.
    EXPECT_THROW(race.CreateCardDatabase(Card(), Json::Array()), JsonError);
    // A load has to finish reading before it replaces the stored cards. If one of the failed loads
    // had stored its card first, the list would no longer equal the shipped one.
    EXPECT_EQ(race.Cards().CardDatas, ShippedAssets().Cards().CardDatas);
}

TEST(JsonReader, DecksAndInitialEffectsReachTheSetUpRecord) {
    RaceAssets race;
    // The deck's id is stored in lower case, "BiG" as "big", so lookups have to use that form. The
    // card ids keep their order and are not checked against the cards: this object has none, and
    // the deck still loads.
    race.CreateDeckDatabase(Json::Parse(R"([{"id": "BiG", "card-ids": ["b", "a"]}])"));
    race.CreateInitialEffectsDatabase(Json::Parse(R"([{"IntId": 9, "EffectType": "PulsesUp", "Value": "0.5"}])"));

    EXPECT_EQ(race.Config.DeckDatabase.DeckDatas.at(0).Id, "big");
    EXPECT_THAT(race.Decks().DeckDatas.at(0).CardIds, ElementsAre("b", "a"));
    // The row gives neither a target nor a duration. An initial effect then applies to SELF and
    // has -1 frames, the value that means until removed.
    EXPECT_THAT(race.Config.InitialEffectsDatabase.initialEffects,
                ElementsAre(CardEffectData{.IntId = 9,
                                           .EffectType = EEffectTypeBehavior::PulsesUp,
                                           .Value = 0.5_fx,
                                           .TargetType = ETarget::SELF,
                                           .DurationInFrames = -1}));
}

TEST(JsonReader, AMissingConstantIsLoggedAsZeroAndSwitchesReachOnlyRaceTracks) {
    // Capturing starts before the shipped assets are fetched, so a line logged by that step would
    // also break the exact list below.
    const tandor::test::LogCapture log;
    RaceAssets race = ShippedAssets();
    // Null takes MAX_SHIELD_VALUE out of the file, which is logged and read as 0 instead of
    // stopping the load. The cooldown is text and in seconds: 2.5 * 60 gives the 150 frames
    // checked below.
    race.UpdateConstants(Changed(ShippedTexts().constants, R"({"MAX_SHIELD_VALUE": null,
        "FACTION_POWER_COOLDOWN_SECONDS": "2.5", "CORE_BOOST_ENABLED": false})"));
    // With an empty source name the log line ends after the key and has no "Source" part.
    EXPECT_EQ(JsonHelper::GetValueInt(Json::Object(), "key", ""), 0);

    EXPECT_THAT(log.Lines(),
                ElementsAre("Missing Json key: MAX_SHIELD_VALUE, Source: Constants", "Missing Json key: key"));
    EXPECT_EQ(race.Constants().MAX_SHIELD_VALUE, 0);
    EXPECT_EQ(race.Constants().FACTION_POWER_COOLDOWN_FRAMES, 150);
    // The switch goes further than the constants: it is also written into the track details, which
    // live in Assets and are reached through a handle in Config. The temple track follows the
    // file's false, while the test track keeps its core boost.
    const auto& tracks = *race.Assets.Find(race.Config.TrackDetailDatabaseHandle);
    EXPECT_FALSE(tracks.GetTrackDetails(TEMPLE_TRACK.Map().Id).CoreBoostEnabled);
    EXPECT_TRUE(tracks.GetTrackDetails(TEST_TRACK.Map().Id).CoreBoostEnabled);
}

TEST(JsonReader, ALooseKeyReadsAsItsKindAndAMissingOneAsNothing) {
    const tandor::test::LogCapture log;
    const Json object = Json::Parse(R"({"name": "Pim", "count": "200", "tooMany": 256})");
    // The name given here is used for nothing but the log lines, where it follows "Source:".
    const JsonHelper::JsonConverter file{object, "Racer"};
    EXPECT_EQ(file.GetString("name"), "Pim");
    EXPECT_EQ(file.GetByte("count"), 200);
    EXPECT_EQ(file.GetString("nickname"), "");
    EXPECT_EQ(file.GetByte("laps"), 0);
    // A key that is there but does not fit is an error and not a zero: 256 is one past the largest
    // byte. It adds no log line, as the list below shows.
    EXPECT_THROW(file.GetByte("tooMany"), JsonError);
    EXPECT_THAT(log.Lines(),
                ElementsAre("Missing Json key: nickname, Source: Racer", "Missing Json key: laps, Source: Racer"));

    // The unchanged row has an empty text for TrapsCount and the second row has no such key. Both
    // count as no traps, so an empty text is no format error here, unlike in the phases of a card
    // priority.
    for (const auto& [changes, traps] :
         {std::pair{"{}", 0}, {R"({"TrapsCount": null})", 0}, {R"({"TrapsCount": "3"})", 3}}) {
        EXPECT_EQ(JsonReader::GetTrapCount(Card(changes)), traps) << changes;
    }
    // 300 has to be refused before it is narrowed, since a plain cast to a byte would turn it into
    // 44.
    EXPECT_THROW(JsonReader::GetTrapCount(Card(R"({"TrapsCount": "300"})")), JsonError);
}

TEST(JsonReader, ABadConstantStopsTheWritingAndNeverLeavesAnEmptyTrack) {
    // Each text is one key with its value, pasted behind two good changes. Null takes the key out:
    // MAX_SHIELD_VALUE may be missing and then counts as 0, but for NUM_LAPS and
    // SLOW_PER_HEALTH_DAMAGE that ends in an error. The others are a zero, a negative, a huge and
    // an unreadable value.
    for (const std::string change :
         {R"("NUM_LAPS": null)", R"("NUM_LAPS": 0)", R"("ARENA_SIZE": -5)", R"("ARENA_SIZE": 2000000000)",
          R"("CORE_BOOST_TIME": "soon")", R"("SLOW_PER_HEALTH_DAMAGE": null)"}) {
        RaceAssets race = ShippedAssets();
        const Json file = Changed(ShippedTexts().constants,
                                  R"({"NUM_PULSE_PIPES": 77, "STUN_STACKING_MULTIPLIER": 9, )" + change + "}");
        EXPECT_THROW(race.UpdateConstants(file), JsonError) << change;
        // Constants are written one after another and are not rolled back. NUM_PULSE_PIPES is
        // written before the bad key is met and keeps the new 77; STUN_STACKING_MULTIPLIER comes
        // later and still has the shipped 0.5, not 9. Moving a read within the reader can
        // therefore break these two lines.
        EXPECT_EQ(race.Constants().NUM_PULSE_PIPES, 77);
        EXPECT_EQ(race.Constants().STUN_STACKING_MULTIPLIER, 0.5_fx);
        // A refused lap count or arena size must not be stored on its way to the error: a 0 or -5
        // in either field would change this product, the length of the whole race.
        EXPECT_EQ(race.Constants().NUM_LAPS * race.Constants().ARENA_SIZE, 3000);
    }
    EXPECT_THROW(RaceAssets().CreateSlipstreamDatabase(Json::Array()), JsonError);

    // The limits themselves are good values.
    for (const auto [laps, size] : {std::pair{1, 1'000'000}, std::pair{1000, 1}}) {
        // In each pair one value is at its upper limit and the other at 1, so two runs try both
        // ends of both ranges.
        RaceAssets race = ShippedAssets();
        race.UpdateConstants(Changed(ShippedTexts().constants, R"({"NUM_LAPS": )" + std::to_string(laps) +
                                                                   R"(, "ARENA_SIZE": )" + std::to_string(size) + "}"));
        EXPECT_EQ(race.Constants().NUM_LAPS, laps);
        EXPECT_EQ(race.Constants().ARENA_SIZE, size);
    }
}

TEST(JsonReader, EveryKeyOfTheShippedFilesReachesItsOwnField) {
    using C = GameConstantsDatabase;
    using S = SlipstreamDatabase;
    using Field =
        std::variant<std::int32_t C::*, std::uint32_t C::*, Fixed C::*, bool C::*, std::vector<RangedValue> C::*>;
    // Pairs each key with the field that it must fill; the variant keeps the field's type, which
    // later decides the JSON value to write and the result to expect. A key added to the shipped
    // constants needs a row here. A row's place also sets its test value, so NUM_LAPS gets 5 and
    // ARENA_SIZE 7, and after a reordering those two must still be values that the reader accepts.
    const std::pair<const char*, Field> constants[] = {
        {"NUM_PULSE_PIPES", &C::NUM_PULSE_PIPES},
        {"MIN_DISTANCE_BETWEEN_PIPES", &C::MIN_DISTANCE_BETWEEN_PIPES},
        {"MAX_DISTANCE_BETWEEN_PIPES", &C::MAX_DISTANCE_BETWEEN_PIPES},
        {"PARALLEL_PIPS_PERCENT", &C::PARALLEL_PIPS_PERCENT},
        {"NUM_LAPS", &C::NUM_LAPS},
        {"PULSE_PICKUP_VALUE", &C::PULSE_PICKUP_VALUE},
        {"ARENA_SIZE", &C::ARENA_SIZE},
        {"DEAL_CARDS_COUNT", &C::DEAL_CARDS_COUNT},
        {"COLLISION_EFFECT_OFFSET", &C::COLLISION_EFFECT_OFFSET},
        {"MAX_SHIELD_VALUE", &C::MAX_SHIELD_VALUE},
        {"MAX_DEBUFFSHIELD_VALUE", &C::MAX_DEBUFFSHIELD_VALUE},
        {"MAX_BURNBLOCK_VALUE", &C::MAX_BURNBLOCK_VALUE},
        {"BOT_AVOIDANCE_RATE_IN_SECONDS", &C::BOT_AVOIDANCE_RATE_IN_FRAMES},
        {"BOT_CARD_USAGE_RATE_IN_SECONDS", &C::BOT_CARD_USE_RATE_IN_FRAMES},
        {"AI_WIN_RATE_ENABLED", &C::AI_WIN_RATE_ENABLED},
        {"AI_WIN_RATE_PERCENT_PER_WIN", &C::AI_WIN_RATE_PERCENT_PER_WIN},
        {"AI_WIN_RATE_PULSE_GEN_MULTIPLIER", &C::AI_WIN_RATE_PULSE_GEN_MULTIPLIER},
        {"AI_WIN_RATE_SHIELD_MULTIPLIER", &C::AI_WIN_RATE_SHIELD_MULTIPLIER},
        {"AI_WIN_RATE_HEALTH_MULTIPLIER", &C::AI_WIN_RATE_HEALTH_MULTIPLIER},
        {"START_RACE_PULSE_PIPS", &C::START_RACE_PULSE_PIPS},
        {"PULSE_PIPS_RESET_TIME_IN_SECONDS", &C::PULSE_PIPS_RESET_TIME_IN_SECONDS},
        {"USEFULNESS_LOWEST_CHANCE", &C::USEFULNESS_LOWEST_CHANCE},
        {"USEFULNESS_HIGHEST_CHANCE", &C::USEFULNESS_HIGHEST_CHANCE},
        {"USEFULNESS_HIGHEST_VALUE", &C::USEFULNESS_HIGHEST_VALUE},
        {"RACE_INACTIVITY_TIMEOUT_MINUTES", &C::RACE_INACTIVITY_TIMEOUT_MINUTES},
        {"RACE_INACTIVITY_WARNING_TRIGGER_MINUTES", &C::RACE_INACTIVITY_WARNING_TRIGGER_MINUTES},
        {"TIME_BETWEEN_LEADER_AND_OBSTACLE_SPAWN", &C::TIME_BETWEEN_LEADER_AND_OBSTACLE_SPAWN},
        {"CORE_BOOST_SPEED", &C::CORE_BOOST_SPEED},
        {"CORE_BOOST_HEALTH_COST", &C::CORE_BOOST_HEALTH_COST},
        {"CORE_BOOST_MIN_HEALTH_TO_ACTIVATE", &C::CORE_BOOST_MIN_HEALTH_TO_ACTIVATE},
        {"CORE_BOOST_TIME", &C::CORE_BOOST_TIME},
        {"CORE_BOOST_COOLDOWN", &C::CORE_BOOST_COOLDOWN},
        {"CORE_BOOST_STYLER_SPEED", &C::CORE_BOOST_STYLER_SPEED},
        {"CORE_BOOST_STYLER_HEALTH_COST", &C::CORE_BOOST_STYLER_HEALTH_COST},
        {"CORE_BOOST_STYLER_TIME", &C::CORE_BOOST_STYLER_TIME},
        {"CORE_BOOST_STYLER_COOLDOWN", &C::CORE_BOOST_STYLER_COOLDOWN},
        {"COLLISION_MOVEMENT_DAMAGE", &C::COLLISION_MOVEMENT_DAMAGE},
        {"SLIPSTREAM_ENABLED", &C::SLIPSTREAM_ENABLED},
        {"CORE_BOOST_ENABLED", &C::CORE_BOOST_ENABLED},
        {"OBSTACLES_ENABLED", &C::OBSTACLES_ENABLED},
        {"COLLISION_ENABLED", &C::COLLISION_ENABLED},
        {"MAX_CUSTOM_DECKS", &C::MAX_CUSTOM_DECKS},
        {"CARDS_PER_CUSTOM_DECKS", &C::CARDS_PER_CUSTOM_DECKS},
        {"CHANGE_LANE_DELAY_IN_FRAMES", &C::CHANGE_LANE_DELAY_IN_FRAMES},
        {"SLOW_PER_HEALTH_DAMAGE", &C::SLOW_PER_HEALTH_DAMAGE},
        {"FACTION_POWER_BOFF_PASSIVE_HITS", &C::FACTION_POWER_BOFF_PASSIVE_HITS},
        {"FACTION_POWER_BOFF_PASSIVE_MIN_DAMAGE", &C::FACTION_POWER_BOFF_PASSIVE_MIN_DAMAGE},
        {"FACTION_POWER_BOFF_PASSIVE_STUN_TIME_SECONDS", &C::FACTION_POWER_BOFF_PASSIVE_STUN_TIME_FRAMES},
        {"FACTION_POWER_BOFF_PASSIVE_HITS_DURATION_SECONDS", &C::FACTION_POWER_BOFF_PASSIVE_HITS_DURATION_FRAMES},
        {"FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP", &C::FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP},
        {"FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP_TIME_SECONDS",
         &C::FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP_DURATION_FRAMES},
        {"FACTION_POWER_TEK_PASSIVE_MIN_DAMAGE", &C::FACTION_POWER_TEK_PASSIVE_MIN_DAMAGE},
        {"FACTION_POWER_TEK_ACTIVE_RETURNED_ARMOR_PERCENT", &C::FACTION_POWER_TEK_ACTIVE_RETURNED_ARMOR_PERCENT},
        {"FACTION_POWER_COOLDOWN_SECONDS", &C::FACTION_POWER_COOLDOWN_FRAMES},
        {"STUN_STACKING_MULTIPLIER", &C::STUN_STACKING_MULTIPLIER},
        {"DURABILITY_COLLISION_RANGES", &C::DURABILITY_COLLISION_RANGES},
        {"DURABILITY_COLLISION_SLOW_DURATION_SECONDS", &C::DURABILITY_COLLISION_SLOW_DURATION_FRAMES},
    };
    // These fields are all of type Fixed, so a plain member pointer does without the variant and
    // the visitor.
    const std::pair<const char*, Fixed S::*> slipstream[] = {
        {"ACCELERATION", &S::Acceleration},
        {"DECELERATION_MULTIPLIER", &S::DecelerationMultiplier},
        {"BEHIND_DISTANCE", &S::BehindDistance},
        {"FAR_DISTANCE", &S::FarDistance},
        {"LOS_DISTANCE", &S::LosDistance},
        {"OPPONENT_LANE_BEHIND_MULTIPLIER", &S::OpponentBehindMultiplier},
        {"OPPONENT_LANE_FAR_MULTIPLIER", &S::OpponentFarMultiplier},
        {"OPPONENT_LANE_LOS_MULTIPLIER", &S::OpponentLosMultiplier},
        {"OTHER_LANE_FAR_MULTIPLIER", &S::OtherFarMultiplier},
        {"OTHER_LANE_LOS_MULTIPLIER", &S::OtherLaneLosMultiplier},
        {"SPEED_BOOST_MULTIPLIER", &S::SpeedBoostMultiplier},
    };

    // Every key gets a value of its own, so that two keys that trade fields show.
    const auto valueOf = [](std::size_t row) { return static_cast<int>(row) + 1; };
    // Equal counts, and a row found for each key of the file, together mean that the table has no
    // row that is unknown to the file and none twice.
    const auto expectEveryKeyListed = [](const Json& file, const auto& table) {
        EXPECT_EQ(file.Members().size(), std::size(table));
        for (const auto& [key, value] : file.Members())
            EXPECT_NE(std::ranges::find(table, key, [](const auto& row) { return std::string_view(row.first); }),
                      std::end(table))
                << key;
    };

    Json file = Json::Parse(ShippedTexts().constants);
    expectEveryKeyListed(file, constants);
    for (std::size_t row = 0; row < std::size(constants); ++row) {
        const int value = valueOf(row);
        // The member pointer is not used to reach a field here; its type alone picks the kind of
        // JSON value. Switches are all set to false, since two of them could not differ from a
        // third anyway.
        std::visit(
            Overloaded{[&](std::vector<RangedValue> C::*) {
                           // Three different numbers, so that a swapped min, max or value shows.
                           // The max lies below the min, which the reader takes as it is.
                           file.Set(
                               constants[row].first,
                               Json::Array({Json::Object({{"min", value}, {"max", -value}, {"value", 2 * value}})}));
                       },
                       [&](bool C::*) { file.Set(constants[row].first, false); },
                       [&](auto) { file.Set(constants[row].first, value); }},
            constants[row].second);
    }
    GameConstantsDatabase read;
    // The record starts with its defaults and the file has a new value for every key listed, so
    // what is checked below was written by this one call.
    JsonReader::UpdateConstants(file, read);
    for (std::size_t row = 0; row < std::size(constants); ++row) {
        const auto& [key, field] = constants[row];
        SCOPED_TRACE(key);
        const int value = valueOf(row);
        std::visit(
            Overloaded{[&](std::int32_t C::* whole) {
                           // A key in seconds that fills a field in frames is converted.
                           const bool inFrames =
                               std::string_view(key).ends_with("SECONDS") && !Contains(key, "RESET_TIME");
                           // FACTION_POWER_COOLDOWN_SECONDS stands in row 54 and has to read as 54
                           // * 60 = 3240 frames. PULSE_PIPS_RESET_TIME_IN_SECONDS is the exception
                           // by name: its field holds seconds as well, so its 21 stays 21.
                           EXPECT_EQ(read.*whole, inFrames ? JsonReader::SecondsToFrames(value) : value);
                       },
                       [&](std::uint32_t C::* frames) { EXPECT_EQ(read.*frames, static_cast<std::uint32_t>(value)); },
                       [&](Fixed C::* number) { EXPECT_EQ(read.*number, Fixed(value)); },
                       [&](bool C::* on) { EXPECT_FALSE(read.*on); },
                       [&](std::vector<RangedValue> C::* ranges) {
                           // The ranges stand in row 56, so the one entry must read as 56, -56 and
                           // 112.
                           EXPECT_THAT(read.*ranges, ElementsAre(RangedValue{value, -value, 2 * value}));
                       }},
            field);
    }
    // The switches cannot all differ at once: each is turned on alone.
    for (const auto& [key, field] : constants) {
        if (!std::holds_alternative<bool C::*>(field)) continue;
        // The loop above left every switch off in file, so this copy has exactly one turned on.
        // The record is new in each round too, and no switch can stay on from the round before.
        Json one = file;
        one.Set(key, true);
        GameConstantsDatabase switched;
        JsonReader::UpdateConstants(one, switched);
        for (const auto& [otherKey, other] : constants) {
            // get_if gives null for fields that are no switch. Otherwise it points at the member
            // pointer inside the variant, so the expression first follows that pointer and then
            // reads the field. A switch wired to the wrong field shows twice: its own stays off
            // and another goes on.
            if (const auto* on = std::get_if<bool C::*>(&other))
                EXPECT_EQ(switched.**on, std::string_view(otherKey) == key) << key << " turns on " << otherKey;
        }
    }

    Json slip = Json::Parse(ShippedTexts().slipstream);
    expectEveryKeyListed(slip, slipstream);
    // ACCELERATION gets 1 and so on down to SPEED_BOOST_MULTIPLIER with 11.
    for (std::size_t row = 0; row < std::size(slipstream); ++row) slip.Set(slipstream[row].first, valueOf(row));
    SlipstreamDatabase slipRead;
    JsonReader::UpdateSlipStreamDatabase(slip, slipRead);
    for (std::size_t row = 0; row < std::size(slipstream); ++row)
        EXPECT_EQ(slipRead.*slipstream[row].second, Fixed(valueOf(row))) << slipstream[row].first;

    // Created this late so that it holds nothing but what the next read logs. A missing slipstream
    // key is logged and does not throw.
    const tandor::test::LogCapture log;
    slip.Remove("FAR_DISTANCE");
    JsonReader::UpdateSlipStreamDatabase(slip, slipRead);
    EXPECT_THAT(log.Lines(), ElementsAre("Missing Json key: FAR_DISTANCE, Source: Slipstream"));
}

TEST(JsonReader, PrioritiesClampToTheirLastPhaseAndFailAsAWhole) {
    // The phases come in both forms that the reader takes, a list as text, with or without spaces,
    // and a single number.
    const auto row = [](std::string_view changes) {
        return Changed(R"({"AICardType": "Trap", "BaseValue": 100, "PulseValueModifier": 2,
                           "Phase1": "5,10, 15", "Phase2": 0, "Phase3": "5,9"})",
                       changes);
    };
    const AICardPriority trap = JsonReader::GetCardPriorities(Json::Array({row("{}")})).at(ELogicCardTypes::Trap);
    // The arguments are the phase counted from 0, the place in its list, the pulses and a number
    // that changes none of these sums. Place 7 is past the end of "5,10, 15" and takes the last
    // value, 15; 3 pulses at a modifier of 2 add 6, which makes 121.
    EXPECT_EQ(trap.CalculatePriority(0, 7, 3, 50), 100 + 6 + 15);
    // Phase 2 is the key Phase3, whose second value is 9; no pulses add nothing.
    EXPECT_EQ(trap.CalculatePriority(2, 1, 0, 50), 109);
    // Without a place the first value of the phase counts. Phase 5 does not exist and falls back
    // to the last one, Phase3, which begins with 5.
    EXPECT_EQ(trap.CalculatePriority(5, 0, 50), 105);
    EXPECT_EQ(trap.CalculatePriority(0, 3, 50), 100 + 6 + 5);

    // An empty phase, an empty item between two commas and a missing base value each refuse the
    // whole list, so no half-read priority comes back.
    for (const char* change : {R"({"Phase2": ""})", R"({"Phase1": "1,,2"})", R"({"BaseValue": null})"}) {
        EXPECT_THROW(JsonReader::GetCardPriorities(Json::Array({row(change)})), JsonError) << change;
    }
    // A second row for the same card type is an error and does not replace the first.
    EXPECT_THROW(JsonReader::GetCardPriorities(Json::Array({row("{}"), row("{}")})), JsonError);
}

TEST(JsonReader, SpeedsAreShownAgainstTheDefaultScoreClampedToItsTable) {
    // Attribute types may be given by name or by number, the rows stay in file order, and an
    // unknown key is passed over. The default score is left out and falls back to 10.
    const Json file = Json::Parse(R"({"unknown": 1, "ScoresToStatsList": [
        {"AttributeType": "Durability", "stats": [9]}, {"AttributeType": 0, "stats": [0.25, 0.5]}]})");
    const DrivonAttributes attributes = JsonReader::GetDrivonAttributes(file);
    EXPECT_EQ(attributes.DefaultMaxSpeedScore, 10);
    // Score 10 is past the two stats of the second row, so the last one, 0.5, is the measure.
    // 0.501 is 100.2 percent of it, and that is rounded up to 101.
    EXPECT_EQ(JsonReader::SpeedToKilometersPerHour(0.501_fx, attributes), 101);
    // A score below the table takes its first stat, just as one above takes the last.
    EXPECT_EQ(attributes.ScoresToStatsList[1].StatOf(-3), 0.25f);
    // A record that no file has filled still has a speed to measure against.
    EXPECT_EQ(DrivonAttributes().GetDefaultMaxSpeed(), 0.0455f);
    EXPECT_THROW(JsonReader::GetDrivonAttributes(Json::Array()), JsonError);
}

}  // namespace
}  // namespace tandor
