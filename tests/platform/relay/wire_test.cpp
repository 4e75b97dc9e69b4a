/*
 * Checks that messages survive `Encode` and `Decode`, that common ones stay small and that
 * malformed bytes end in a `WireError`. `Samples` feeds both the round trip and the damage test,
 * so a message type added there is covered by both. Some checks pick samples by position, which
 * ties them to the order of that list.
 */
#include "platform/relay/wire.h"

#include <gmock/gmock.h>

namespace tandor::relay::wire {
namespace {

using testing::HasSubstr;

// Slot 0 has a record but no command, slot 1 a command but no record, and the other slots stay at
// their defaults. One tick thus covers optional parts both present and missing.
sim::TickInput BusyTick() {
    sim::TickInput tick;
    tick[0] = {.present = true, .input = 0x1234, .record = {1, 2, 3}};
    const std::array command = {std::uint8_t{7}, std::uint8_t{8}};
    tick[1] = {.present = true, .input = 5, .command = sim::CommandBytes(command)};
    return tick;
}

/// One of every message, with every kind of field filled.
std::vector<Message> Samples() {
    // One value of each kind: a bool, a negative integer and a string. The explicit `std::int64_t`
    // selects the integer type that the round trip later compares against.
    const Properties properties = {{"HIDE-ROOM", false}, {"MAP-GUID", std::int64_t{-42}}, {"name", "Tandor"}};
    const RoomOptions options{.isVisible = false,
                              .maxPlayers = 6,
                              .plugin = "referee",
                              .properties = properties,
                              .playerTtlMs = 30000,
                              .emptyRoomTtlMs = -1};
    const Player player{.actorNumber = 3, .userId = "user", .nickname = "nick", .isInactive = true};
    // Positions matter: the round trip test reads 7 as `Inputs`, 13 as `Entered` and 23 as
    // `FinalTicks`. An entry inserted ahead of these shifts them, and `std::get` then throws on
    // the wrong type.
    return {
        GetRegions{"app", "1.0"},
        Authenticate{"app", "1.0", "user", "nick", "tnd_session=abc"},
        EnterRoom{
            .mode = EnterMode::JoinRandom, .name = "room", .options = options, .expected = properties, .rejoin = true},
        LeaveRoom{.becomeInactive = true},
        SetRoom{.isVisible = false, .changed = properties},
        Ping{.stamp = 0xdeadbeef},
        StartGame{.racer = false, .config = {1, 2, 3}},
        Inputs{.firstTick = 100, .bits = {0, 0, 7, 7, 1ull << 63, 0}},
        Command{.tick = 9, .bytes = BusyTick()[1].command},
        Record{.tick = 9, .bytes = {4, 5}},
        Checksum{.tick = 60, .value = ~0ull},
        Regions{{{"eu", "127.0.0.1", 5056}, {"us", "127.0.0.1", 5057}}},
        Welcome{"user"},
        Entered{.created = true,
                .localActorNumber = 3,
                .room = {"room", 6, true, false, properties, {player, Player{.actorNumber = 4}}, 3}},
        EnterFailed{EnterMode::Join, error_code::GAME_DOES_NOT_EXIST, "Game does not exist"},
        Left{},
        PlayerJoined{player},
        PlayerLeft{.actorNumber = 3, .isInactive = true},
        MasterChanged{4},
        RoomChanged{.isVisible = true, .changed = properties},
        Pong{.stamp = 1},
        Event{.code = 112, .senderActorNumber = 0},
        GameStarted{.slot = sim::PlayerSlot::FromIndex(1), .serverTick = 77, .config = {9}},
        FinalTicks{.serverTick = 12, .firstTick = 11, .ticks = {BusyTick(), BusyTick(), sim::TickInput{}}},
        Closing{DisconnectCause::DisconnectByOperationLimit},
    };
}

TEST(WireTest, EveryMessageReadsBackAsItWasWritten) {
    const std::vector<Message> samples = Samples();
    // A message type added to the variant without a sample fails here, and the fixed positions
    // used below are known to exist.
    ASSERT_EQ(samples.size(), std::variant_size_v<Message>);
    for (const Message& sample : samples) {
        const Bytes bytes = Encode(sample);
        const Message read = Decode(bytes);
        EXPECT_EQ(read.index(), sample.index());
        // Comparing bytes works for all types alike, but a field that both directions skip would
        // still match. The checks after the loop therefore compare decoded fields with their
        // original values.
        EXPECT_EQ(Encode(read), bytes) << "message type " << sample.index();
    }
    const auto entered = std::get<Entered>(Decode(Encode(samples[13])));
    EXPECT_EQ(entered.room.properties.at("MAP-GUID"), PropertyValue(std::int64_t{-42}));
    EXPECT_EQ(entered.room.players[0], (Player{3, "user", "nick", true}));
    const auto inputs = std::get<Inputs>(Decode(Encode(samples[7])));
    // Covers repeated values, a change back to zero and the highest bit of a 64-bit input.
    EXPECT_EQ(inputs.bits, (std::vector<sim::InputBits>{0, 0, 7, 7, 1ull << 63, 0}));
    EXPECT_EQ(std::get<FinalTicks>(Decode(Encode(samples[23]))).ticks[1], BusyTick());
}

TEST(WireTest, ATickOfTwoRacersWhoChangeNothingTakesAFewBytes) {
    sim::TickInput idle;
    idle[0].present = idle[1].present = true;
    EXPECT_LE(Encode(FinalTicks{.serverTick = 100, .firstTick = 99, .ticks = {idle, idle}}).size(), 36u);
    // Thirty-two inputs of 64 bits would take 256 bytes if written out in full. The limit of 20 is
    // below even one byte per input, so repeats have to share their encoding.
    EXPECT_LE(Encode(Inputs{.firstTick = 100, .bits = std::vector<sim::InputBits>(32, 3)}).size(), 20u);
}

TEST(WireTest, RejectsWhatIsCutShortPaddedUnknownOrOutOfBounds) {
    for (const Message& sample : Samples()) {
        const Bytes bytes = Encode(sample);
        // Tries each shorter length, from empty to one byte missing. A cut message may throw
        // `WireError` or decode as the same type; another type or another exception fails the
        // test.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            // A shorter message may still be whole when the end held only zero bits of optional parts.
            try {
                const Message read = Decode(ByteSpan(bytes).first(size));
                EXPECT_EQ(read.index(), sample.index());
            } catch (const WireError&) {
            }
        }
        Bytes padded = bytes;
        // Even a single zero byte left over must be refused, so `Decode` has to account for the
        // whole buffer.
        padded.push_back(0);
        EXPECT_THROW(Decode(padded), WireError);
    }

    // Returns the error text so that the checks can tell the reasons apart. "accepted" contains
    // none of the expected phrases, so a message that decodes fails the check too.
    const auto failure = [](const Bytes& bytes) {
        try {
            Decode(bytes);
        } catch (const WireError& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    EXPECT_THAT(failure({}), HasSubstr("end too early"));
    EXPECT_THAT(failure({200}), HasSubstr("type is unknown"));
    EXPECT_THAT(failure(Bytes(MAX_MESSAGE_BYTES + 1)), HasSubstr("too long"));
    // A count of final ticks that the remaining bytes cannot hold.
    Bytes huge = Encode(FinalTicks{});
    // The empty list puts its count at the end of the message, so changing the last byte and
    // adding another claims ticks that are not there. The buffer is short, so "too long" here
    // refers to the count and not to the message size as above.
    huge[huge.size() - 1] = 0xff;
    huge.push_back(0xff);
    EXPECT_THAT(failure(huge), HasSubstr("too long"));

    // The limits hold when writing as well: one byte over the maximum for a name, token or config
    // throws before any bytes are returned.
    EXPECT_THROW(Encode(Authenticate{.userId = std::string(MAX_NAME_BYTES + 1, 'x')}), WireError);
    EXPECT_THROW(Encode(Authenticate{.token = std::string(MAX_TOKEN_BYTES + 1, 'x')}), WireError);
    EXPECT_THROW(Encode(StartGame{.config = Bytes(MAX_CONFIG_BYTES + 1)}), WireError);
}

}  // namespace
}  // namespace tandor::relay::wire
