#pragma once

#include <memory>
#include <string>

#include "client/backend/records/tournament_data.h"

namespace tandor {

/// The player's tournament runs, one for each arena.
class TournamentsData {
public:
    using Runs = OrderedMap<std::string, std::shared_ptr<TournamentData>>;

    /// Never null: an arena without a run is given one that is `STATUS_NOT_FOUND`.
    std::shared_ptr<TournamentData> GetTournamentByArenaId(const std::string& arenaId);

    /// Whoever holds the arena's earlier record keeps it unchanged.
    void AddOrUpdate(TournamentData tournament, const std::string& arenaId);
    void Clear() { _runs.clear(); }

    const Runs& TournamentDatasDict() const { return _runs; }

private:
    Runs _runs;
};

}  // namespace tandor
