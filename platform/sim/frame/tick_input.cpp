/*
 * Carries each player's share of a tick through a bit stream as the difference from the tick
 * before. SerializeTick walks the slots in order, and the same code writes and reads, so both
 * directions follow one field order. Lengths are checked against their limits as they pass.
 */
#include "platform/sim/frame/tick_input.h"

#include <algorithm>

#include "platform/sim/sim_bit_stream.h"

namespace tandor::sim {
namespace {

/// Carries a flag that the writer knows and the reader learns.
bool Announce(SimBitStream& stream, bool flag) {
    stream.Serialize(flag);
    return flag;
}

}  // namespace

CommandBytes::CommandBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > CAPACITY) throw SimError("A command is too long");
    _size = static_cast<std::uint8_t>(bytes.size());
    std::ranges::copy(bytes, _bytes.begin());
}

void CommandBytes::Serialize(SimBitStream& stream) {
    std::uint8_t size = _size;
    stream.Serialize(size);
    if (size > CAPACITY) stream.Fail("a command is too long");
    // Equality compares the whole array, so bytes left from a longer command would make equal
    // commands differ.
    if (stream.IsReading()) _bytes = {};
    _size = size;
    for (std::uint8_t& byte : std::span(_bytes).first(_size)) stream.Serialize(byte);
}

void PlayerTick::Serialize(SimBitStream& stream, const PlayerTick& previous) {
    // A reader starts from the previous presence and input, since an unset change flag brings no
    // values.
    if (stream.IsReading()) *this = {.present = previous.present, .input = previous.input};
    if (Announce(stream, present != previous.present || input != previous.input)) stream.SerializeAll(present, input);
    if (Announce(stream, !command.IsEmpty())) command.Serialize(stream);
    if (Announce(stream, !record.empty())) {
        stream.SerializeCount<std::uint16_t>(record, 8);
        if (record.size() > MAX_RECORD_BYTES) stream.Fail("a player record is too long");
        for (std::uint8_t& byte : record) stream.Serialize(byte);
    }
}

void SerializeTick(SimBitStream& stream, TickInput& tick, const TickInput& previous) {
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) tick[slot].Serialize(stream, previous[slot]);
}

}  // namespace tandor::sim
