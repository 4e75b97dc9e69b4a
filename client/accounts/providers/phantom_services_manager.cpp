#include "client/accounts/providers/phantom_services_manager.h"

#include "client/accounts/auth_and_payment_service.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/outside_services.h"
#include "client/backend/payment/payment_requests.h"
#include "client/backend/payment/payment_rest_api.h"
#include "client/backend/rest_api_services_manager.h"
#include "platform/base/crypto.h"

namespace tandor {
namespace {

constexpr int UNUSED_PAYMENT = PhantomServicesManager::UNUSED_ARENA_PAYMENT_ERROR_CODE;
static_assert(UNUSED_PAYMENT == PaymentRestAPI::UNUSED_ARENA_PAYMENT_ERROR_CODE);

/// Whether the backend has said no, as opposed to yes, to "you have paid", or to nothing that could be read.
bool IsRefusal(int errorCode) {
    return errorCode != 0 && errorCode != UNUSED_PAYMENT && errorCode != UNREADABLE_REPLY;
}

}  // namespace

Task<bool> PhantomServicesManager::CheckSession(SessionCallback sessionCallback, StatusUpdate statusUpdate) {
    const SignInListeners listeners{sessionCallback, statusUpdate};
    const auto account = co_await FindBackendSession(listeners);
    co_return account&& co_await ProcessWalletSignInData(*account, listeners);
}

void PhantomServicesManager::Logout() {
    if (const auto wallet = std::exchange(_internalWallet, nullptr)) wallet->Logout();
}

Task<bool> PhantomServicesManager::Login(SessionCallback sessionCallback, StatusUpdate statusUpdate) {
    const SignInListeners listeners{sessionCallback, statusUpdate};
    if (std::exchange(_loginInProgress, true)) {
        listeners.Trouble("Login in progress");
        co_return false;
    }
    try {
        co_return co_await SignInThroughWallet(listeners);
    } catch (...) {
        _loginInProgress = false;
        throw;
    }
}

Task<bool> PhantomServicesManager::SignInThroughWallet(SignInListeners listeners) {
    listeners.Progress("Receiving wallet access");
    const std::optional<WalletAccount> account = co_await ConnectWallet();
    if (!account) {
        _loginInProgress = false;
        listeners.Trouble("Wallet access was not granted");
        co_return false;
    }

    listeners.Progress("Wallet access received. Start server connection");
    const auto nonce = co_await RestApi()->Nonce(account->publicKey);
    if (!nonce.Success) co_return co_await FailLogin(listeners, "BE: Nonce message error: " + nonce.Message);

    listeners.Progress("Sign server data: [" + nonce.Data.SignData() + "]");
    const std::optional<std::string> signature = co_await SignLoginMessage(nonce.Data.SignData());
    if (!signature) co_return co_await FailLogin(listeners, "Failed to sign a login message");

    const SignInResponse reply = co_await RestApi()->SignInWallet(ToBase64(*signature), account->publicKey);
    if (!reply.Success) co_return co_await FailLogin(listeners, "BE: sign message error: " + reply.Message);
    co_return co_await ProcessWalletSignInData(reply.Data, listeners);
}

Task<std::optional<WalletAccount>> PhantomServicesManager::ConnectWallet() {
    try {
        const OutsideServices settings = Settings();
        const AccountKits& kits = AuthAndPaymentService::Kits();
        _internalWallet = kits.walletConnection({.apiVersion = "v1",
                                                 .walletName = "phantom",
                                                 .walletUrl = settings.PhantomWalletUrl,
                                                 .appMetadataUrl = ApplicationSettings::Get().links.webSite,
                                                 .deepLinkUrlScheme = settings.PhantomUrlScheme,
                                                 .sessionPassword = settings.PhantomSessionPassword,
                                                 .network = "mainnet"});
        co_return co_await _internalWallet->Login();
    } catch (const std::exception& error) {
        Log::Error("login error happened {0}", error.what());
        co_return std::nullopt;
    }
}

Task<std::optional<std::string>> PhantomServicesManager::SignLoginMessage(std::string text) {
    // The player may have been logged out while the nonce was on its way.
    if (!_internalWallet) co_return std::nullopt;
    try {
        co_return co_await _internalWallet->SignMessage(text);
    } catch (const std::exception& error) {
        Log::Error("Phantom exception: {0}", error.what());
        co_return std::nullopt;
    }
}

Task<bool> PhantomServicesManager::ProcessWalletSignInData(CustodialWalletLoginData account,
                                                           SignInListeners listeners) {
    listeners.Progress("Server connection approved by wallet, login");
    SetSessionWallet(account);
    _loginInProgress = false;

    const auto info = co_await RestApi()->GetAccountInfo();
    if (info.Success) co_return co_await LogPlayerIn(listeners);
    co_await listeners.sessionCallback(false, info.Message);
    co_return false;
}

Task<bool> PhantomServicesManager::FailLogin(SignInListeners listeners, std::string message) {
    _loginInProgress = false;
    co_await listeners.sessionCallback(false, message);
    co_return false;
}

Task<GenericAsyncResponse<PaymentData>> PhantomServicesManager::Pay(std::string arenaId, DeckDataObject deck) {
    const RestApitSettingsScriptableObject& endpoints = RestApi()->Settings();
    const CustodialWallet payer = *CustodialWalletServicesManager::CustodialWallet();
    const GetPaymentRequest request{payer.PlayfabId(), payer.PubKey(), arenaId};
    const auto readPayment = [&] {
        return PaymentRestAPI::GetPayment(payer.PlayfabId(), payer.PubKey(), payer.TndToken(), arenaId);
    };
    const auto post = [&](const std::string& path, const auto& body) {
        return PaymentRestAPI::CallAPIRoutine(WriteJson(body), path, payer.PubKey(), payer.TndToken());
    };

    if (const auto existing = co_await readPayment(); existing.Success) co_return existing;

    const auto preparing = co_await post(endpoints.GenerateTxEndPoint(), request);
    if (!preparing.Success) co_return {false, preparing.Message};
    const auto prepared = ServerResponseTyped<TxResponse>::Deserialize(preparing.Data);
    // The wallet is not asked to sign a refusal: the player hears why in the backend's words.
    if (IsRefusal(prepared.errorCode)) co_return {false, prepared.description};
    if (prepared.errorCode == UNUSED_PAYMENT) {
        Log::Info("Unused payment found, process it {0}", preparing.Data);
        co_return co_await readPayment();
    }
    if (prepared.errorCode == 0 && !(prepared.data && prepared.data->txObject))
        co_return {false, "The server sent no transaction to sign."};

    const std::optional<std::string> signedBytes = co_await SignTxInWallet(prepared.data);
    if (!signedBytes) {
        Log::Error("User canceled payment");
        co_return {false, "Payment canceled"};
    }

    const auto placing = co_await post(endpoints.PlaceTxEndPoint(), PlaceTXRequest{request, deck.id, {{*signedBytes}}});
    if (!placing.Success) co_return {false, placing.Message};
    const auto placed = ServerResponseTyped<Json>::Deserialize(placing.Data);
    if (IsRefusal(placed.errorCode)) co_return {false, placed.description};
    co_return co_await PaymentRestAPI::ProcessPaymentsRequests(payer.PlayfabId(), payer.PubKey(), payer.TndToken(),
                                                               arenaId);
}

Task<std::optional<std::string>> PhantomServicesManager::SignTxInWallet(std::optional<TxResponse> txResponse) {
    if (!_internalWallet) {
        Log::Error("User is not logged in");
        co_return std::nullopt;
    }
    if (!txResponse) co_return std::nullopt;

    const auto unsignedTransaction = WalletTransaction::Deserialize(txResponse->txObject.value().data.bytes);
    const std::optional<WalletTransaction> transaction = co_await _internalWallet->SignTransaction(unsignedTransaction);
    if (transaction && transaction->HasSignature()) co_return transaction->Serialize();

    Log::Error("User canceled payment");
    co_return std::nullopt;
}

}  // namespace tandor
