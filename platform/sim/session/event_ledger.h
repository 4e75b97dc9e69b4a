#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/sim/frame/sim_event.h"

namespace tandor::sim {

/// Remembers the events that were delivered early, so that simulating their tick again does not repeat them.
class EventLedger {
public:
    struct Entry {
        EventKey key;

        /// The verified simulation of its tick raised it.
        bool confirmed;
    };

    EventLedger() { _entries.reserve(RESERVED_ENTRIES); }

    /// True the first time that the key is seen, which is when the event is to be delivered.
    bool Note(const EventKey& key, bool verified) {
        const auto known = std::ranges::find(_entries, key, &Entry::key);
        if (known != _entries.end()) {
            known->confirmed |= verified;
            return false;
        }
        _entries.push_back({key, verified});
        return true;
    }

    /// Forgets and returns the oldest entry, provided that its tick is verified.
    std::optional<Entry> TakeSettled(int verifiedTick) {
        if (_entries.empty() || _entries.front().key.Tick > verifiedTick) return std::nullopt;
        const Entry settled = _entries.front();
        _entries.erase(_entries.begin());
        return settled;
    }

private:
    static constexpr std::size_t RESERVED_ENTRIES = 512;

    std::vector<Entry> _entries;
};

}  // namespace tandor::sim
