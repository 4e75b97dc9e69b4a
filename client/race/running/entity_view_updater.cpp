/*
 * Keeps one link per entity, and with it at most one view object, in step with the simulation's
 * frames. After an update, links whose entity is gone or has another prototype are dropped first,
 * and then each entity of the predicted frame that has no link gets one. Racers are linked
 * earlier, from the verified frame, whenever a tick is verified. A view is built by the first
 * registered pattern that fits the view key of the entity's prototype.
 */
#include "client/race/running/entity_view_updater.h"

#include <algorithm>
#include <optional>

#include "client/race/running/sim_runner.h"
#include "platform/engine/objects/object.h"
#include "platform/sim/frame/entity_prototype.h"

namespace tandor {
namespace {

/// What the pattern's `*` stands for in the key; none when the key does not fit.
std::optional<std::string> Match(std::string_view pattern, std::string_view key) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == key ? std::optional<std::string>("") : std::nullopt;

    // The length check keeps prefix and suffix from sharing characters: the key "A" both starts
    // and ends as "A*A" asks, but 1 + 1 is less than 3, so it does not fit.
    const bool fits = key.size() + 1 >= pattern.size() && key.starts_with(pattern.substr(0, star)) &&
                      key.ends_with(pattern.substr(star + 1));
    if (!fits) return std::nullopt;
    // For "Trap-*" and the key "Trap-Oil" the star is at 5 and the length is 8 + 1 - 6 = 3, which
    // gives "Oil". The star may also stand for nothing, as in "Trap-".
    return std::string(key.substr(star, key.size() + 1 - pattern.size()));
}

}  // namespace

Ref<EntityView> EntityViewUpdater::GetView(sim::EntityHandle entity) const {
    const auto link = std::ranges::find(_links, entity, &Link::entity);
    return link == _links.end() ? nullptr : link->view;
}

void EntityViewUpdater::OnCreate() {
    RaceDispatcher().TickVerified.Subscribe(*this, &EntityViewUpdater::ShowNewRacers);
}

void EntityViewUpdater::OnUpdateView(sim::SimGame& game) {
    RemoveVanished(game);
    for (const sim::EntityHandle entity : game.Predicted().Entities()) Show(game, game.Predicted(), entity);
}

void EntityViewUpdater::OnGameDestroyed(sim::SimGame&) {
    // The list is emptied before the first object is destroyed, so GetView finds nothing while
    // they go. OnEntityDestroyed is not raised on this path.
    for (const Link& link : std::exchange(_links, {})) {
        if (link.view) link.view->GetObject().Destroy();
    }
}

void EntityViewUpdater::ShowNewRacers() {
    sim::SimGame& game = *SimRunner::DefaultGame();
    for (const auto [entity, bot] : game.Verified().Each<sim::Bot>()) Show(game, game.Verified(), entity);
}

void EntityViewUpdater::RemoveVanished(sim::SimGame& game) {
    // After a rollback a handle may stand for something else.
    const sim::SimFrame& frame = game.Predicted();
    // Views are only collected while links are erased. Their listeners are called afterwards, when
    // `_links` is whole again and no longer holds the vanished entities.
    std::vector<Ref<EntityView>> vanished;
    std::erase_if(_links, [&](const Link& link) {
        if (frame.Exists(link.entity) && frame.PrototypeOf(link.entity) == link.prototype) return false;
        if (link.view) vanished.push_back(link.view);
        return true;
    });

    for (const Ref<EntityView>& view : vanished) {
        view->OnEntityDestroyed.Raise(game);
        view->GetObject().Destroy();
    }
}

void EntityViewUpdater::Show(sim::SimGame& game, const sim::SimFrame& frame, sim::EntityHandle entity) {
    // A racer linked from the verified frame comes by again in the predicted one, and must not get
    // a second object.
    if (std::ranges::count(_links, entity, &Link::entity) > 0) return;

    Link link{.entity = entity, .prototype = frame.PrototypeOf(entity)};
    if (const sim::EntityPrototype* prototype = frame.Assets().Find(link.prototype)) {
        Guarded([&] { link.view = Build(prototype->View, link); });
    }
    // Stored before the event is raised, so that a listener can already find the view through
    // GetView.
    _links.push_back(link);
    if (link.view) link.view->OnEntityInstantiated.Raise(game);
}

Ref<EntityView> EntityViewUpdater::Build(const std::string& key, const Link& link) {
    for (const Kind& kind : _kinds) {
        const std::optional<std::string> variant = Match(kind.pattern, key);
        if (!variant) continue;

        const auto build = [&](Object& view) {
            // Added ahead of the kind's own parts, so that the builder finds the EntityView on the
            // object.
            view.Add<EntityView>(link.entity);
            kind.build(view, *variant);
        };
        return GetObject().AddChild(key, build)->Get<EntityView>();
    }
    return nullptr;
}

}  // namespace tandor
