#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/state/database.h"

namespace tandor::sandbox {

struct World;

/// Gives the id of a new event that takes the first match offered from `startAt` on.
std::string AddLiveEvent(World& world, int64_t startAt);

/// The event with the `endedAt` and `winnerId` of its match. Refuses an unknown id.
Row LiveEventOf(World& world, const std::string& id);

/// "pending", "prerace", "racing", "postrace" or "finished".
std::string PhaseOf(const World& world, const Row& event);

/// The racers who have joined the event, in that order.
std::vector<Row> RacersOf(World& world, const Row& event);

}  // namespace tandor::sandbox
