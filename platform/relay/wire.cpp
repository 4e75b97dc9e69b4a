/*
 * Turns relay messages into bits and back from a single description: each `Fields` overload both
 * writes and reads, and the stream decides which. `Encode` sends the variant's index as a type
 * byte and then the fields; `Decode` reads that byte, gets an empty message of the type from
 * `Blank` and fills it through the same overload. The order of calls inside a `Fields`, like the
 * order of alternatives in `Message`, is therefore the wire format, and both ends must agree on
 * it.
 */
#include "platform/relay/wire.h"

#include <concepts>
#include <limits>

namespace tandor::relay::wire {
namespace {

using sim::SimBitStream;

/// Carries a flag that the writer knows and the reader learns.
bool Announce(SimBitStream& stream, bool flag) {
    stream.Serialize(flag);
    return flag;
}

/// Carries the length of a list, refusing more than `most` before anything is allocated.
template <std::integral Count, class List>
void Length(SimBitStream& stream, List& list, std::size_t leastBitsEach, std::size_t most) {
    // Stops a writer before the cast below can narrow the size: 300 elements in an 8-bit count
    // would go out as 44.
    if (list.size() > most) stream.Fail("a list is too long");
    auto count = static_cast<Count>(list.size());
    stream.Serialize(count);
    if (static_cast<std::size_t>(count) > most) stream.Fail("a list is too long");
    // `leastBitsEach` lets the count be weighed against the bits that are left before the list
    // grows. It must not exceed what the smallest element takes, or valid messages would be
    // refused.
    if (stream.IsReading()) list.resize(stream.CheckedCount(count, leastBitsEach));
}

void Text(SimBitStream& stream, std::string& text, std::size_t limit) {
    if (text.size() > limit) stream.Fail("a text is too long");
    stream.Serialize(text);
    if (text.size() > limit) stream.Fail("a text is too long");
}

void Blob(SimBitStream& stream, Bytes& bytes, std::size_t limit) {
    Length<std::uint16_t>(stream, bytes, 8, limit);
    for (std::uint8_t& byte : bytes) stream.Serialize(byte);
}

/// A number that must lie within bounds, such as a tick or an actor number.
void Bounded(SimBitStream& stream, int& number, int least, int most) {
    // When reading, this sees the value that the field held before, so a field's default must lie
    // within its bounds; the check after `Serialize` judges the number that arrived.
    if (number < least || number > most) stream.Fail("a number is out of range");
    stream.Serialize(number);
    if (number < least || number > most) stream.Fail("a number is out of range");
}

// Half the range leaves room for arithmetic: two ticks at the limit of 1073741823 add up to
// 2147483646, which still fits a 32-bit `int`.
void Tick(SimBitStream& stream, int& tick) {
    Bounded(stream, tick, 0, std::numeric_limits<int>::max() / 2);
}

void Actor(SimBitStream& stream, int& actor) {
    Bounded(stream, actor, 0, std::numeric_limits<int>::max());
}

// `last` must be the highest enumerator, with the values running up from 0 without gaps. One added
// after it is refused until the callers name it instead.
template <class Enum>
void Choice(SimBitStream& stream, Enum& value, Enum last) {
    auto number = static_cast<std::uint8_t>(value);
    stream.Serialize(number);
    if (number > static_cast<std::uint8_t>(last)) stream.Fail("a choice has an unknown value");
    value = static_cast<Enum>(number);
}

// Keeps three states apart: unset, false and true. An unset flag sends no value, and reading one
// clears what `flag` held.
void Fields(SimBitStream& stream, std::optional<bool>& flag) {
    if (!Announce(stream, flag.has_value())) {
        flag.reset();
        return;
    }
    bool value = flag.value_or(false);
    stream.Serialize(value);
    flag = value;
}

// Pairs are read into a separate container, which replaces `properties` only once all of them have
// been accepted.
void Fields(SimBitStream& stream, Properties& properties) {
    if (properties.size() > MAX_PROPERTIES) stream.Fail("too many properties");
    auto count = static_cast<std::uint8_t>(properties.size());
    stream.Serialize(count);
    if (count > MAX_PROPERTIES) stream.Fail("too many properties");

    auto written = properties.begin();
    Properties read;
    for (int index = 0; index < count; ++index) {
        std::string key = stream.IsReading() ? std::string() : written->first;
        PropertyValue value = stream.IsReading() ? PropertyValue() : written->second;
        Text(stream, key, MAX_NAME_BYTES);
        // The type goes out as the variant's index, so reordering the alternatives of
        // `PropertyValue` would change the format: 0 is a bool, 1 a 64-bit integer, 2 a text.
        auto kind = static_cast<std::uint8_t>(value.index());
        stream.Serialize(kind);
        switch (kind) {
            case 0: {
                bool flag = stream.IsReading() ? false : std::get<bool>(value);
                stream.Serialize(flag);
                value = flag;
                break;
            }
            case 1: {
                std::int64_t number = stream.IsReading() ? 0 : std::get<std::int64_t>(value);
                stream.Serialize(number);
                value = number;
                break;
            }
            case 2: {
                std::string text = stream.IsReading() ? std::string() : std::get<std::string>(value);
                Text(stream, text, MAX_TEXT_BYTES);
                value = std::move(text);
                break;
            }
            default: stream.Fail("a property has an unknown type");
        }
        if (stream.IsReading()) {
            // `emplace` would silently drop a repeated key and leave fewer pairs than were
            // counted, so a repeat is an error.
            if (!read.emplace(std::move(key), std::move(value)).second) stream.Fail("a property key repeats");
        } else {
            ++written;
        }
    }
    if (stream.IsReading()) properties = std::move(read);
}

void Fields(SimBitStream& stream, RoomOptions& options) {
    stream.SerializeAll(options.isVisible, options.isOpen);
    Bounded(stream, options.maxPlayers, 0, 255);
    Text(stream, options.plugin, MAX_NAME_BYTES);
    Fields(stream, options.properties);
    stream.SerializeAll(options.playerTtlMs, options.emptyRoomTtlMs);
}

void Fields(SimBitStream& stream, Player& player) {
    Actor(stream, player.actorNumber);
    Text(stream, player.userId, MAX_NAME_BYTES);
    Text(stream, player.nickname, MAX_NAME_BYTES);
    stream.Serialize(player.isInactive);
}

void Fields(SimBitStream& stream, RoomState& room) {
    Text(stream, room.name, MAX_NAME_BYTES);
    Bounded(stream, room.maxPlayers, 0, 255);
    stream.SerializeAll(room.isVisible, room.isOpen);
    Fields(stream, room.properties);
    // A player is taken to need at least 56 bits, so a count of 255 claims at least 1785 bytes.
    Length<std::uint8_t>(stream, room.players, 8 * 7, 255);
    for (Player& player : room.players) Fields(stream, player);
    Actor(stream, room.masterActorNumber);
}

void Fields(SimBitStream& stream, GetRegions& message) {
    Text(stream, message.appId, MAX_NAME_BYTES);
    Text(stream, message.appVersion, MAX_NAME_BYTES);
}

void Fields(SimBitStream& stream, Authenticate& message) {
    Text(stream, message.appId, MAX_NAME_BYTES);
    Text(stream, message.appVersion, MAX_NAME_BYTES);
    Text(stream, message.userId, MAX_NAME_BYTES);
    Text(stream, message.nickname, MAX_NAME_BYTES);
    Text(stream, message.token, MAX_TOKEN_BYTES);
}

void Fields(SimBitStream& stream, EnterRoom& message) {
    Choice(stream, message.mode, EnterMode::JoinRandom);
    Text(stream, message.name, MAX_NAME_BYTES);
    Fields(stream, message.options);
    Fields(stream, message.expected);
    stream.Serialize(message.rejoin);
}

void Fields(SimBitStream& stream, LeaveRoom& message) {
    stream.Serialize(message.becomeInactive);
}

void Fields(SimBitStream& stream, SetRoom& message) {
    Fields(stream, message.isVisible);
    Fields(stream, message.changed);
}

void Fields(SimBitStream& stream, Ping& message) {
    stream.Serialize(message.stamp);
}

void Fields(SimBitStream& stream, StartGame& message) {
    stream.Serialize(message.racer);
    Blob(stream, message.config, MAX_CONFIG_BYTES);
}

// Each input is compared with the one before, starting from 0, and only a change carries its bits:
// 0, 0, 5, 5 sends the flags no, no, yes, no and the value 5 once. An unchanged input costs just
// its flag, hence the least size of one bit.
void Fields(SimBitStream& stream, Inputs& message) {
    Tick(stream, message.firstTick);
    Length<std::uint8_t>(stream, message.bits, 1, MAX_INPUTS);
    sim::InputBits previous = 0;
    for (sim::InputBits& bits : message.bits) {
        if (Announce(stream, bits != previous)) {
            stream.Serialize(bits);
        } else {
            bits = previous;
        }
        previous = bits;
    }
}

void Fields(SimBitStream& stream, Command& message) {
    Tick(stream, message.tick);
    message.bytes.Serialize(stream);
}

void Fields(SimBitStream& stream, Record& message) {
    Tick(stream, message.tick);
    Blob(stream, message.bytes, sim::PlayerTick::MAX_RECORD_BYTES);
}

void Fields(SimBitStream& stream, Checksum& message) {
    Tick(stream, message.tick);
    stream.Serialize(message.value);
}

void Fields(SimBitStream& stream, Regions& message) {
    Length<std::uint8_t>(stream, message.regions, 8 * 4, MAX_REGIONS);
    for (Region& region : message.regions) {
        Text(stream, region.code, MAX_NAME_BYTES);
        Text(stream, region.host, MAX_NAME_BYTES);
        Bounded(stream, region.port, 0, 65535);
    }
}

void Fields(SimBitStream& stream, Welcome& message) {
    Text(stream, message.userId, MAX_NAME_BYTES);
}
// Nothing follows the type byte, but `std::visit` needs an overload for each alternative.
void Fields(SimBitStream&, Left&) {}

void Fields(SimBitStream& stream, Entered& message) {
    stream.Serialize(message.created);
    Actor(stream, message.localActorNumber);
    Fields(stream, message.room);
}

void Fields(SimBitStream& stream, EnterFailed& message) {
    Choice(stream, message.mode, EnterMode::JoinRandom);
    Bounded(stream, message.code, 0, 65535);
    Text(stream, message.message, MAX_TEXT_BYTES);
}

void Fields(SimBitStream& stream, PlayerJoined& message) {
    Fields(stream, message.player);
}

void Fields(SimBitStream& stream, PlayerLeft& message) {
    Actor(stream, message.actorNumber);
    stream.Serialize(message.isInactive);
}

void Fields(SimBitStream& stream, MasterChanged& message) {
    Actor(stream, message.actorNumber);
}

void Fields(SimBitStream& stream, RoomChanged& message) {
    Fields(stream, message.isVisible);
    Fields(stream, message.changed);
}

void Fields(SimBitStream& stream, Pong& message) {
    stream.Serialize(message.stamp);
}

void Fields(SimBitStream& stream, Event& message) {
    stream.Serialize(message.code);
    Actor(stream, message.senderActorNumber);
}

void Fields(SimBitStream& stream, GameStarted& message) {
    stream.Serialize(message.slot);
    Tick(stream, message.serverTick);
    Blob(stream, message.config, MAX_CONFIG_BYTES);
}

// Each tick is coded against the one before. `previous` starts blank in each message, so a batch
// can be read without the batches that came earlier. The count takes 16 bits because `MAX_TICKS`,
// 256, is one more than 8 bits can hold.
void Fields(SimBitStream& stream, FinalTicks& message) {
    Tick(stream, message.serverTick);
    Tick(stream, message.firstTick);
    // A tick in which nothing changes takes three bits for each slot.
    Length<std::uint16_t>(stream, message.ticks, 3 * sim::MAX_PLAYERS, MAX_TICKS);
    sim::TickInput previous;
    for (sim::TickInput& tick : message.ticks) {
        sim::SerializeTick(stream, tick, previous);
        previous = tick;
    }
}

void Fields(SimBitStream& stream, Closing& message) {
    Choice(stream, message.cause, DisconnectCause::ApplicationQuit);
}

// Turns a run-time index into a compile-time type by trying the alternatives in turn: type 3
// passes 0, 1 and 2, then returns an empty `LeaveRoom`. Past the last alternative the recursion
// ends in the throw, so an unknown type never reaches `Fields`.
template <std::size_t Index = 0>
Message Blank(std::size_t index) {
    if constexpr (Index < std::variant_size_v<Message>) {
        if (index == Index) return Message(std::in_place_index<Index>);
        return Blank<Index + 1>(index);
    } else {
        throw WireError("Bad relay message: its type is unknown");
    }
}

}  // namespace

Bytes Encode(const Message& message) {
    SimBitStream stream;
    try {
        auto type = static_cast<std::uint8_t>(message.index());
        stream.Serialize(type);
        // `Fields` takes a mutable reference, since the same code also reads, so it works on a
        // copy of the const message.
        Message copy = message;
        std::visit([&stream](auto& fields) { Fields(stream, fields); }, copy);
    } catch (const sim::CorruptData& error) {
        throw WireError(std::string("A relay message cannot be sent: ") + error.what());
    }
    // Fields within their own limits can still add up to too much: 64 properties with 128-byte
    // keys and 1024-byte texts hold 73728 bytes, above the 65536 allowed.
    if (stream.Written().size() > MAX_MESSAGE_BYTES) throw WireError("A relay message cannot be sent: it is too long");
    return stream.Written();
}

Message Decode(ByteSpan bytes) {
    if (bytes.size() > MAX_MESSAGE_BYTES) throw WireError("Bad relay message: it is too long");
    SimBitStream stream(bytes);
    try {
        std::uint8_t type = 0;
        stream.Serialize(type);
        Message message = Blank(type);
        std::visit([&stream](auto& fields) { Fields(stream, fields); }, message);
        // A message may end inside a byte, so up to 7 spare bits are accepted; 8 or more mean that
        // something follows. This `WireError` passes the handler below, which takes only
        // `CorruptData`.
        if (stream.BitsLeft() >= 8) throw WireError("Bad relay message: bytes follow its end");
        return message;
    } catch (const sim::CorruptData& error) {
        throw WireError(std::string("Bad relay message: ") + error.what());
    }
}

}  // namespace tandor::relay::wire
