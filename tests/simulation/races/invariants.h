#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulation/model/sim_frame.h"

namespace tandor::sim::test {

/// What must hold after every tick of a race, whatever its players send.
class Invariants {
public:
    /// Names the first that does not.
    std::optional<std::string> FindViolation(const SimFrame& frame);

private:
    std::vector<int> _cardsAtStart;
    int _raceEnds = 0;
};

}  // namespace tandor::sim::test
