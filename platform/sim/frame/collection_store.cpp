/*
 * Hands out versioned slots for untyped collections and keeps their elements in the frame's heap.
 * `Allocate` claims a slot and its memory together, `Resize` moves the elements to a larger block
 * when they outgrow it, and `Free` gives both back.
 */
#include "platform/sim/frame/collection_store.h"

#include <algorithm>
#include <cstring>

#include "platform/sim/sim_bit_stream.h"

namespace tandor::sim {

std::uint32_t CollectionStore::Allocate(ElementType type, std::uint32_t capacity) {
    const std::uint32_t index = _slots.Claim();
    Slot& slot = _slots[index];
    try {
        slot.elements = _heap.Allocate(std::size_t{capacity} * type.size);
    } catch (const SimError&) {
        _slots.Release(index);
        throw;
    }
    slot.elementTag = type.tag;
    slot.capacity = capacity;
    // With 13 index bits, version 2 of slot 5 gives 2 * 8192 + 5 = 16389.
    return slot.version << INDEX_BITS | index;
}

void CollectionStore::Free(std::uint32_t handle) {
    const Slot* slot = Find(handle);
    if (!slot) return;
    _heap.Release(slot->elements);
    _slots.Release(IndexOf(handle));
}

void CollectionStore::Resize(std::uint32_t handle, ElementType type, std::size_t count) {
    const Slot* found = Find(handle);
    // Tag 0 marks a slot whose type is still open, which the first `Resize` settles.
    if (!found || (found->elementTag != type.tag && found->elementTag != 0)) {
        if (count == 0) return;
        throw SimError("A collection was used that is not allocated");
    }

    Slot& slot = _slots[IndexOf(handle)];
    if (count > slot.capacity) {
        // At least doubling keeps repeated adds from copying each time: growing from 4 to 5
        // elements reserves 8.
        const std::size_t capacity = std::max(count, std::size_t{slot.capacity} * 2);
        const Heap::Offset larger = _heap.Allocate(capacity * type.size);
        std::memcpy(_heap.At<std::byte>(larger), _heap.At<std::byte>(slot.elements),
                    std::size_t{slot.count} * type.size);
        _heap.Release(slot.elements);
        slot.elements = larger;
        slot.capacity = static_cast<std::uint32_t>(capacity);
    }
    slot.elementTag = type.tag;
    slot.count = static_cast<std::uint32_t>(count);
}

int CollectionStore::LiveCount() const {
    return static_cast<int>(std::ranges::count_if(_slots.All(), SlotTable<Slot>::InUse));
}

void CollectionStore::SerializeHandles(SimBitStream& stream) {
    _slots.Serialize(stream);
}

}  // namespace tandor::sim
