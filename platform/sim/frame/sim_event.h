#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tandor::sim {

class Frame;
class Session;

/// How an event type is delivered. `Synced` ones are raised on verified ticks only, and are never withdrawn.
enum class EventFlags : std::uint8_t { None = 0, Synced = 1, Server = 2, Client = 4 };

constexpr EventFlags operator|(EventFlags a, EventFlags b) {
    return static_cast<EventFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(EventFlags flags, EventFlags flag) {
    return (flags | flag) == flags;
}

/// The base of every notice from the simulation to the client. A handler copies what it needs and keeps no reference.
///
/// An event type adds its payload and the constants `ID`, `FLAGS` and `HASH_SEED`.
struct SimEvent {
    /// A type that is not synced sets this when the client could not undo it, to be held until its tick is verified.
    static constexpr bool AWAITS_VERIFICATION = false;

    int Id = 0;
    int Tick = 0;
    const sim::Frame* RaisedIn = nullptr;
    Session* DeliveredBy = nullptr;
};

/// Two events with the same key count as one.
struct EventKey {
    int Tick = 0;
    int Id = 0;
    std::uint32_t Hash = 0;

    bool operator==(const EventKey&) const = default;
};

/// The events of one tick in the order in which they were raised. Its memory is reused from tick to tick.
class EventQueue {
public:
    struct Entry {
        EventKey key;
        bool synced;
        bool awaitsVerification;
        std::size_t firstWord;
    };

    EventQueue() {
        _entries.reserve(RESERVED_EVENTS);
        _words.reserve(RESERVED_EVENTS * RESERVED_WORDS_EACH);
    }

    template <class E>
    void Append(const E& event, std::uint32_t hash) {
        static_assert(std::is_trivially_copyable_v<E> && sizeof(E) % sizeof(Word) == 0);
        const std::size_t firstWord = _words.size();
        _words.resize(firstWord + sizeof(E) / sizeof(Word));
        std::memcpy(&_words[firstWord], &event, sizeof(E));
        _entries.push_back(
            {{event.Tick, E::ID, hash}, HasFlag(E::FLAGS, EventFlags::Synced), E::AWAITS_VERIFICATION, firstWord});
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    SimEvent& EventOf(const Entry& entry) { return *reinterpret_cast<SimEvent*>(&_words[entry.firstWord]); }

    /// Copies of the events of one type, duplicates included.
    template <class E>
    std::vector<E> OfType() const {
        std::vector<E> events;
        for (const Entry& entry : _entries) {
            if (entry.key.Id == E::ID) events.push_back(*reinterpret_cast<const E*>(&_words[entry.firstWord]));
        }
        return events;
    }

    void Clear() {
        _entries.clear();
        _words.clear();
    }

private:
    struct alignas(8) Word {
        std::byte bytes[8];
    };

    static constexpr std::size_t RESERVED_EVENTS = 256;
    static constexpr std::size_t RESERVED_WORDS_EACH = 32;

    std::vector<Entry> _entries;
    std::vector<Word> _words;
};

}  // namespace tandor::sim
