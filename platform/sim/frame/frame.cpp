/*
 * Advances, copies, serializes and compares the state of a tick. Step runs the game's Simulate
 * between clearing the old events and reclaiming what was removed. Write, Read and
 * ReachableCollections share one Serialize walk, and Checksum hashes the bytes that Write
 * produces, not raw memory. CopyFrom, in contrast, takes the heap as it lies, together with the
 * entity and collection tables that go with it.
 */
#include "platform/sim/frame/frame.h"

#include <unordered_set>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "platform/sim/frame/entity_prototype.h"
#include "platform/sim/walks/frame_printer.h"
#include "platform/sim/walks/frame_serializer.h"

namespace tandor::sim {
namespace {

// Compares lines as a set, so order and repeats do not count: the lines a, a, b against a, c give
// just b.
std::string LinesOnlyIn(const std::string& dump, const std::string& other) {
    const std::vector<std::string> otherLines = Split(other, '\n');
    const std::unordered_set<std::string> shared(otherLines.begin(), otherLines.end());
    std::string text;
    for (const std::string& line : Split(dump, '\n')) {
        if (!shared.contains(line)) text += line + '\n';
    }
    return text;
}

}  // namespace

Frame::Frame(std::span<const ComponentType> components, const SimulationConfig& limits)
    : _heap(limits.HeapBytes), _entities(_heap, components, limits.EntityCapacity) {}

EntityHandle Frame::Create(const EntityPrototype& prototype) {
    const EntityHandle entity = _entities.Create(prototype.Guid);
    try {
        prototype.AddTo(*this, entity, {&entity, 1});
    } catch (const SimError&) {
        // The rules count on an entity having all of its prototype's components.
        Destroy(entity);
        throw;
    }
    return entity;
}

void Frame::Load(const Map& map) {
    std::vector<EntityHandle> batch(map.Entities.size());
    // All entities exist before the first component is added, so the first prototype can already
    // name the last entity.
    for (EntityHandle& entity : batch) entity = Create();
    for (std::size_t i = 0; i < batch.size(); ++i) map.Entities[i].AddTo(*this, batch[i], batch);
}

AssetHandle<EntityPrototype> Frame::PrototypeOf(EntityHandle entity) const {
    const EntityStore::Slot* slot = _entities.Find(entity);
    return {slot ? slot->prototype : 0};
}

void Frame::Step(const TickInput& input, bool predicted) {
    // Raise stamps events with the number and checks the predicted flag, so both are set before
    // Simulate.
    ++_number;
    _predicted = predicted;
    _events.Clear();
    Simulate(input);
    // Sweep puts the removed components on the heap's released list, and Recycle makes that list
    // reusable. In the other order their blocks would wait another tick.
    _entities.Sweep();
    _heap.Recycle();
}

void Frame::CopyFrom(const Frame& other) {
    _number = other._number;
    _heap.CopyFrom(other._heap);
    _entities.CopyFrom(other._entities);
    _collections.CopyFrom(other._collections);
    CopyGlobals(other);
}

std::size_t Frame::UsedBytes() const {
    return _heap.UsedBytes() + _entities.UsedBytes() + _collections.UsedBytes();
}

int Frame::Serialize(SimBitStream& stream) {
    FrameSerializer serializer(stream, _collections);
    // The order of these calls is the byte format, for reading as for writing, and so affects the
    // checksum too.
    stream.Serialize(_number);
    _collections.SerializeHandles(stream);
    SerializeGlobals(serializer);
    _entities.Serialize(serializer);
    return serializer.CollectionsReached();
}

void Frame::Write(SimBitStream& stream) const {
    // One routine serves both directions; with a writing stream it changes nothing.
    const_cast<Frame*>(this)->Serialize(stream);
}

void Frame::Read(SimBitStream& stream) {
    _heap.Clear();
    Serialize(stream);
}

int Frame::ReachableCollections() const {
    // The walk counts the collections as it writes them; only the count is wanted.
    SimBitStream discarded;
    return const_cast<Frame*>(this)->Serialize(discarded);
}

std::uint64_t Frame::Checksum() const {
    SimBitStream stream;
    Write(stream);
    return ChecksumOf(stream.Written());
}

std::string Frame::Dump() const {
    FramePrinter printer(_collections);
    printer.Print("Number", _number);
    printer.Print("LiveCollections", LiveCollections());
    PrintGlobals(printer);
    _entities.Print(printer);
    return printer.Text();
}

std::uint64_t ChecksumOf(std::span<const std::uint8_t> snapshot) {
    return XXH64(snapshot.data(), snapshot.size(), 0);
}

std::string DescribeMismatch(const Frame& ours, const Frame& theirs) {
    const std::string a = ours.Dump();
    const std::string b = theirs.Dump();
    return Format("Only in our frame:\n{0}\nOnly in their frame:\n{1}\nOur frame:\n{2}\nTheir frame:\n{3}",
                  LinesOnlyIn(a, b), LinesOnlyIn(b, a), a, b);
}

}  // namespace tandor::sim
