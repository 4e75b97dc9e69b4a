#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tandor::sandbox {

struct World;

constexpr const char* SOCIAL_PROVIDER = "firebase";
constexpr const char* PLATFORM_PROVIDER = "fractal";
constexpr const char* WALLET_PROVIDER = "wallet";
constexpr const char* GHOST_PROVIDER = "tandor";

/// Who a sign-in has proved its sender to be.
struct Identity {
    std::string provider;
    std::string providerUserId;
    std::string walletAddress;  ///< Empty when the backend is to keep a wallet for the player.
    std::string email;
};

/// A player of the backend.
struct Account {
    bool IsGhost() const { return provider == GHOST_PROVIDER; }
    const char* WalletType() const { return provider == WALLET_PROVIDER ? "external" : "custodial"; }

    int64_t number = 0;  ///< From 1, in the order of creation.
    std::string id;
    std::string userId;
    std::string entityId;
    std::string provider;
    std::string walletAddress;
    std::string email;
    std::string handle;  ///< Empty until the player has accepted one.
};

std::optional<Account> FindAccount(World& world, const std::string& playerId);
std::optional<Account> FindAccount(World& world, const Identity& identity);

/// Refuses an unknown id.
Account AccountOf(World& world, const std::string& playerId);

/// Makes the account and gives it the seed's welcome gifts.
Account CreateAccount(World& world, const Identity& identity);

/// Two words and a number, the same whenever `cause` is.
std::string DrawHandle(const World& world, const std::string& cause);

/// A well-formed wallet or token address that nobody has the key of, the same whenever `cause` is.
std::string DrawAddress(const std::string& cause);

}  // namespace tandor::sandbox
