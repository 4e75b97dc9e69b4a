#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Tests the tick's lane changes, and turns every collision between the racers into damage, a slow and a push back.
class MovementCollisionSystem final : public SimSystem {
public:
    bool StartEnabled() const override { return false; }
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
};

/// Has the lane change that the racer has just made tested later in the tick.
void AddMovementCollisionCheck(SimFrame& frame, const MovementCollisionCheckData& check);

/// Counts at most once a second, however long the two stay together.
void RecordRearEndCollision(SimFrame& frame, const Bot& behind, const Bot& ahead);

}  // namespace tandor::sim
