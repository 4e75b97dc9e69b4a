#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/describe.h"
#include "platform/sim/values/fixed.h"
#include "platform/sim/values/handles.h"
#include "platform/sim/values/sim_error.h"

namespace tandor::sim {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// Writes or reads values packed least significant bit first, so that one routine per record does both.
///
/// Reading throws `CorruptData` when the bytes end early or hold an impossible value, and never allocates for more
/// than the remaining bits could hold.
class SimBitStream {
public:
    /// A stream for writing. It grows as needed.
    SimBitStream() = default;

    /// A stream for reading. The bytes must outlive it.
    explicit SimBitStream(ByteSpan bytes) : _source(bytes), _reading(true) {}

    bool IsReading() const { return _reading; }
    std::size_t BitsLeft() const { return _source.size() * 8 - _position; }

    /// The whole bytes up to the last bit written.
    const Bytes& Written() const { return _written; }

    /// Starts writing afresh, keeping the memory.
    void Clear();

    void SerializeBits(std::uint64_t& value, int bits);

    template <std::integral Whole>
    void Serialize(Whole& value) {
        auto bits = static_cast<std::uint64_t>(value);
        SerializeBits(bits, std::same_as<Whole, bool> ? 1 : sizeof(Whole) * 8);
        if (_reading) value = static_cast<Whole>(bits);
    }

    template <DescribedEnum E>
    void Serialize(E& value) {
        auto number = static_cast<std::int32_t>(value);
        Serialize(number);
        if (!_reading) return;
        if (EnumName(static_cast<E>(number)).empty()) Fail("an enumeration has an unknown value");
        value = static_cast<E>(number);
    }

    template <class Asset>
    void Serialize(AssetHandle<Asset>& handle) {
        Serialize(handle.Id);
    }

    void Serialize(Fixed& value);

    /// A number that is no slot reads as nobody.
    void Serialize(PlayerSlot& slot);
    void Serialize(std::optional<std::string>& text);

    /// For a text that is never null: a null one reads as empty.
    void Serialize(std::string& text);
    void Serialize(std::optional<std::vector<std::int32_t>>& numbers);

    template <class... Values>
    void SerializeAll(Values&... values) {
        (Serialize(values), ...);
    }

    /// Carries the length of a list as a `Count`, and sizes the list when reading. The elements are left to the caller.
    template <std::integral Count, class List>
    void SerializeCount(List& list, std::size_t leastBitsEach) {
        auto count = static_cast<Count>(list.size());
        if (!_reading && static_cast<std::size_t>(count) != list.size()) Fail("a list is too long");
        Serialize(count);
        if (_reading) list.resize(CheckedCount(count, leastBitsEach));
    }

    /// Refuses a count that is negative, or greater than the remaining bits can satisfy.
    std::size_t CheckedCount(std::int64_t count, std::size_t leastBitsEach) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    void Write(std::uint64_t value, int bits);
    std::uint64_t Read(int bits);

    Bytes _written;
    ByteSpan _source;
    std::size_t _position = 0;
    bool _reading = false;
};

/// The byte form of anything that has `Serialize(SimBitStream&)`.
template <class T>
Bytes Encode(T record) {
    SimBitStream stream;
    record.Serialize(stream);
    return stream.Written();
}

/// Throws `CorruptData`.
template <class T>
T Decode(ByteSpan bytes) {
    SimBitStream stream(bytes);
    T record;
    record.Serialize(stream);
    return record;
}

}  // namespace tandor::sim
