#pragma once

#include "platform/sim/frame/heap.h"
#include "platform/sim/frame/slot_table.h"
#include "platform/sim/values/handles.h"

namespace tandor::sim {

class SimBitStream;

/// What a collection holds. The tag keeps a handle from another frame from being read as the wrong type.
struct ElementType {
    std::uint32_t tag = 0;
    std::uint32_t size = 0;

    template <class T>
    static consteval ElementType Of() {
        return {static_cast<std::uint32_t>(AssetIdOf(__PRETTY_FUNCTION__)), sizeof(T)};
    }
};

/// A frame's lists and dictionaries, without their types. A handle is a slot's index and the low bits of its version.
class CollectionStore {
public:
    static constexpr int INDEX_BITS = 13;
    static constexpr std::uint32_t CAPACITY = 1 << INDEX_BITS;

    struct Slot {
        std::uint32_t version = 0;
        std::uint32_t elementTag = 0;
        Heap::Offset elements = 0;
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
    };

    explicit CollectionStore(Heap& heap) : _heap(heap) {}

    std::uint32_t Allocate(ElementType type, std::uint32_t capacity);

    /// Does nothing for a null or stale handle.
    void Free(std::uint32_t handle);

    static std::uint32_t IndexOf(std::uint32_t handle) { return handle % CAPACITY; }

    /// Null for a null or stale handle.
    const Slot* Find(std::uint32_t handle) const {
        const Slot* slot = _slots.Find(IndexOf(handle));
        return slot && (slot->version << INDEX_BITS | IndexOf(handle)) == handle ? slot : nullptr;
    }

    template <class T>
    std::span<T> Elements(std::uint32_t handle) const {
        const Slot* slot = Find(handle);
        if (!slot || slot->elementTag != ElementType::Of<std::remove_const_t<T>>().tag) return {};
        return {_heap.At<T>(slot->elements), slot->count};
    }

    /// New elements are not cleared. Throws `SimError` when a collection that does not exist would have to grow.
    void Resize(std::uint32_t handle, ElementType type, std::size_t count);

    int LiveCount() const;
    std::size_t UsedBytes() const { return _slots.All().size_bytes(); }
    void CopyFrom(const CollectionStore& other) { _slots = other._slots; }

    /// Carries which handles are live. After reading, each is empty and takes its type from its first `Resize`.
    void SerializeHandles(SimBitStream& stream);

private:
    Heap& _heap;
    SlotTable<Slot> _slots{CAPACITY, "The frame has too many collections"};
};

}  // namespace tandor::sim
