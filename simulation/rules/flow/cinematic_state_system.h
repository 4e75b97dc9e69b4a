#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Holds the race during the intro, until one player has seen it out, all have skipped it, or time is up.
class CinematicStateSystem final : public SimSystem {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
};

}  // namespace tandor::sim
