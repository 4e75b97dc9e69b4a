#pragma once

#include "platform/base/task.h"
#include "platform/kits/wallet/wallet_transaction.h"

namespace tandor {

/// Which wallet app to reach, and how the game presents itself to it.
struct WalletConnectionOptions {
    std::string apiVersion;
    std::string walletName;
    std::string walletUrl;
    std::string appMetadataUrl;
    std::string deepLinkUrlScheme;
    /// Encrypts the session that is kept on the device.
    std::string sessionPassword;
    std::string network;
};

/// An account to which a wallet has granted access.
struct WalletAccount {
    /// In Base58.
    std::string publicKey;
};

/// A connection to the player's own wallet, whose key the game never sees. Whatever the player refuses gives none.
class IWalletConnection {
public:
    virtual ~IWalletConnection() = default;

    virtual Task<std::optional<WalletAccount>> Login() = 0;
    virtual void Logout() = 0;

    // These two throw unless the connection is logged in.
    virtual Task<std::optional<std::string>> SignMessage(std::string message) = 0;
    virtual Task<std::optional<WalletTransaction>> SignTransaction(WalletTransaction transaction) = 0;
};

}  // namespace tandor
