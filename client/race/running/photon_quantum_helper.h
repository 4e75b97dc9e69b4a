#pragma once

#include "client/race/running/sim_runner.h"

namespace tandor {

/// Answers whether a simulation is running.
class PhotonQuantumHelper {
public:
    static bool IsQuantumGameRunning() { return static_cast<bool>(SimRunner::DefaultGame()); }

    /// The latest verified frame; null while no simulation is running.
    static const sim::SimFrame* HasAVerifiedFrame() {
        return IsQuantumGameRunning() ? &SimRunner::DefaultGame()->Verified() : nullptr;
    }
};

}  // namespace tandor
