#pragma once

#include "client/app/service_locator.h"
#include "client/race/running/entity_view.h"
#include "client/race_view/track/race_path.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// The base of the views that show an entity on the track.
class TrackEntityView : public Component {
protected:
    void OnCreate() override {
        _entityView = GetObject().Get<EntityView>();
        _entityView->OnEntityInstantiated.Subscribe(*this, [this](sim::SimGame& game) {
            _racePath = ServiceLocator::Get<RacePath>();
            OnEntityInstantiated(game.Predicted());
        });
    }

    /// Takes the predicted frame, since in an online race the verified one does not have the entity yet.
    virtual void OnEntityInstantiated(const sim::SimFrame& frame) = 0;

    EntityView& Link() const { return *_entityView; }
    sim::EntityHandle Entity() const { return _entityView->EntityRef(); }
    const RacePath& Track() const { return *_racePath; }

private:
    Ref<EntityView> _entityView;
    Ref<RacePath> _racePath;
};

}  // namespace tandor
