#pragma once

#include <optional>
#include <string>

#include "sandbox/backend/arenas.h"

namespace tandor::sandbox {

std::optional<Row> FindRunningTournament(World& world, const std::string& playerId, const std::string& arenaId);

/// Refuses an id that is unknown or someone else's.
Row OwnTournament(World& world, const std::string& playerId, const std::string& id);

/// Checks the deck that a request enters an arena with, and gives its id.
std::string ReadDeckChoice(const Fields& body);

/// Uses up the player's unused payment, of which a paid arena must have one. Gives the tournament's id.
std::string StartTournament(World& world, const std::string& playerId, const Arena& arena, const std::string& deckId);

/// Counts the tournament's races again. Enough wins or losses finish it, and the wins earn its prize.
void UpdateTournament(World& world, const std::string& id);

}  // namespace tandor::sandbox
