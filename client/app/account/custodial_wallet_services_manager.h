#pragma once

#include <memory>

#include "client/app/account/custodial_wallet.h"

namespace tandor {

/// Holds the one current account record.
class CustodialWalletServicesManager {
public:
    /// Never null. Sign-in and sign-out replace it, so ask again after every wait.
    static std::shared_ptr<tandor::CustodialWallet> CustodialWallet();

    /// Throws std::invalid_argument for null.
    static void SetCustodialWallet(std::shared_ptr<tandor::CustodialWallet> wallet);
    static void RemoveCustodialWallet();

    /// An empty record, which has a token when a session of that provider is stored.
    static std::shared_ptr<tandor::CustodialWallet> WalletForLoginService(LoginService service);
};

}  // namespace tandor
