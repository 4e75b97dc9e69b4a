#pragma once

#include <functional>

#include "platform/kits/wallet/wallet_connection.h"

namespace tandor {

/// What the local wallet asks its owner to allow.
struct WalletRequest {
    enum class Kind { Connect, SignMessage, SignTransaction };

    Kind kind = Kind::Connect;
    std::string appUrl;
    std::string address;
    /// For `SignMessage`.
    std::string message;
    /// For `SignTransaction`, when it is a plain transfer.
    std::optional<std::uint64_t> amount;
};

/// A wallet inside the process, with one Ed25519 key for each profile in the protected store.
class LocalWalletConnection final : public Tracked, public IWalletConnection {
public:
    using Consent = std::function<Task<bool>(WalletRequest)>;

    LocalWalletConnection(WalletConnectionOptions options, Consent consent)
        : _options(std::move(options)), _consent(std::move(consent)) {}

    Task<std::optional<WalletAccount>> Login() override;
    /// Ends the session, and keeps the key.
    void Logout() override;

    Task<std::optional<std::string>> SignMessage(std::string message) override;
    Task<std::optional<WalletTransaction>> SignTransaction(WalletTransaction transaction) override;

private:
    Task<bool> Ask(WalletRequest request) const;
    Task<std::optional<std::string>> SignIfAllowed(WalletRequest request, std::string bytes);
    void RequireSession() const;

    WalletConnectionOptions _options;
    Consent _consent;
};

}  // namespace tandor
