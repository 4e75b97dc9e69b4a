#pragma once

#include <span>

#include "platform/sim/frame/heap.h"
#include "platform/sim/frame/slot_table.h"
#include "platform/sim/values/handles.h"

namespace tandor::sim {

class FramePrinter;
class FrameSerializer;

/// What the frame needs to handle a component without knowing its type; see `DescribeComponents`.
struct ComponentType {
    std::string name;
    std::size_t size;
    bool singleton;
    void (*serialize)(void* component, FrameSerializer& serializer);
    void (*print)(const void* component, std::string_view label, FramePrinter& printer);
    void (*onRemoved)(void* component);
};

/// A frame's entities and their components, without the components' types.
///
/// Each component is a heap block, linked to the others of its type in order of creation. A removed one is hidden at
/// once but stays linked until `Sweep`, so that a loop standing on it can go on.
class EntityStore {
public:
    static constexpr int MAX_COMPONENT_TYPES = 32;

    struct Slot {
        std::uint32_t version = 0;
        Heap::Offset firstComponent = 0;
        AssetId prototype = 0;
    };

    /// Lies just before a component's fields.
    struct Node {
        /// None once the component is removed.
        EntityHandle entity;
        Heap::Offset previous;
        Heap::Offset next;

        /// The entity's next component; after removal, the next removed one.
        Heap::Offset sibling;
        std::int32_t type;

        void* Component() { return this + 1; }
    };

    /// The components of one type.
    struct Chain {
        Heap::Offset first = 0;
        Heap::Offset last = 0;
        int count = 0;
    };

    EntityStore(Heap& heap, std::span<const ComponentType> types, std::size_t capacity);

    EntityHandle Create(AssetId prototype);
    void Destroy(EntityHandle entity);

    const Slot* Find(EntityHandle entity) const {
        const Slot* slot = _slots.Find(entity.Index);
        return slot && slot->version == static_cast<std::uint32_t>(entity.Version) ? slot : nullptr;
    }

    void* FindComponent(EntityHandle entity, int type) const {
        const Slot* slot = Find(entity);
        for (Heap::Offset at = slot ? slot->firstComponent : 0; at != 0; at = NodeAt(at).sibling) {
            if (NodeAt(at).type == type) return NodeAt(at).Component();
        }
        return nullptr;
    }

    /// Zero-filled. Throws `SimError` for a stale entity, a component that it has already, or a second singleton.
    void* AddComponent(EntityHandle entity, int type);
    bool RemoveComponent(EntityHandle entity, int type);

    const Chain& ChainOf(int type) const { return _chains[type]; }
    Node& NodeAt(Heap::Offset at) const { return *_heap.At<Node>(at); }
    std::vector<EntityHandle> Entities() const;
    [[noreturn]] void ThrowMissing(EntityHandle entity, int type) const;

    void Sweep();
    std::size_t UsedBytes() const { return _slots.All().size_bytes() + sizeof(_chains); }
    void CopyFrom(const EntityStore& other);
    void Serialize(FrameSerializer& serializer);
    void Print(FramePrinter& printer) const;

private:
    void Hide(Heap::Offset at);
    void ReadComponents(int type, FrameSerializer& serializer);
    void WriteComponents(int type, FrameSerializer& serializer) const;

    Heap& _heap;
    std::span<const ComponentType> _types;
    SlotTable<Slot> _slots;
    std::array<Chain, MAX_COMPONENT_TYPES> _chains{};
    Heap::Offset _removed = 0;
};

/// A component together with its entity.
template <class T>
struct Attached {
    EntityHandle entity;
    T& component;
};

/// The components of one type in order of creation, as `T&` or as `Attached<T>`.
///
/// A loop over it skips those that are removed meanwhile and does not reach those that are added meanwhile.
template <class T, class Item>
class ComponentRange {
public:
    struct End {};

    ComponentRange(const EntityStore& store, int type)
        : _store(&store), _at(store.ChainOf(type).first), _last(store.ChainOf(type).last) {
        SkipRemoved();
    }

    ComponentRange begin() const { return *this; }
    End end() const { return {}; }
    bool operator==(End) const { return _at == 0; }

    Item operator*() const {
        EntityStore::Node& node = _store->NodeAt(_at);
        T& component = *static_cast<T*>(node.Component());
        if constexpr (std::is_reference_v<Item>) {
            return component;
        } else {
            return {node.entity, component};
        }
    }

    void operator++() {
        Step();
        SkipRemoved();
    }

private:
    void Step() { _at = _at == _last ? 0 : _store->NodeAt(_at).next; }
    void SkipRemoved() {
        while (_at != 0 && !_store->NodeAt(_at).entity.IsValid()) Step();
    }

    const EntityStore* _store;
    Heap::Offset _at;
    Heap::Offset _last;
};

}  // namespace tandor::sim
