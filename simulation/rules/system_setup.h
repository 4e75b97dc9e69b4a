#pragma once

#include "simulation/model/setup/race_context.h"

namespace tandor::sim {

/// The rules of a race.
struct SystemSetup {
    /// In the order of the tick, which is itself one of the rules.
    static SimSystems CreateSystems();
};

}  // namespace tandor::sim
