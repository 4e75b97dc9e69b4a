#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Turns a player's three buttons into effects.
class InputSystem final : public EntitySystem<Bot> {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
};

/// Lays out the map's boost pads, and speeds up the racers on them.
class SpeedModifierSystem final : public EntitySystem<Bot> {
public:
    void OnInit(SimFrame& frame) override;
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
};

/// Speeds up the racer who trails, the more the further behind.
class SlipstreamSystem final : public SimSystem {
public:
    bool StartEnabled() const override { return false; }
    void Update(SimFrame& frame) override;
};

/// Moves the racers and counts their laps. One that runs into the other's back stands still.
class MovementSystem final : public EntitySystem<Bot> {
public:
    bool StartEnabled() const override { return false; }
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
};

}  // namespace tandor::sim
