#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sim/values/sim_error.h"

namespace tandor::sim {

/// The table behind a kind of handle. A slot's `version` counts its claims and releases, so it is odd while in use.
///
/// A claim always takes the lowest free slot. The versions alone therefore decide every future handle.
template <class Slot>
class SlotTable {
public:
    SlotTable(std::size_t capacity, const char* whenFull) : _capacity(capacity), _whenFull(whenFull) {
        _slots.reserve(capacity);
    }

    static bool InUse(const Slot& slot) { return slot.version % 2 == 1; }

    /// Returns the index. Throws `SimError`, changing nothing, when every slot is in use.
    std::uint32_t Claim() {
        while (_searchFrom < _slots.size() && InUse(_slots[_searchFrom])) ++_searchFrom;
        if (_searchFrom == _capacity) throw SimError(_whenFull);
        if (_searchFrom == _slots.size()) _slots.emplace_back();
        ++_slots[_searchFrom].version;
        return _searchFrom;
    }

    void Release(std::uint32_t index) {
        _slots[index] = {.version = _slots[index].version + 1};
        if (index < _searchFrom) _searchFrom = index;
    }

    /// Null unless the slot is in use.
    const Slot* Find(std::uint32_t index) const {
        return index < _slots.size() && InUse(_slots[index]) ? &_slots[index] : nullptr;
    }

    Slot& operator[](std::uint32_t index) { return _slots[index]; }
    std::span<const Slot> All() const { return _slots; }

    /// Carries the versions. Reading leaves everything else in the slots blank.
    template <class Stream>
    void Serialize(Stream& stream) {
        auto count = static_cast<std::uint32_t>(_slots.size());
        stream.Serialize(count);
        if (stream.IsReading()) {
            if (count > _capacity) stream.Fail(_whenFull);
            _slots.assign(count, {});
            _searchFrom = 0;
        }
        for (Slot& slot : _slots) stream.Serialize(slot.version);
    }

private:
    std::vector<Slot> _slots;
    std::size_t _capacity;
    const char* _whenFull;
    std::uint32_t _searchFrom = 0;
};

}  // namespace tandor::sim
