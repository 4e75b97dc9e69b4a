/*
 * Keeps one shared account record and swaps it whole. Readers get the current pointer, sign-in
 * puts another in its place, and sign-out goes through the same setter with a fresh
 * `LoginService::None` record. A pointer taken earlier therefore still refers to the old record.
 */
#include "client/app/account/custodial_wallet_services_manager.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/run_local.h"

namespace tandor {
namespace {

// Empty until the first read or set, and not null afterwards, because the setter refuses null.
RunLocal<std::shared_ptr<CustodialWallet>> current;

}  // namespace

std::shared_ptr<CustodialWallet> CustodialWalletServicesManager::CustodialWallet() {
    if (!*current) *current = WalletForLoginService(LoginService::None);
    return *current;
}

void CustodialWalletServicesManager::SetCustodialWallet(std::shared_ptr<tandor::CustodialWallet> wallet) {
    if (!wallet) {
        constexpr const char* REFUSAL = "Set new wallet is null, ignore";
        Log::Info(REFUSAL);
        throw std::invalid_argument(REFUSAL);
    }
    Log::Info("Set new wallet");
    *current = std::move(wallet);
}

void CustodialWalletServicesManager::RemoveCustodialWallet() {
    SetCustodialWallet(WalletForLoginService(LoginService::None));
}

std::shared_ptr<CustodialWallet> CustodialWalletServicesManager::WalletForLoginService(LoginService service) {
    return std::make_shared<tandor::CustodialWallet>(service);
}

}  // namespace tandor
