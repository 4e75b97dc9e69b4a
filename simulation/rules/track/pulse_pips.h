#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Lets a racer collect the pip that it drives over.
class PulsePipeCollisionSystem final : public EntitySystem<Bot> {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
};

/// Lays rows of pips along the lap, at random distances and on random lanes, and none on a boost pad.
void CreatePulsePipes(SimFrame& frame, std::uint8_t lap);
void DestroyRemainingPulsePips(SimFrame& frame);
void InitializePulsePipsTimer(SimFrame& frame);

/// Now and then brings back the collected pips that no racer is near.
void CheckPipsRespawn(SimFrame& frame);

}  // namespace tandor::sim
