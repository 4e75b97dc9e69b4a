/*
 * Keeps one shared record for each arena and fills gaps on lookup, so even a read can add an
 * entry.
 */
#include "client/backend/records/tournaments_data.h"

#include "platform/base/log.h"

namespace tandor {

std::shared_ptr<TournamentData> TournamentsData::GetTournamentByArenaId(const std::string& arenaId) {
    if (!_runs.contains(arenaId)) {
        Log::Info("[TournamentsData]::GetTournamentByArenaId() > arenaId({0}) is not in the tournament Dict", arenaId);
        AddOrUpdate({.arenaId = arenaId}, arenaId);
    }
    // The key exists by now, so `at` cannot throw.
    return _runs.at(arenaId);
}

void TournamentsData::AddOrUpdate(TournamentData tournament, const std::string& arenaId) {
    _runs[arenaId] = std::make_shared<TournamentData>(std::move(tournament));
}

}  // namespace tandor
