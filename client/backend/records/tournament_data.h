#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/backend/records/arena_catalog.h"
#include "client/backend/records/pod_reward_package.h"

namespace tandor {

using TournamentRewardPackage = PodRewardPackage;

/// The player's tournament run in one arena.
struct TournamentData {
    enum class TournamentStatus { STATUS_ACTIVE, STATUS_NOT_FOUND };

    std::string arenaId;
    /// The client's own note of whether the backend reported this run.
    TournamentStatus tournamentStatus = TournamentStatus::STATUS_NOT_FOUND;
    std::string id;
    std::string playerId;
    bool finished = false;
    /// The backend has yet to count the last race into the run.
    bool raceInProgress = false;
    std::int64_t startAt = 0;
    int wins = 0;
    int losses = 0;
    /// Races not finished, which every screen counts as losses.
    int dnf = 0;
    std::vector<int> deckCards;
    std::optional<TournamentRewardPackage> rewardPackage;
    std::optional<ArenaCatalog> arenaData;

    bool IsActive() const { return tournamentStatus == TournamentStatus::STATUS_ACTIVE; }
};
BOOST_DESCRIBE_STRUCT(TournamentData, (),
                      (arenaId, id, playerId, finished, raceInProgress, startAt, wins, losses, dnf, deckCards,
                       rewardPackage, arenaData))

}  // namespace tandor
