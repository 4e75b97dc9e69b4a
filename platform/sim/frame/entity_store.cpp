/*
 * Keeps entities in a slot table and their components as heap blocks that sit in two linked lists
 * at once: the chain of their type and the sibling list of their entity. Removal takes a block off
 * the sibling list and clears its entity; Sweep later unlinks it from the chain and releases it to
 * the heap. Since the links are heap offsets, a copied store works only over a heap copied along
 * with it.
 */
#include "platform/sim/frame/entity_store.h"

#include <cstring>
#include <utility>

#include "platform/sim/walks/frame_printer.h"
#include "platform/sim/walks/frame_serializer.h"

namespace tandor::sim {
namespace {

using UntypedRange = ComponentRange<std::byte, Attached<std::byte>>;

}  // namespace

EntityStore::EntityStore(Heap& heap, std::span<const ComponentType> types, std::size_t capacity)
    : _heap(heap), _types(types), _slots(capacity, "The frame has too many entities") {}

EntityHandle EntityStore::Create(AssetId prototype) {
    const std::uint32_t index = _slots.Claim();
    _slots[index].prototype = prototype;
    return {static_cast<std::int32_t>(index), static_cast<std::int32_t>(_slots[index].version)};
}

void EntityStore::Destroy(EntityHandle entity) {
    const Slot* slot = Find(entity);
    if (!slot) return;
    // Hide reuses the sibling link for the removed list, so the next component is read before the
    // call changes it.
    for (Heap::Offset at = slot->firstComponent; at != 0;) Hide(std::exchange(at, NodeAt(at).sibling));
    _slots.Release(entity.Index);
}

void* EntityStore::AddComponent(EntityHandle entity, int type) {
    const ComponentType& description = _types[type];
    Chain& chain = _chains[type];
    if (!Find(entity) || FindComponent(entity, type) || (description.singleton && chain.count > 0)) {
        throw SimError(Format("{0} cannot be added to entity {1}", description.name, entity));
    }

    // Allocation comes before any link is changed, so a full heap throws with the lists and the
    // count intact.
    const Heap::Offset at = _heap.Allocate(sizeof(Node) + description.size);
    const Heap::Offset sibling = std::exchange(_slots[entity.Index].firstComponent, at);
    // The node goes to the front of its entity's list but to the end of its type's chain, which
    // keeps creation order.
    NodeAt(at) = {.entity = entity, .previous = chain.last, .next = 0, .sibling = sibling, .type = type};
    (chain.last != 0 ? NodeAt(chain.last).next : chain.first) = at;
    chain.last = at;
    ++chain.count;
    // Heap blocks are not cleared and may still hold an old component's bytes.
    return std::memset(NodeAt(at).Component(), 0, description.size);
}

bool EntityStore::RemoveComponent(EntityHandle entity, int type) {
    if (!FindComponent(entity, type)) return false;
    // FindComponent has shown that the type is in the list, so the walk needs no end check.
    Heap::Offset* link = &_slots[entity.Index].firstComponent;
    while (NodeAt(*link).type != type) link = &NodeAt(*link).sibling;
    Hide(std::exchange(*link, NodeAt(*link).sibling));
    return true;
}

void EntityStore::Hide(Heap::Offset at) {
    Node& node = NodeAt(at);
    _types[node.type].onRemoved(node.Component());
    // The count drops at once, so a singleton can be added again in the same tick. The links
    // `previous` and `next` stay for loops that stand on the node.
    --_chains[node.type].count;
    node.entity = {};
    node.sibling = std::exchange(_removed, at);
}

void EntityStore::Sweep() {
    while (const Heap::Offset at = _removed) {
        const Node& node = NodeAt(at);
        // With A, B, C in the chain and B removed, A.next becomes C and C.previous becomes A; at
        // an end, `first` or `last` moves instead.
        Chain& chain = _chains[node.type];
        (node.previous != 0 ? NodeAt(node.previous).next : chain.first) = node.next;
        (node.next != 0 ? NodeAt(node.next).previous : chain.last) = node.previous;
        _removed = node.sibling;
        _heap.Release(at);
    }
}

std::vector<EntityHandle> EntityStore::Entities() const {
    std::vector<EntityHandle> entities;
    std::int32_t index = 0;
    for (const Slot& slot : _slots.All()) {
        if (_slots.InUse(slot)) entities.push_back({index, static_cast<std::int32_t>(slot.version)});
        ++index;
    }
    return entities;
}

void EntityStore::ThrowMissing(EntityHandle entity, int type) const {
    const std::string holder = entity.IsValid() ? "Entity " + entity.ToString() : "The frame";
    throw SimError(Format("{0} has no {1}", holder, _types[type].name));
}

void EntityStore::CopyFrom(const EntityStore& other) {
    _slots = other._slots;
    _chains = other._chains;
    _removed = other._removed;
}

void EntityStore::Serialize(FrameSerializer& serializer) {
    SimBitStream& stream = serializer.Stream();
    _slots.Serialize(stream);
    // Follows the slot table because, on reading, only that tells which slots are in use.
    for (std::uint32_t index = 0; index < _slots.All().size(); ++index) {
        if (_slots.Find(index)) stream.Serialize(_slots[index].prototype);
    }

    // The old offsets mean nothing in the heap that Frame::Read has cleared; AddComponent builds
    // the chains afresh.
    if (stream.IsReading()) {
        _chains = {};
        _removed = 0;
    }
    for (int type = 0; type < std::ssize(_types); ++type) {
        if (stream.IsReading()) {
            ReadComponents(type, serializer);
        } else {
            WriteComponents(type, serializer);
        }
    }
}

void EntityStore::WriteComponents(int type, FrameSerializer& serializer) const {
    // The count leaves out hidden nodes and the range skips them, so the two agree even before
    // Sweep.
    int count = _chains[type].count;
    serializer.Serialize(count);
    for (auto [entity, component] : UntypedRange(*this, type)) {
        serializer.Serialize(entity);
        _types[type].serialize(&component, serializer);
    }
}

void EntityStore::ReadComponents(int type, FrameSerializer& serializer) {
    std::uint32_t count = 0;
    serializer.Serialize(count);
    for (; count > 0; --count) {
        EntityHandle entity;
        serializer.Serialize(entity);
        _types[type].serialize(AddComponent(entity, type), serializer);
    }
}

void EntityStore::Print(FramePrinter& printer) const {
    for (int type = 0; type < std::ssize(_types); ++type) {
        for (const auto [entity, component] : UntypedRange(*this, type)) {
            _types[type].print(&component, Format("{0} of {1}", _types[type].name, entity), printer);
        }
    }
}

}  // namespace tandor::sim
