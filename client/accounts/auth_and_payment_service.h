#pragma once

#include "client/app/account/custodial_wallet_services_manager.h"

namespace tandor {

/// Signs the player in and out, through whichever provider they chose.
class AuthAndPaymentService {
public:
    static void InitServices() {}
    static void SelectService(LoginService) {}
    /// Forgets the stored session.
    static void Logout() { CustodialWalletServicesManager::CustodialWallet()->Logout(); }
};

}  // namespace tandor
