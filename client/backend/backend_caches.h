#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/backend/records/arena_availability.h"
#include "client/backend/records/arena_catalog.h"
#include "client/backend/records/live_event_data.h"
#include "client/backend/records/race_data.h"
#include "client/backend/records/reward_records.h"
#include "client/backend/records/season_data.h"
#include "client/backend/records/tournaments_data.h"
#include "platform/base/event.h"

namespace tandor {

/// What the backend last answered, kept for the screens to read. `BEServicesManager` fills it in, and is registered as
/// this too, for those that only read.
///
/// A cache is replaced whenever its operation is answered, so hold copies or shared pointers across a wait.
struct BackendCaches {
    ArenaCatalogs ArenasCatalog;
    std::vector<ArenaAvailability> ArenasAvailabilities;
    /// The arena that the player is about to play; empty for none.
    std::string CurrentSelectedArena;
    tandor::TournamentsData TournamentsData;
    /// The event that the player is in or looked at last; null for none.
    std::shared_ptr<tandor::LiveEventData> LiveEventData;
    std::optional<SeasonData> CurrentSeasonData;
    /// The pods that wait to be opened.
    std::vector<RewardReceipt> RewardReceipts;
    /// `RewardReceipts` has been replaced.
    Event<> OnRewardReceiptsUpdated;
    /// The last race's pod, which the race's result display puts here.
    std::optional<RaceData::RaceRewardPackage> RaceWinRewardPackage;

    /// Null for an arena that the catalogue does not have.
    std::shared_ptr<ArenaCatalog> TryGetArenaCatalog(const std::string& arenaId) const;
    std::vector<std::string> GetAvailableArenasIDs() const;
    void SetArenaID(std::string arenaId) { CurrentSelectedArena = std::move(arenaId); }
    void SetArenaID(const char* arenaId) { CurrentSelectedArena = arenaId; }
    /// Selects the last available arena of that kind in which a tournament is running, or none.
    void SetArenaID(bool isPVP);
};

}  // namespace tandor
