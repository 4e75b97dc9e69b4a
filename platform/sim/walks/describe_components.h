/*
 * Turns a list of component types into a table of sizes, names and functions, so that code holding
 * only an untyped pointer can serialize, print or reset a component.
 */
#pragma once

#include "platform/sim/frame/entity_store.h"
#include "platform/sim/walks/frame_printer.h"
#include "platform/sim/walks/frame_serializer.h"

namespace tandor::sim {

// The functions cast the pointer straight back to `T`, so a component must be used only with the
// row of its own type.
template <class T>
ComponentType DescribeComponent() {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 8, "A frame is copied as plain memory");
    return {
        .name = ClassName(typeid(T)),
        .size = sizeof(T),
        .singleton = T::COMPONENT.singleton,
        .serialize = [](void* component,
                        FrameSerializer& serializer) { serializer.Serialize(*static_cast<T*>(component)); },
        .print = [](const void* component, std::string_view label,
                    FramePrinter& printer) { printer.Print(label, *static_cast<const T*>(component)); },
        .onRemoved = [](void* component) { ClearPointers(*static_cast<T*>(component)); },
    };
}

/// The table that a game hands to its frames.
template <class... Components>
std::span<const ComponentType> DescribeComponents(TypeList<Components...>) {
    static_assert(sizeof...(Components) <= EntityStore::MAX_COMPONENT_TYPES);
    static_assert(
        [] {
            // The fold runs left to right, so the third component must declare index 2.
            int place = 0;
            return ((Components::COMPONENT.index == place++) && ...);
        }(),
        "A component's index must be its place in the list");

    // Being static, the table outlives the call and the returned span stays valid. Each distinct
    // list gets its own.
    static const ComponentType types[] = {DescribeComponent<Components>()...};
    return types;
}

}  // namespace tandor::sim
