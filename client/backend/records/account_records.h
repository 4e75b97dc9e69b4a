#pragma once

#include <string>

#include "platform/base/describe.h"

namespace tandor {

/// The account that a sign-in or a stored session belongs to.
struct CustodialWalletLoginData {
    std::string tandorUserId;
    std::string walletAddress;
    std::string walletType;
    bool justCreated = false;
};
BOOST_DESCRIBE_STRUCT(CustodialWalletLoginData, (), (tandorUserId, walletAddress, walletType, justCreated))

/// The game's player behind an account.
struct PlayerLoginData {
    std::string playerId;
    std::string walletAddress;
    std::string entityId;
    bool newlyCreated = false;
};
BOOST_DESCRIBE_STRUCT(PlayerLoginData, (), (playerId, walletAddress, entityId, newlyCreated))

/// An account with its balance of premium tokens.
struct AccountInfo {
    std::string tandorUserId;
    std::string primaryWalletType;
    std::string primaryWalletAddress;
    std::string email;
    std::string playerId;
    float glimsBalance = 0;
};
BOOST_DESCRIBE_STRUCT(AccountInfo, (),
                      (tandorUserId, primaryWalletType, primaryWalletAddress, email, playerId, glimsBalance))

}  // namespace tandor
