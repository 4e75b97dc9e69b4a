#pragma once

#include <memory>
#include <string>

#include "platform/sim/asset_database.h"
#include "platform/sim/frame/collection_views.h"
#include "platform/sim/frame/entity_store.h"
#include "platform/sim/frame/sim_event.h"
#include "platform/sim/frame/tick_input.h"
#include "platform/sim/walks/hash.h"

namespace tandor::sim {

class EntityPrototype;
struct Map;

/// The limits of a frame. Memory is only touched, and copied, as far as it is used.
struct SimulationConfig : SimAsset {
    std::uint32_t EntityCapacity = 4096;
    std::uint32_t HeapBytes = 8 << 20;
};

/// The state of one tick: entities, components and collections in relocatable memory. A game derives its own from it.
///
/// A reference to a component stays valid until the end of the tick in which the component is removed. What cannot be
/// done (a missing component, a full frame) throws `SimError`, at the same point on every peer.
class Frame {
public:
    Frame(const Frame&) = delete;
    virtual ~Frame() = default;

    /// The tick being simulated, or the last one simulated; 0 before the first.
    int Number() const { return _number; }

    EntityHandle Create() { return _entities.Create(0); }
    EntityHandle Create(const EntityPrototype& prototype);

    /// Takes effect at once, even inside a loop over components. Does nothing for a stale handle.
    void Destroy(EntityHandle entity) { _entities.Destroy(entity); }
    bool Exists(EntityHandle entity) const { return _entities.Find(entity) != nullptr; }
    std::vector<EntityHandle> Entities() const { return _entities.Entities(); }

    /// None for an entity that was not made from a prototype asset.
    AssetHandle<EntityPrototype> PrototypeOf(EntityHandle entity) const;

    template <class T>
    T& Add(EntityHandle entity, const T& component = {}) {
        return *static_cast<T*>(_entities.AddComponent(entity, T::COMPONENT.index)) = component;
    }

    /// Adds or replaces. True only when the component was added; does nothing for a stale handle.
    template <class T>
    bool Set(EntityHandle entity, const T& component) {
        if (!Exists(entity)) return false;
        T* old = Find<T>(entity);
        (old ? *old : Add<T>(entity)) = component;
        return !old;
    }

    /// Like `Destroy`, this forgets the component's collections without freeing them.
    template <class T>
    bool Remove(EntityHandle entity) {
        return _entities.RemoveComponent(entity, T::COMPONENT.index);
    }

    /// Null when the entity is gone or has no such component.
    template <class T>
    const T* Find(EntityHandle entity) const {
        return static_cast<const T*>(_entities.FindComponent(entity, T::COMPONENT.index));
    }

    template <class T>
    T* Find(EntityHandle entity) {
        return const_cast<T*>(std::as_const(*this).template Find<T>(entity));
    }

    template <class T>
    const T& Get(EntityHandle entity) const {
        if (const T* component = Find<T>(entity)) return *component;
        _entities.ThrowMissing(entity, T::COMPONENT.index);
    }

    template <class T>
    T& Get(EntityHandle entity) {
        return const_cast<T&>(std::as_const(*this).template Get<T>(entity));
    }

    template <class T>
    int Count() const {
        return _entities.ChainOf(T::COMPONENT.index).count;
    }

    /// `for (Bot& bot : frame.All<Bot>())`
    template <class T>
    ComponentRange<T, T&> All() {
        return {_entities, T::COMPONENT.index};
    }

    template <class T>
    ComponentRange<const T, const T&> All() const {
        return {_entities, T::COMPONENT.index};
    }

    /// `for (auto [entity, trap] : frame.Each<Trap>())`
    template <class T>
    ComponentRange<T, Attached<T>> Each() {
        return {_entities, T::COMPONENT.index};
    }

    template <class T>
    ComponentRange<const T, Attached<const T>> Each() const {
        return {_entities, T::COMPONENT.index};
    }

    template <class T>
        requires(T::COMPONENT.singleton)
    const T* FindSingleton() const {
        return Count<T>() > 0 ? &*All<T>() : nullptr;
    }

    template <class T>
    T* FindSingleton() {
        return const_cast<T*>(std::as_const(*this).template FindSingleton<T>());
    }

    template <class T>
    const T& Singleton() const {
        if (const T* singleton = FindSingleton<T>()) return *singleton;
        _entities.ThrowMissing({}, T::COMPONENT.index);
    }

    template <class T>
    T& Singleton() {
        return const_cast<T&>(std::as_const(*this).template Singleton<T>());
    }

    template <class T>
    T& GetOrAddSingleton() {
        T* singleton = FindSingleton<T>();
        return singleton ? *singleton : Add<T>(Create());
    }

    /// Makes an empty list or dictionary and stores its handle in the field.
    template <class T>
    CollectionView<T> Allocate(FrameList<T>& field, std::uint32_t capacity = 8) {
        field.Ptr = _collections.Allocate(ElementType::Of<T>(), capacity);
        return Resolve(field);
    }

    /// Frees one collection, not those that its elements name, and clears the field.
    template <class T>
    void Free(FrameList<T>& field) {
        _collections.Free(std::exchange(field.Ptr, 0));
    }

    template <class T>
    CollectionView<T> Resolve(FrameList<T> handle) {
        return {_collections, handle};
    }

    template <class T>
    CollectionView<const T> Resolve(FrameList<T> handle) const {
        return {_collections, handle};
    }

    /// Raises an event from its payload fields, in their order: `frame.Raise<EventBotDead>(bot)`.
    template <class E, class... Payload>
    void Raise(const Payload&... payload) {
        if (_predicted && HasFlag(E::FLAGS, EventFlags::Synced)) return;
        const E event{{{.Id = E::ID, .Tick = _number, .RaisedIn = this}}, payload...};
        _events.Append(event, HashEvent(event));
    }

    /// What the latest tick raised. Events are no part of the state, and are not copied with it.
    const EventQueue& Events() const { return _events; }
    EventQueue& Events() { return _events; }

    /// Simulates the next tick. A predicted tick raises no synced events, and differs in nothing else.
    void Step(const TickInput& input = {}, bool predicted = false);

    virtual std::unique_ptr<Frame> Clone() const = 0;

    /// The other frame must be of the same session. Allocates nothing.
    void CopyFrom(const Frame& other);

    /// The bytes that a copy moves.
    std::size_t UsedBytes() const;

    /// The state in a form that is the same on every peer.
    void Write(SimBitStream& stream) const;

    /// Throws `SimError` for bad bytes, after which the frame is only good for being overwritten.
    void Read(SimBitStream& stream);
    std::uint64_t Checksum() const;
    std::string Dump() const;

    /// The two differ by the collections that were leaked, or handed out in an event.
    int LiveCollections() const { return _collections.LiveCount(); }
    int ReachableCollections() const;

protected:
    Frame(std::span<const ComponentType> components, const SimulationConfig& limits);

    /// Creates the map's entities as one batch, so that they can refer to each other.
    void Load(const Map& map);

private:
    virtual void Simulate(const TickInput& input) = 0;

    // The state that the game keeps outside components.
    virtual void CopyGlobals(const Frame& other) = 0;
    virtual void SerializeGlobals(FrameSerializer& serializer) = 0;
    virtual void PrintGlobals(FramePrinter& printer) const = 0;

    /// Returns the number of collections reached.
    int Serialize(SimBitStream& stream);

    Heap _heap;
    EntityStore _entities;
    CollectionStore _collections{_heap};
    EventQueue _events;
    int _number = 0;
    bool _predicted = false;
};

/// The checksum of a frame, from what `Frame::Write` wrote.
std::uint64_t ChecksumOf(std::span<const std::uint8_t> snapshot);

/// The lines in which the dumps of two frames differ, followed by both dumps in full.
std::string DescribeMismatch(const Frame& ours, const Frame& theirs);

}  // namespace tandor::sim
