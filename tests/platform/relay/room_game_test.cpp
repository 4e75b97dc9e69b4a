/*
 * Checks how a room's game turns seats, inputs, commands and records into a history of final
 * ticks. Each test seats racers, hands in data for numbered ticks and calls `Advance` with a time
 * and a mask of present slots; what `History` then holds is settled. Ticks count from 1, so tick n
 * is at index n - 1.
 */
#include "platform/relay/room_game.h"

#include <gmock/gmock.h>

namespace tandor::relay::test {
namespace {

using sim::PlayerSlot;
using testing::ElementsAre;
using testing::Optional;

constexpr double TICK = 1.0 / sim::TICKS_PER_SECOND;
// Bit i stands for slot i, so this marks slots 0 and 1 as present.
constexpr std::bitset<sim::MAX_PLAYERS> BOTH = 0b11;

sim::CommandBytes CommandOf(std::uint8_t byte) {
    const std::array bytes = {byte};
    return sim::CommandBytes(bytes);
}

TEST(RoomGameTest, AdoptsTheFirstRecordAndSeatsRacersInOrderByUserId) {
    RoomGame game;
    const sim::Bytes first = {1, 2, 3};
    EXPECT_THAT(game.Seat("ann", true, first, 10), Optional(PlayerSlot::FromIndex(0)));
    // A watcher gets no slot and uses none up, so bob still receives slot 1.
    EXPECT_EQ(game.Seat("watcher", false, sim::Bytes{9}, 11), std::nullopt);
    EXPECT_THAT(game.Seat("bob", true, sim::Bytes{9}, 11), Optional(PlayerSlot::FromIndex(1)));
    // A known user id gets its old slot back, and the record it brings this time is ignored.
    EXPECT_THAT(game.Seat("ann", true, sim::Bytes{9}, 12), Optional(PlayerSlot::FromIndex(0)));
    EXPECT_EQ(game.Config(), first);
    // Slots 2 to 5 fill up here, which leaves none of the six for "g".
    for (const char* racer : {"c", "d", "e", "f"}) EXPECT_TRUE(game.Seat(racer, true, {}, 12));
    EXPECT_EQ(game.Seat("g", true, {}, 12), std::nullopt);

    // The clock runs from the adoption, whoever is there.
    EXPECT_EQ(game.Advance(10 + 30 * TICK + 1e-9, 0), 30);
    // The game began at 10, when ann's record was adopted, not at the later seatings. The extra
    // 1e-9 keeps rounding from leaving the time just short of tick 30.
    EXPECT_EQ(game.ClockTick(10 + 30 * TICK + 1e-9), 30);
}

TEST(RoomGameTest, FinalisesEachTickAtItsDeadlineWithWhatHasArrived) {
    RoomGame game;
    game.Seat("ann", true, {}, 0);
    game.Seat("bob", true, {}, 0);
    EXPECT_TRUE(game.TakeInputs(PlayerSlot::FromIndex(0), {.firstTick = 1, .bits = {5, 5, 6}}));
    // Tick 5000 is too far ahead to be accepted, and a default `PlayerSlot` on the next line
    // belongs to nobody.
    EXPECT_FALSE(game.TakeInputs(PlayerSlot::FromIndex(0), {.firstTick = 5000, .bits = {1}}));
    EXPECT_FALSE(game.TakeInputs(PlayerSlot(), {.firstTick = 1, .bits = {1}}));
    game.Advance(4 * TICK + 1e-9, 0b01);

    // Input that is missing stays as it was; bob is absent and gets nothing.
    const auto& history = game.History();
    // Stops the test on a wrong size, since the lines below index into the history.
    ASSERT_EQ(history.size(), 4u);
    std::vector<sim::InputBits> ann;
    for (const auto& tick : history) ann.push_back(tick[0].input);
    EXPECT_THAT(ann, ElementsAre(5, 5, 6, 6));
    EXPECT_TRUE(history[0][0].present);
    EXPECT_FALSE(history[0][1].present);

    // Input for a final tick is overtaken; input for the next one counts.
    game.TakeInputs(PlayerSlot::FromIndex(0), {.firstTick = 4, .bits = {1, 2}});
    game.Advance(5 * TICK + 1e-9, BOTH);
    // `history` is a reference, so it already shows the fifth tick.
    EXPECT_EQ(history[3][0].input, 6u);
    EXPECT_EQ(history[4][0].input, 2u);
}

TEST(RoomGameTest, ALateCommandOrRecordLandsInTheNextOpenTickAndEachSlotHasOneRecord) {
    RoomGame game;
    game.Seat("ann", true, {}, 0);
    game.Advance(10 * TICK + 1e-9, BOTH);
    const PlayerSlot ann = PlayerSlot::FromIndex(0);

    EXPECT_TRUE(game.TakeCommand(ann, {.tick = 3, .bytes = CommandOf(1)}));
    EXPECT_TRUE(game.TakeCommand(ann, {.tick = 12, .bytes = CommandOf(3)}));
    // Ticks 1 to 10 are final, and a slot has one command per tick. Waiting commands go by
    // requested tick, not arrival: those for 3, 4 and 12 land in 11, 12 and 13, so this one pushes
    // the command for 12 back by one.
    EXPECT_TRUE(game.TakeCommand(ann, {.tick = 4, .bytes = CommandOf(2)}));
    EXPECT_TRUE(game.TakeRecord(ann, {.tick = 2, .bytes = {7}}));
    EXPECT_FALSE(game.TakeRecord(ann, {.tick = 2, .bytes = {8}}));
    EXPECT_FALSE(game.TakeCommand(PlayerSlot(), {.tick = 11, .bytes = CommandOf(4)}));
    game.Advance(13 * TICK + 1e-9, BOTH);

    const auto& history = game.History();
    EXPECT_EQ(history[10][0].command, CommandOf(1));
    EXPECT_EQ(history[11][0].command, CommandOf(2));
    EXPECT_EQ(history[12][0].command, CommandOf(3));
    EXPECT_THAT(history[10][0].record, ElementsAre(7));
    EXPECT_TRUE(history[11][0].record.empty());
    // Still refused after the first record has landed: the limit is one per slot for the game, not
    // one at a time.
    EXPECT_FALSE(game.TakeRecord(ann, {.tick = 20, .bytes = {9}}));

    // The three earlier commands have landed by now, so the whole allowance is free, and just one
    // more than that is refused.
    for (std::size_t i = 0; i < RoomGame::MAX_WAITING_COMMANDS; ++i)
        EXPECT_TRUE(game.TakeCommand(ann, {.tick = 20, .bytes = CommandOf(5)}));
    EXPECT_FALSE(game.TakeCommand(ann, {.tick = 20, .bytes = CommandOf(6)}));
}

}  // namespace
}  // namespace tandor::relay::test
