#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tandor::sandbox {

struct World;

/// A player's tokens: the sum of their entries in the ledger.
int64_t BalanceOf(World& world, const std::string& playerId);

/// A player can have only one entry for each reason and reference; a second one throws.
void Credit(World& world, const std::string& playerId, int64_t amount, const std::string& reason,
            const std::string& reference);

/// Refuses when the balance is too small.
void Debit(World& world, const std::string& playerId, int64_t amount, const std::string& reason,
           const std::string& reference);

/// One line for each place where the ledger disagrees with the payments, tournaments, pods and purchases.
std::vector<std::string> AuditLedger(World& world);

}  // namespace tandor::sandbox
