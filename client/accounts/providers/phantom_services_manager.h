#pragma once

#include "client/accounts/providers/sign_in_provider.h"
#include "platform/kits/wallet/wallet_connection.h"

namespace tandor {

struct TxResponse;

/// Signs in and pays with the player's own wallet, which signs the backend's nonce and its prepared transactions.
///
/// A restored session has no connection to the wallet, so it cannot pay until the player signs in afresh.
class PhantomServicesManager : public SignInProvider {
public:
    /// The backend's answer to a payment for an arena that this player has made and not used yet.
    static constexpr int UNUSED_ARENA_PAYMENT_ERROR_CODE = 109;

    std::string Name() const override { return "Phantom Wallet"; }
    LoginService Type() const override { return LoginService::Phantom; }

    void Initialize() override {}
    void Reset() override { _loginInProgress = false; }
    Task<bool> CheckSession(SessionCallback sessionCallback, StatusUpdate statusUpdate) override;
    void Logout() override;
    Task<bool> Login(SessionCallback sessionCallback, StatusUpdate statusUpdate) override;
    Task<GenericAsyncResponse<PaymentData>> Pay(std::string arenaId, DeckDataObject deck) override;

private:
    Task<bool> SignInThroughWallet(SignInListeners listeners);
    Task<std::optional<WalletAccount>> ConnectWallet();
    Task<std::optional<std::string>> SignLoginMessage(std::string text);
    Task<bool> ProcessWalletSignInData(CustodialWalletLoginData account, SignInListeners listeners);
    Task<bool> FailLogin(SignInListeners listeners, std::string message);

    /// The signed transaction in its wire form; none when the wallet cannot or will not sign.
    Task<std::optional<std::string>> SignTxInWallet(std::optional<TxResponse> txResponse);

    std::shared_ptr<IWalletConnection> _internalWallet;
    bool _loginInProgress = false;
};

}  // namespace tandor
