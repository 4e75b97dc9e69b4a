#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "platform/sim/values/handles.h"

namespace tandor::sim {

/// A type that lists its fields with `SIM_FIELDS` or `SIM_RECORD`.
template <class T>
concept Record = requires { T::FIELD_NAMES; };

template <class T>
constexpr bool IS_ARRAY = false;
template <class T, std::size_t N>
constexpr bool IS_ARRAY<std::array<T, N>> = true;

template <class T>
constexpr bool IS_COLLECTION = false;
template <class T>
constexpr bool IS_COLLECTION<FrameList<T>> = true;

template <Record T>
constexpr std::string_view FieldName(std::size_t index) {
    std::string_view names = T::FIELD_NAMES;
    for (; index > 0; --index) names.remove_prefix(names.find(',') + 1);
    if (names.starts_with(' ')) names.remove_prefix(1);
    return names.substr(0, names.find(','));
}

template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    record.WithFields([&](auto&... fields) { (visit(fields), ...); });
}

/// Visits the fields that are not records themselves, at any depth. It does not look into collections.
template <class T, class Visitor>
void ForEachLeaf(T& value, Visitor&& visit) {
    if constexpr (Record<T>) {
        ForEachField(value, [&](auto& field) { ForEachLeaf(field, visit); });
    } else {
        visit(value);
    }
}

/// Forgets a record's collections without freeing them.
template <class T>
void ClearPointers(T& record) {
    ForEachLeaf(record, []<class Leaf>(Leaf& leaf) {
        if constexpr (IS_COLLECTION<Leaf>) leaf = {};
    });
}

/// False when the listed fields do not fill the record, which means that one was forgotten.
template <class T, class... Fields>
constexpr bool FillsRecord() {
    std::size_t end = 0;
    const auto alignTo = [&](std::size_t alignment) { end = (end + alignment - 1) / alignment * alignment; };
    ((alignTo(alignof(Fields)), end += sizeof(Fields)), ...);
    alignTo(alignof(T));
    return end == sizeof(T) || std::is_empty_v<T>;
}

}  // namespace tandor::sim
