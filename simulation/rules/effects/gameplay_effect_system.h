#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Steps every effect once a tick: waiting, applied on each tick of its duration, removed, and gone a tick later.
class GameplayEffectSystem final : public SimSystem {
public:
    bool StartEnabled() const override { return false; }
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
};

}  // namespace tandor::sim
