#pragma once

#include <string>

#include "sandbox/state/world.h"

namespace tandor::sandbox {

const Json& PodOf(const World& world, const std::string& podId);

/// Gives the player an unopened pod, and gives back the id of its receipt.
std::string GrantPod(World& world, const std::string& playerId, const std::string& podId, const std::string& cause);

/// Draws the pod from weights by pod id. With no weights there is no pod, and the id is empty.
std::string GrantDrawnPod(World& world, const std::string& playerId, const Json& weights, const std::string& cause);

/// The "rewardPackage" of a race or a tournament; null for an empty id.
Json PodSummary(World& world, const std::string& receiptId);

}  // namespace tandor::sandbox
