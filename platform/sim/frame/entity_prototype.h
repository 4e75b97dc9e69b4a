#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/sim/frame/frame.h"

namespace tandor::sim {

/// How a prototype names an entity: the n-th of its map, from 1. Outside a map, 1 is the entity being created.
constexpr EntityHandle MapEntity(int sceneIndexPlusOne) {
    return {.Index = sceneIndexPlusOne};
}

/// The authored components that an entity starts with, written as values of the components' own types.
///
///     EntityPrototype wall;
///     wall.Add(Obstacle{.Lanes = wall.List<std::uint8_t>({0, 1})});
///
/// Every entity that is made from it gets collections of its own. A fault in the authored values is logged, and the
/// entity is made all the same.
class EntityPrototype : public SimAsset {
public:
    /// The content key of what the client shows for the entity; empty for nothing.
    std::string View;

    template <class T>
    EntityPrototype& Add(const T& component = {}) {
        _components.push_back({component, [](const std::any& authored, const Context& context) {
                                   T value = std::any_cast<T>(authored);
                                   Materialize(value, context);
                                   context.frame.Set(context.entity, value);
                               }});
        return *this;
    }

    /// The authored content of a collection field of this prototype. Empty content makes no collection at all.
    template <class T>
    FrameList<T> List(std::vector<T> elements) {
        if (elements.empty()) return {};
        _lists.emplace_back(std::move(elements));
        return {static_cast<std::uint32_t>(_lists.size())};
    }

    template <class K, class V>
    FrameDictionary<K, V> Dictionary(std::vector<DictionaryEntry<K, V>> entries) {
        return List(std::move(entries));
    }

    /// `batch` holds the entities that `MapEntity` counts.
    void AddTo(Frame& frame, EntityHandle entity, std::span<const EntityHandle> batch) const;

private:
    struct Context {
        const EntityPrototype& prototype;
        Frame& frame;
        EntityHandle entity;
        std::span<const EntityHandle> batch;
    };

    struct Component {
        std::any authored;
        void (*addToEntity)(const std::any& authored, const Context& context);
    };

    /// Turns the authored handles in a value into handles of the frame.
    template <class T>
    static void Materialize(T& value, const Context& context) {
        ForEachLeaf(value, [&]<class Leaf>(Leaf& leaf) {
            if constexpr (IS_COLLECTION<Leaf>) MaterializeCollection(leaf, context);
            if constexpr (std::same_as<Leaf, EntityHandle>) leaf = ResolveMapEntity(leaf.Index, context);
        });
    }

    template <class T>
    static void MaterializeCollection(FrameList<T>& field, const Context& context) {
        if (!field.IsValid()) return;
        const auto& authored = std::any_cast<const std::vector<T>&>(context.prototype._lists.at(field.Ptr - 1));
        const auto collection = context.frame.Allocate(field, static_cast<std::uint32_t>(authored.size()));
        for (T element : authored) {
            if constexpr (IS_DICTIONARY_ENTRY<T>) {
                Materialize(element.Key, context);
                if (collection.ContainsKey(element.Key)) {
                    ReportDuplicateKey();
                    continue;
                }
                Materialize(element.Value, context);
                collection.Set(element.Key, element.Value);
            } else {
                Materialize(element, context);
                collection.Add(element);
            }
        }
    }

    static EntityHandle ResolveMapEntity(int sceneIndexPlusOne, const Context& context);
    static void ReportDuplicateKey();

    std::vector<Component> _components;
    std::vector<std::any> _lists;
};

/// A track as the simulation sees it: the entities that exist from the start.
struct Map : SimAsset {
    static constexpr std::uint32_t HANDLE_SEED = 5;

    /// The scene that the client loads for it.
    std::string Scene;
    std::vector<EntityPrototype> Entities;
};

}  // namespace tandor::sim
