#pragma once

#include <bitset>

#include "platform/sim/frame/collection_store.h"
#include "platform/sim/sim_bit_stream.h"
#include "platform/sim/walks/fields.h"

namespace tandor::sim {

/// Writes or reads records field by field, with the content of their collections. Padding never reaches the bytes.
class FrameSerializer {
public:
    FrameSerializer(SimBitStream& stream, CollectionStore& collections) : _stream(stream), _collections(collections) {}

    SimBitStream& Stream() { return _stream; }
    [[noreturn]] void Fail(std::string_view reason) const { _stream.Fail(reason); }

    /// The distinct live collections that the records so far have named.
    int CollectionsReached() const { return static_cast<int>(_reached.count()); }

    template <class T>
    void Serialize(T& value) {
        if constexpr (Record<T>) {
            value.WithFields([&]<class... Fields>(Fields&... fields) {
                static_assert(FillsRecord<T, Fields...>(), "A field is missing from the record's list");
                (this->Serialize(fields), ...);
            });
        } else if constexpr (IS_ARRAY<T>) {
            for (auto& element : value) Serialize(element);
        } else if constexpr (requires { value.Serialize(*this); }) {
            value.Serialize(*this);
        } else {
            _stream.Serialize(value);
        }
    }

    void Serialize(EntityHandle& entity) { _stream.SerializeAll(entity.Index, entity.Version); }

    void Serialize(QBoolean& flag) {
        std::int32_t number = flag;
        _stream.Serialize(number);
        flag = number != 0;
    }

    /// A collection that two fields share is carried once, and is shared again after reading.
    template <class T>
    void Serialize(FrameList<T>& list) {
        _stream.Serialize(list.Ptr);
        if (!_collections.Find(list.Ptr) || _reached[CollectionStore::IndexOf(list.Ptr)]) return;
        _reached.set(CollectionStore::IndexOf(list.Ptr));

        auto count = static_cast<std::uint32_t>(_collections.Elements<T>(list.Ptr).size());
        _stream.Serialize(count);
        if (_stream.IsReading()) _collections.Resize(list.Ptr, ElementType::Of<T>(), _stream.CheckedCount(count, 8));
        for (T& element : _collections.Elements<T>(list.Ptr)) {
            if (_stream.IsReading()) element = {};
            Serialize(element);
        }
    }

private:
    SimBitStream& _stream;
    CollectionStore& _collections;
    std::bitset<CollectionStore::CAPACITY> _reached;
};

}  // namespace tandor::sim
