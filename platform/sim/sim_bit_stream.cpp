/*
 * Packs values into bytes at bit granularity and reads them back, with a single bit position
 * serving whichever direction the stream has. The typed overloads run the same steps both ways and
 * assign to their argument only when reading, so a record's layout is written down once. Integers
 * reach the bytes through `SerializeBits`.
 */
#include "platform/sim/sim_bit_stream.h"

#include <algorithm>

namespace tandor::sim {

void SimBitStream::Clear() {
    _written.clear();
    _position = 0;
}

void SimBitStream::SerializeBits(std::uint64_t& value, int bits) {
    if (_reading) {
        value = Read(bits);
    } else {
        Write(value, bits);
    }
}

void SimBitStream::Write(std::uint64_t value, int bits) {
    while (bits > 0) {
        const int used = static_cast<int>(_position % 8);
        const int taken = std::min(bits, 8 - used);
        // A byte is added only on a byte boundary, so `back()` is the byte that holds the
        // position. `Clear` resets both together for this reason.
        if (used == 0) _written.push_back(0);
        // Writing 0b101 in 3 bits at position 6 puts 01 into the top of this byte and the last 1
        // into the bottom of the next.
        _written.back() |= static_cast<std::uint8_t>((value & ((1u << taken) - 1)) << used);
        value >>= taken;
        bits -= taken;
        _position += taken;
    }
}

std::uint64_t SimBitStream::Read(int bits) {
    // Checked before the first bit is taken, so the indexing below stays in range and a failed
    // read leaves the position alone.
    if (static_cast<std::size_t>(bits) > BitsLeft()) Fail("the bytes end too early");
    std::uint64_t value = 0;
    for (int done = 0; done < bits;) {
        const int used = static_cast<int>(_position % 8);
        const int taken = std::min(bits - done, 8 - used);
        value |= std::uint64_t{(_source[_position / 8] >> used) & ((1u << taken) - 1)} << done;
        done += taken;
        _position += taken;
    }
    return value;
}

void SimBitStream::Serialize(Fixed& value) {
    std::int64_t raw = value.Raw();
    Serialize(raw);
    if (_reading) value = Fixed::FromRaw(raw);
}

void SimBitStream::Serialize(PlayerSlot& slot) {
    std::int32_t stored = slot.Stored();
    Serialize(stored);
    // Stored 0 becomes -1 and stored 7 becomes 6, and both read as nobody. Widening first keeps
    // the subtraction from overflowing.
    if (_reading) slot = PlayerSlot::FromIndex(std::int64_t{stored} - 1);
}

void SimBitStream::Serialize(std::optional<std::string>& text) {
    bool isNull = !text;
    Serialize(isNull);
    // Present text starts empty so that the count below has a string to resize.
    if (_reading) text = isNull ? std::nullopt : std::optional<std::string>("");
    if (isNull) return;
    SerializeCount<std::uint16_t>(*text, 8);
    for (char& letter : *text) Serialize(letter);
}

void SimBitStream::Serialize(std::string& text) {
    std::optional<std::string> nullable = text;
    Serialize(nullable);
    if (_reading) text = nullable.value_or("");
}

void SimBitStream::Serialize(std::optional<std::vector<std::int32_t>>& numbers) {
    // Here a set bit means present, whereas for text it means null.
    bool exists = numbers.has_value();
    Serialize(exists);
    if (_reading) numbers = exists ? std::optional(std::vector<std::int32_t>()) : std::nullopt;
    if (!exists) return;
    SerializeCount<std::uint16_t>(*numbers, 32);
    for (std::int32_t& number : *numbers) Serialize(number);
}

std::size_t SimBitStream::CheckedCount(std::int64_t count, std::size_t leastBitsEach) const {
    if (count < 0) Fail("a count is negative");
    // Dividing the remaining bits avoids overflow in a product: 100 bits left at 32 each allow 3.
    if (static_cast<std::size_t>(count) > BitsLeft() / leastBitsEach) Fail("a count exceeds the bytes that follow");
    return static_cast<std::size_t>(count);
}

void SimBitStream::Fail(std::string_view reason) const {
    throw CorruptData("Bad simulation record: " + std::string(reason));
}

}  // namespace tandor::sim
