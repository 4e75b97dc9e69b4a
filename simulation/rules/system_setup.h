#pragma once

#include "simulation/model/setup/race_context.h"

namespace tandor::sim {

/// The rules of a race.
struct SystemSetup {
    /// In the order of the tick, which is itself one of the rules.
    static SimSystems CreateSystems();

    /// A race as every peer of a room builds it: from the set-up record that the room adopted, and the balancing.
    static RaceSetup CreateRace(RuntimeConfig config, AssetDatabase assets, bool allowDebugCommands);
};

}  // namespace tandor::sim
