#pragma once

#include "client/app/service_locator.h"
#include "platform/engine/objects/component.h"
#include "platform/sim/values/handles.h"

namespace tandor {

/// Holds the player at whom cards are aimed, for as long as the race scene lasts.
class GamePlayService : public Component {
public:
    Event<sim::PlayerSlot> onSelectedTargetPlayer;

    /// Nobody leaves the choice to the simulation.
    sim::PlayerSlot SelectedTargetPlayer() const { return _selectedTargetPlayer; }

    void SetSelectedTargetPlayer(sim::PlayerSlot player) {
        _selectedTargetPlayer = player;
        onSelectedTargetPlayer.Raise(player);
    }

protected:
    void OnCreate() override { ServiceLocator::Replace(*this); }

    void OnDestroy() override {
        if (ServiceLocator::TryGet<GamePlayService>() == Ref<GamePlayService>(this)) ServiceLocator::Unregister(*this);
    }

private:
    sim::PlayerSlot _selectedTargetPlayer;
};

}  // namespace tandor
