#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/state/database.h"

// A match is open from the pairing of two tickets until the referee settles it, or it is voided or expires.
namespace tandor::sandbox {

struct World;

constexpr int RACERS_PER_MATCH = 2;

/// Player ids; none unless the match is open.
std::vector<std::string> MembersOfOpenMatch(World& world, const std::string& matchId);

/// Refuses unless the match is open and the player is in it.
Row OwnOpenMatch(World& world, const std::string& playerId, const std::string& matchId);

/// No winner means that neither finished. False when the match is not open or the winner is not in it.
bool SettleMatch(World& world, const std::string& matchId, const std::optional<std::string>& winnerId);

/// False when the match is not open.
bool VoidMatch(World& world, const std::string& matchId);

void ExpireMatches(World& world);

/// For a start of the sandbox, whose relay has no rooms: settles each open match that a racer has joined as its
/// referee does when the room goes. A race under way ends with neither finishing, one that never started is void.
void SettleMatchesWithoutRooms(World& world);

}  // namespace tandor::sandbox
