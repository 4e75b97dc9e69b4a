#pragma once

#include <optional>
#include <string>

#include "sandbox/backend/arenas.h"

namespace tandor::sandbox {

/// Where entry fees go.
std::string TreasuryAddress();

/// A player has at most one payment for an arena that no tournament has used up.
std::optional<Row> FindUnusedPayment(World& world, const std::string& playerId, const std::string& arenaId);

/// Debits the arena's fee and gives the id of the new payment, which is pending until it settles.
std::string TakeEntryFee(World& world, const std::string& playerId, const Arena& arena, const std::string& deckId);

}  // namespace tandor::sandbox
