#pragma once

#include <string>
#include <vector>

#include "sandbox/state/world.h"

namespace tandor::sandbox {

/// An arena of the seed, as the rules need it.
struct Arena {
    bool IsFree() const { return fee == 0; }
    std::string Queue() const { return id + "_queue"; }

    std::string id;
    bool isPvp = false;
    bool isOpen = false;
    bool hasGhosts = false;
    int64_t fee = 0;
    int64_t raceWinGlims = 0;
    int64_t tournamentWinGlims = 0;
    int64_t winsToFinish = 0;
    int64_t lossesToFinish = 0;
    const Json* seed = nullptr;
};

std::vector<Arena> AllArenas(const World& world);

/// Refuses an unknown id.
Arena ArenaOf(const World& world, const std::string& id);

/// Also refuses an arena that players may not enter.
Arena OpenArenaOf(const World& world, const std::string& id);

Json CatalogueEntry(const Arena& arena);

}  // namespace tandor::sandbox
