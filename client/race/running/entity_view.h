#pragma once

#include "platform/engine/objects/component.h"
#include "simulation/model/sim_game.h"

namespace tandor {

/// Links an object to the entity that it shows. It is on the object before the view's template runs.
class EntityView : public Component {
public:
    /// Raised once the template's components have been created, so subscribe in `OnCreate`.
    Event<sim::SimGame&> OnEntityInstantiated;

    /// The entity has left the race, and the object goes at the end of the frame. Not raised when the game stops.
    Event<sim::SimGame&> OnEntityDestroyed;

    explicit EntityView(sim::EntityHandle entity) : _entity(entity) {}

    sim::EntityHandle EntityRef() const { return _entity; }

private:
    sim::EntityHandle _entity;
};

}  // namespace tandor
