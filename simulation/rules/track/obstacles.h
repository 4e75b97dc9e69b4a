#pragma once

#include <string_view>

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

constexpr std::string_view ONE_LANE_OBSTACLE_SUFFIX = "-one-lane";
constexpr std::string_view TWO_LANE_OBSTACLE_SUFFIX = "-two-lane";

/// Drops obstacles into the leader's lane as it nears their places, and hurts whoever runs into one.
class ObstacleSystem final : public SimSystem {
public:
    bool StartEnabled() const override { return false; }
    void Update(SimFrame& frame) override;
};

/// Plans the places of the whole race's obstacles: four a lap, and three on the last.
void CreateObstacles(SimFrame& frame);

}  // namespace tandor::sim
