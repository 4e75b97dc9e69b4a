#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/backend/records/arena_availability.h"
#include "client/backend/records/arena_catalog.h"

namespace tandor {

/// The player as the host page knows them.
struct User {
    std::string playerId;
    std::string entityId;
    std::string playerHandle;
    /// The premium tokens that can be claimed today.
    std::string rewardAmount;
    std::string primaryWalletType;
    std::string walletAddress;
};
BOOST_DESCRIBE_STRUCT(User, (), (playerId, entityId, playerHandle, rewardAmount, primaryWalletType, walletAddress))

/// What is open to the player, and when. Times are Unix seconds.
struct Tandor {
    bool alphaAvailable = false;
    std::uint32_t availableStartTime = 0;
    std::uint32_t availableEndTime = 0;
    std::vector<ArenaAvailability> arenas;
    std::vector<ArenaCatalog> arenasConfig;
};
BOOST_DESCRIBE_STRUCT(Tandor, (), (alphaAvailable, availableStartTime, availableEndTime, arenas, arenasConfig))

/// The player's wallet. The page may hold its secrets too, for which there is no field on purpose.
struct SolanaData {
    std::string publicKey;
    Json nfts;
};
BOOST_DESCRIBE_STRUCT(SolanaData, (), (publicKey, nfts))

/// The account object of the page that hosts the browser build.
struct TandorData {
    User user;
    Tandor tandor;
    SolanaData solana;
};
BOOST_DESCRIBE_STRUCT(TandorData, (), (user, tandor, solana))

/// Holds the host's account object, which the phone build makes up itself.
struct TandorObject {
    TandorData tandorData;
};

}  // namespace tandor
