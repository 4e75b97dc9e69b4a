#pragma once

#include <string>

#include "sandbox/backend/accounts.h"
#include "sandbox/state/world.h"

// What each account owns of the seed's masks and NFT racers. Nothing is traded, so it follows from the account's
// number.
namespace tandor::sandbox {

/// The "maskUrl" and "maskName" that others see a player or a seeded rival with.
Json MaskInfo(World& world, const std::string& playerId);

bool OwnsRacer(const World& world, const Account& account, const std::string& tokenAddress);

}  // namespace tandor::sandbox
