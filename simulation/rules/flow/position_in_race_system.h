#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Ranks the two racers, and tells the reactions of an overtake.
class PositionInRaceSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace tandor::sim
