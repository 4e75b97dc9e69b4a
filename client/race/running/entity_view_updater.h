#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/race/running/entity_view.h"
#include "client/race/running/sim_callbacks.h"

namespace tandor {

/// Creates and destroys objects together with the entities whose prototypes name a view.
///
/// A racer gets its object from the verified frame, ahead of the events of the tick in which it joins. Everything else
/// follows the predicted frame after each update, so read it there: the verified frame may not have it yet.
class EntityViewUpdater : public SimCallbacks {
public:
    /// `variant` is what the `*` of the pattern stood for.
    using Builder = std::function<void(Object& view, const std::string& variant)>;

    /// The pattern is a view key such as "PulsePipeView", or a family such as "Trap-*". The first that fits is used,
    /// and an entity that none fits is not shown.
    void AddView(std::string pattern, Builder build) { _kinds.push_back({std::move(pattern), std::move(build)}); }

    /// Empty for an entity that has no view.
    Ref<EntityView> GetView(sim::EntityHandle entity) const;

protected:
    void OnCreate() override;
    void OnUpdateView(sim::SimGame& game) override;
    void OnGameDestroyed(sim::SimGame& game) override;

private:
    struct Kind {
        std::string pattern;
        Builder build;
    };

    /// Kept for entities without a view too, so that each is looked up once.
    struct Link {
        sim::EntityHandle entity;
        sim::AssetHandle<sim::EntityPrototype> prototype;
        Ref<EntityView> view;
    };

    void ShowNewRacers();
    void RemoveVanished(sim::SimGame& game);
    void Show(sim::SimGame& game, const sim::SimFrame& frame, sim::EntityHandle entity);
    Ref<EntityView> Build(const std::string& key, const Link& link);

    std::vector<Kind> _kinds;
    std::vector<Link> _links;
};

}  // namespace tandor
