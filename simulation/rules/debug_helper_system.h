#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Carries out the debug menu's commands, in a race that allows them.
class DebugHelperSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace tandor::sim
