/*
 * Answers questions about arenas from the cached replies, without asking the backend; selecting an
 * arena by kind combines the catalogue, the access list and the tournaments.
 */
#include "client/backend/backend_caches.h"

#include <algorithm>

#include "platform/base/text.h"

namespace tandor {

std::shared_ptr<ArenaCatalog> BackendCaches::TryGetArenaCatalog(const std::string& arenaId) const {
    return ArenasCatalog.contains(arenaId) ? ArenasCatalog.at(arenaId) : nullptr;
}

std::vector<std::string> BackendCaches::GetAvailableArenasIDs() const {
    std::vector<std::string> ids;
    for (const ArenaAvailability& arena : ArenasAvailabilities) {
        // The access text is compared without regard to case.
        if (EqualsIgnoreCase(arena.access, ArenaAvailability::ACCESS_AVAILABLE)) ids.push_back(arena.itemId);
    }
    return ids;
}

void BackendCaches::SetArenaID(bool isPVP) {
    const std::vector<std::string> available = GetAvailableArenasIDs();
    // Cleared first, so that when nothing matches no earlier selection remains.
    CurrentSelectedArena.clear();
    for (const auto& [arenaId, arena] : ArenasCatalog) {
        if (arena->IsPVP() != isPVP || std::ranges::count(available, arenaId) == 0) continue;
        // The loop does not stop at a match: each later one overwrites the selection, so the last
        // one stands.
        if (const auto run = TournamentsData.GetTournamentByArenaId(arenaId); run->IsActive())
            CurrentSelectedArena = run->arenaId;
    }
}

}  // namespace tandor
