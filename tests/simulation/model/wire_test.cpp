/*
 * Fixes the exact bytes of commands, player records, race configs and tick inputs, and checks that
 * malformed input is refused. Expected bytes are literals or come from Bits, which packs them
 * without the stream being tested, so writer and reader cannot agree on a shared mistake. Most
 * formats are checked both ways: written, compared, then read back. The last RuntimeConfig test
 * starts whole races, since card numbers are only checked against the cards there.
 */
#include <gmock/gmock.h>

#include "tests/support/toy_race.h"

namespace tandor::sim::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Appends numbers of the given widths one bit at a time, independently of the stream under test.
Bytes Bits(std::initializer_list<std::pair<std::uint64_t, int>> values) {
    // Bits go in lowest first, and fields are not aligned to bytes. {1, 1}, {1, 1}, {2, 16} sets
    // positions 0, 1 and 3, so the first byte is 11.
    Bytes bytes;
    int position = 0;
    for (const auto& [value, width] : values) {
        for (int bit = 0; bit < width; ++bit, ++position) {
            // Adds a zero byte whenever the position enters a new one and otherwise changes
            // nothing, so back() is the byte being filled and unused bits at the end stay zero.
            bytes.resize(position / 8 + 1);
            bytes.back() |= (value >> bit & 1) << (position % 8);
        }
    }
    return bytes;
}

Bytes BytesOf(const SimCommand& command) {
    // Kept in a variable because the span points into it while the bytes are copied out.
    const CommandBytes encoded = EncodeCommand(command);
    return {encoded.Span().begin(), encoded.Span().end()};
}

TEST(Commands, MatchTheirBytesAndAreDroppedWhenCutShort) {
    // A kind byte comes first, then the fields. Text opens with a null bit and, if not null, a
    // 16-bit length, which shifts what follows by one bit. With null text the number 3 begins at
    // bit 1, so the byte is 1 + 2 + 4 = 0x07. With empty text it begins at bit 17, giving 0x06 in
    // the third byte.
    const std::pair<SimCommand, Bytes> cases[] = {
        {PlayCardCommand{0x01020304, FIRST}, {2, 4, 3, 2, 1, 1, 0, 0, 0}},
        {PlayCardCommand{-1, {}}, {2, 255, 255, 255, 255, 0, 0, 0, 0}},
        {PlayFactionPowerCommand{41}, {3, 41, 0, 0, 0}},
        {PlayGameplayInputCommand{100000004}, {4, 0x04, 0xE1, 0xF5, 0x05}},
        {HardModeCommand{true}, {5, 1}},
        {EndedCurrentCinematicCommand{3, true}, {6, 3, 1}},
        {DebugHelperCommand{std::nullopt, 3}, {7, 0x07, 0, 0, 0, 0}},
        {DebugHelperCommand{"", 3}, {7, 0, 0, 0x06, 0, 0, 0, 0}},
        {DebugHelperCommand{"A", 1}, {7, 0x02, 0, 0x82, 0x02, 0, 0, 0, 0}},
        {AddTestCardCommand{5, 2}, {8, 5, 0, 0, 0, 2, 0, 0, 0}},
        {ActivateCoreBoosterCommand{}, {9}},
    };
    for (const auto& [command, bytes] : cases) {
        EXPECT_EQ(BytesOf(command), bytes);
        EXPECT_EQ(BytesOf(DecodeCommand(bytes).value()), bytes);
        // One missing byte is enough to reject a command. For the last case this leaves no bytes
        // at all.
        EXPECT_FALSE(DecodeCommand(ByteSpan(bytes).first(bytes.size() - 1)));
    }
}

TEST(Commands, UnknownKindsAreDroppedAndAnImpossibleTargetIsNobody) {
    // Kinds 2 to 9 are in use, so these include the neighbours on both sides.
    for (const std::uint8_t kind : {0, 1, 10, 255}) EXPECT_FALSE(DecodeCommand(Bytes{kind, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A target out of range, or negative once read as a signed number, does not cost the player
    // the command: it still decodes, with no valid target.
    for (const std::uint64_t target : {7u, 0x80000000u}) {
        const auto command = DecodeCommand(Bits({{2, 8}, {100, 32}, {target, 32}}));
        EXPECT_FALSE(std::get<PlayCardCommand>(command.value()).TargetPlayerRef.IsValid());
    }
}

TEST(RuntimePlayer, MatchesItsBytesAndKeepsNullApartFromEmpty) {
    const RuntimePlayer player{true, {{3, 17}}, "id", 1, 0.5_fx, 2, 3, 100, EFactionTypes::Boff};
    // The two optional fields mark absence in opposite ways. The card list's bit is 1 when a list
    // is there, while the text's bit is 1 when it is null.
    EXPECT_EQ(player.ToByteArray(), Bits({{1, 1},
                                          {1, 1},
                                          {2, 16},
                                          {3, 32},
                                          {17, 32},
                                          {0, 1},
                                          {2, 16},
                                          {'i', 8},
                                          {'d', 8},
                                          {1, 32},
                                          {0x8000, 64},
                                          {0x20000, 64},
                                          {0x30000, 64},
                                          {0x640000, 64},
                                          {3, 32}}));

    const RuntimePlayer null;
    const RuntimePlayer empty{.selectedDeckCardIDs = std::vector<int>(), .playfabId = ""};
    // Bit 0 is isBot, bit 1 the list and bit 2 the null text. The empty record sets bit 1 instead,
    // then writes a length of 0.
    EXPECT_EQ(null.ToByteArray().front(), 0b100);
    EXPECT_EQ(empty.ToByteArray().front(), 0b010);
    for (const RuntimePlayer& each : {player, null, empty})
        EXPECT_EQ(RuntimePlayer::FromByteArray(each.ToByteArray()), each);
    // The writer lets the unknown faction through, and the reader is what refuses it.
    EXPECT_THROW(RuntimePlayer::FromByteArray(RuntimePlayer{.FactionType = EFactionTypes{4}}.ToByteArray()),
                 CorruptData);
}

RuntimeConfig FullConfig() {
    // The numbers differ from field to field so that two swapped fields change the bytes.
    RuntimeConfig config{9, {10}, {11}, {21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}};
    config.InitialEffectsDatabase.initialEffects = {{"p", 77, "", EEffectTypeBehavior::PulsesUp,
                                                     EEffectApplicationType::Instant, 1, ETarget::SELF, 4, -1, 2, "v",
                                                     "s", ETarget::ENEMY, 6, true, 7, 8}};
    config.CardsKeyData = {{3, {{0.25_fx, 30}}}, {5, {}}};
    return config;
}

TEST(RuntimeConfig, MatchesItsBytes) {
    // 4 bytes of seed, two 8-byte ids, two 4-byte counts and eight 8-byte ids make 92.
    EXPECT_EQ(RuntimeConfig().ToByteArray(), Bytes(92, 0));

    // clang-format off
    const Bytes bytes = Bits({
        {9, 32}, {10, 64}, {11, 64},
        {1, 32}, {0, 1}, {1, 16}, {'p', 8}, {0, 1}, {0, 16}, {9, 32}, {2, 32}, {0x10000, 64}, {1, 32}, {4, 32},
        {0xFFFFFFFF, 32}, {0x20000, 64}, {0, 1}, {1, 16}, {'v', 8}, {0, 1}, {1, 16}, {'s', 8}, {2, 32}, {6, 32}, {1, 1},
        {2, 32}, {3, 8}, {1, 8}, {0x4000, 64}, {30, 32}, {5, 8}, {0, 8},
        {21, 64}, {22, 64}, {23, 64}, {24, 64}, {25, 64}, {26, 64}, {27, 64}, {28, 64}});
    // clang-format on
    EXPECT_EQ(FullConfig().ToByteArray(), bytes);

    const RuntimeConfig read = RuntimeConfig::FromByteArray(bytes);
    EXPECT_EQ(read.ToByteArray(), bytes);
    // The effect was written with IntId 77, but that number is not sent, so it reads back as its
    // default.
    EXPECT_EQ(read.InitialEffectsDatabase.initialEffects.at(0).IntId, 0);
    EXPECT_EQ(read.Dump(), "\nSeed: 9\nMap.Guid: 10\nSimulationConfig.Guid: 11 \n");
}

TEST(RuntimeConfig, RefusesWhatAPeerCouldAbuse) {
    const auto withEffect = [](CardEffectData effect) {
        RuntimeConfig config;
        config.InitialEffectsDatabase.initialEffects = {std::move(effect)};
        return config.ToByteArray();
    };
    Bytes cutShort = FullConfig().ToByteArray();
    // Drops the final byte, which lies inside the last id.
    cutShort.pop_back();

    // The middle cases claim a count of -1 or of 2147483647 entries with only 64 more bits behind
    // it, once for each of the two lists. Such a count must be refused before it is used to
    // allocate or loop.
    const std::pair<Bytes, const char*> cases[] = {
        {cutShort, "end too early"},
        {Bits({{0, 32}, {0, 64}, {0, 64}, {0xFFFFFFFF, 32}}), "negative"},
        {Bits({{0, 32}, {0, 64}, {0, 64}, {0x7FFFFFFF, 32}, {0, 64}}), "exceeds"},
        {Bits({{0, 32}, {0, 64}, {0, 64}, {0, 32}, {0x7FFFFFFF, 32}, {0, 64}}), "exceeds"},
        {withEffect({.TargetType = ETarget{3}}), "unknown value"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { RuntimeConfig::FromByteArray(bytes); },
                    testing::ThrowsMessage<CorruptData>(HasSubstr(reason)));
    }
    EXPECT_THROW(RuntimeConfig::FromByteArray(withEffect({.Id = std::string(32, 'x')})), CorruptData);
}

RaceSetup SetupWith(CardEffectData effect, std::vector<CardKeyData> keys) {
    RaceSetup setup = ToySetup();
    // Replaces the toy cards with a single one, so a valid key list has exactly one entry holding
    // one number pair per effect.
    setup.Assets.Find(setup.Config.CardDatabaseHandle)->CardDatas = {
        {.PulseCost = 1, .CardEffects = {std::move(effect)}}};
    setup.Config.CardsKeyData = std::move(keys);
    return setup;
}

TEST(RuntimeConfig, ARaceTakesTheCreatorsCardNumbersOrRefusesToStart) {
    const CardKeyData key{4, {{9, 30}}};
    const SimFrame frame(SetupWith({.Id = "hit", .Value = 1}, {key}));
    std::vector<CardKeyData> applied;
    // Used here to read the numbers back: `applied` starts empty and is filled from the race's
    // cards, which now hold the key's 4, 9 and 30 and not their own values.
    RuntimeConfig::OverrideCardsDataFromServer(frame.Cards(), applied);
    EXPECT_THAT(applied, ElementsAre(key));

    // The refusals in turn: no key for the card, two keys for one card, a key without numbers for
    // the card's effect, an effect id that is too long, and an unknown effect type.
    EXPECT_THROW(SimFrame(SetupWith({}, {})), SimError);
    EXPECT_THROW(SimFrame(SetupWith({}, {key, key})), SimError);
    EXPECT_THROW(SimFrame(SetupWith({}, {{4, {}}})), SimError);
    EXPECT_THROW(SimFrame(SetupWith({.Id = std::string(32, 'x')}, {key})), SimError);
    EXPECT_THROW(SimFrame(SetupWith({.EffectType = EEffectTypeBehavior{32}}, {key})), SimError);

    RaceSetup unknownMap = ToySetup();
    // The id belongs to an asset that exists but is a card database, not a map.
    unknownMap.Config.Map.Id = unknownMap.Config.CardDatabaseHandle.Id;
    EXPECT_THROW(SimFrame(std::move(unknownMap)), SimError);
}

TEST(TickInput, ReadsBackAndAQuietTickTakesThreeBytes) {
    // The player is in the low 32 bits and the buttons are above them.
    EXPECT_EQ((Input{.PlayerRef = SECOND, .Brake = true, .Right = true}.Pack()), 0x5'0000'0002u);
    using enum InputButtons;
    EXPECT_TRUE(IsFlagSet(SetFlag(Right, Brake), Brake));
    // All the flags asked for must be set, so Right alone does not satisfy Right with Left.
    EXPECT_FALSE(IsFlagSet(Right, SetFlag(Right, Left)));
    EXPECT_EQ(ClearFlag(SetFlag(Right, Brake), Right), Brake);

    TickInput previous;
    for (int number = 1; number < 30; ++number) {
        TickInput tick = ToyTick(number);
        SimBitStream writing;
        SerializeTick(writing, tick, previous);

        // Starts with the contents of another tick, so that a field the reader failed to set would
        // show up as a difference.
        TickInput read = ToyTick(1);
        SimBitStream reading(writing.Written());
        // A tick is coded against the one before it, so the reader must hold the same previous
        // tick as the writer had.
        SerializeTick(reading, read, previous);
        EXPECT_EQ(read, tick);
        if (number == 4) EXPECT_EQ(writing.Written().size(), 3u);
        previous = tick;
    }
}

}  // namespace
}  // namespace tandor::sim::test
