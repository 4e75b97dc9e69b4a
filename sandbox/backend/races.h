#pragma once

#include <optional>
#include <string>

#include "sandbox/backend/race_result.h"
#include "sandbox/state/database.h"

namespace tandor::sandbox {

struct World;

/// One player's part in a race. The two players of a match have an entry each, under the same race id.
struct RaceEntry {
    std::string playerId;
    std::string raceId;
    std::string tournamentId;  ///< Empty for a ghost.
    std::string arenaId;
    std::string trackId;
    std::string racer;     ///< The token address of an NFT racer, or empty.
    std::string joinTime;  ///< By the client's clock, as it was sent: the race key signs this text.
};

/// Stores the entry as a pending race.
Row EnterRace(World& world, const RaceEntry& entry);

/// Puts the entry's race in progress once that many have entered it.
void StartWhenAllHaveJoined(World& world, const RaceEntry& entry, int64_t expectedRacers);

/// A tournament has at most one race that is pending or in progress.
std::optional<Row> FindOpenRace(World& world, const std::string& tournamentId);

/// Closes an open race, rewards a win and moves the tournament on.
void FinishRace(World& world, const Row& race, RaceResult result);

/// Closes the races that were abandoned, so that no tournament waits for ever.
void ExpireRaces(World& world);

}  // namespace tandor::sandbox
