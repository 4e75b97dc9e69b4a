#pragma once

#include <string>

namespace tandor::sandbox {

struct World;

/// If the match is a live event's race, credits its winner with a share of what was staked on the loser.
void PayWinnersShare(World& world, const std::string& matchId, const std::string& winnerId);

}  // namespace tandor::sandbox
