#pragma once

#include <concepts>
#include <cstdint>

#include "platform/sim/values/fixed.h"
#include "platform/sim/walks/fields.h"

namespace tandor::sim {

constexpr std::uint32_t HashStep(std::uint32_t hash, std::uint32_t next) {
    return hash * 31 + next;
}

/// The indices of a record's fields in the ordinal order of their names.
template <Record T, std::size_t Count>
consteval std::array<std::size_t, Count> NameOrder() {
    std::array<std::string_view, Count> names;
    for (std::size_t i = 0; i < Count; ++i) names[i] = FieldName<T>(i);

    std::array<std::size_t, Count> order{};
    for (std::size_t i = 0; i < Count; ++i) {
        std::size_t rank = 0;
        for (const std::string_view other : names) rank += other < names[i];
        order[rank] = i;
    }
    return order;
}

/// A record hashes to its seed folded with its fields in the order of their names. Collections count by handle only.
template <class T>
std::uint32_t GetHashCode(const T& value) {
    if constexpr (requires { value.Hash(); }) {
        return value.Hash();
    } else if constexpr (Record<T>) {
        return value.WithFields([](const auto&... fields) {
            static constexpr auto ORDER = NameOrder<T, sizeof...(fields)>();
            const std::array<std::uint32_t, sizeof...(fields)> hashes{GetHashCode(fields)...};
            std::uint32_t hash = T::HASH_SEED;
            for (const std::size_t index : ORDER) hash = HashStep(hash, hashes[index]);
            return hash;
        });
    } else if constexpr (IS_ARRAY<T>) {
        std::uint32_t hash = 0;
        for (const auto& element : value) hash = HashStep(hash, GetHashCode(element));
        return hash;
    } else if constexpr (IS_COLLECTION<T>) {
        return value.Ptr;
    } else if constexpr (std::same_as<T, Fixed>) {
        return GetHashCode(value.Raw());
    } else if constexpr (std::same_as<T, PlayerSlot>) {
        return GetHashCode(value.Stored());
    } else if constexpr (std::same_as<T, EntityHandle>) {
        // The prime keeps a reused slot from hashing like its neighbour.
        return GetHashCode(value.Version) * 1'000'003 + GetHashCode(value.Index);
    } else if constexpr (requires { value.Id; }) {
        return HashStep(T::AssetType::HANDLE_SEED, GetHashCode(value.Id));
    } else if constexpr (sizeof(T) == 8) {
        return static_cast<std::uint32_t>(value ^ value >> 32);
    } else {
        return static_cast<std::uint32_t>(value);
    }
}

/// Unlike a record, an event folds its payload in the order of declaration.
template <class E>
std::uint32_t HashEvent(const E& event) {
    std::uint32_t hash = E::HASH_SEED;
    if constexpr (Record<E>) ForEachField(event, [&](const auto& field) { hash = HashStep(hash, GetHashCode(field)); });
    return hash;
}

}  // namespace tandor::sim
