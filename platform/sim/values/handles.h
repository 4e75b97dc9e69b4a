#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/sim/values/record.h"

// The small values by which records refer to other things. All of them mean "none" when they are zero.

namespace tandor::sim {

constexpr int MAX_PLAYERS = 6;

/// A player's place in the session, or nobody. It is stored as the slot plus one, so it never converts by itself.
class PlayerSlot {
public:
    constexpr PlayerSlot() = default;

    /// Nobody for a number outside 0 to 5.
    static constexpr PlayerSlot FromIndex(std::int64_t index) {
        PlayerSlot slot;
        if (index >= 0 && index < MAX_PLAYERS) slot._stored = static_cast<std::int32_t>(index + 1);
        return slot;
    }

    /// The slot number from 0, or -1 for nobody.
    constexpr int Index() const { return _stored - 1; }
    constexpr std::int32_t Stored() const { return _stored; }
    constexpr bool IsValid() const { return _stored != 0; }
    std::string ToString() const { return IsValid() ? std::to_string(Index()) : "None"; }

    friend constexpr bool operator==(PlayerSlot, PlayerSlot) = default;

private:
    std::int32_t _stored = 0;
};

/// Names an entity. It goes stale when the entity is destroyed, and never names a later one.
struct alignas(8) EntityHandle {
    std::int32_t Index = 0;
    std::int32_t Version = 0;

    constexpr bool IsValid() const { return Version != 0; }
    std::string ToString() const { return "E" + std::to_string(Index) + "." + std::to_string(Version); }

    friend constexpr bool operator==(EntityHandle, EntityHandle) = default;
};

using AssetId = std::int64_t;

/// The identifier of the asset at a path (its FNV-1a hash, kept positive).
constexpr AssetId AssetIdOf(std::initializer_list<std::string_view> pathPieces) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const std::string_view piece : pathPieces) {
        for (const char letter : piece) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    return static_cast<AssetId>(hash >> 1);
}

constexpr AssetId AssetIdOf(std::string_view path) {
    return AssetIdOf(std::initializer_list{path});
}

/// Names an asset of one type.
template <class Asset>
struct AssetHandle {
    using AssetType = Asset;

    AssetId Id = 0;

    static constexpr AssetHandle Of(const Asset* asset) { return {asset ? asset->Guid : 0}; }

    constexpr bool IsValid() const { return Id != 0; }
    std::string ToString() const { return std::to_string(Id); }

    friend constexpr bool operator==(AssetHandle, AssetHandle) = default;
};

/// A list on the frame's heap. `Frame::Resolve` gives its elements.
template <class T>
struct FrameList {
    std::uint32_t Ptr = 0;

    constexpr bool IsValid() const { return Ptr != 0; }

    friend constexpr bool operator==(FrameList, FrameList) = default;
};

/// One pair of a `FrameDictionary`.
template <class K, class V>
struct DictionaryEntry {
    K Key;
    V Value;

    SIM_FIELDS(Key, Value)
};

/// A dictionary on the frame's heap: a list of pairs, in the order in which their keys were added.
template <class K, class V>
using FrameDictionary = FrameList<DictionaryEntry<K, V>>;

/// A flag that takes 32 bits, as every flag in a frame does.
class QBoolean {
public:
    constexpr QBoolean(bool value = false) : _value(value) {}
    constexpr operator bool() const { return _value != 0; }

private:
    std::int32_t _value;
};

}  // namespace tandor::sim
