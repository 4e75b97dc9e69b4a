#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/frame/frame.h"

namespace tandor::sim {

/// Exposes state that lives outside the frame, by rolling back every few ticks and simulating them all again.
class ForcedRollback {
public:
    ForcedRollback(const Frame& start, int depthTicks) : _depthTicks(depthTicks), _saved(start.Clone()) {}

    /// Call after each verified tick. Describes the mismatch when the second simulation ends elsewhere.
    std::optional<std::string> Check(const Frame& verified, const TickInput& input);

private:
    int _depthTicks;
    std::unique_ptr<Frame> _saved;
    std::vector<TickInput> _inputs;
};

}  // namespace tandor::sim
