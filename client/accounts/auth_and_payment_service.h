#pragma once

#include <memory>
#include <vector>

#include "client/accounts/i_auth_and_payment_service.h"
#include "client/accounts/providers/account_kits.h"

namespace tandor {

/// Owns the sign-in providers, knows which one signed the player in, and routes every account operation to them.
class AuthAndPaymentService {
public:
    using Services = std::vector<std::shared_ptr<IAuthAndPaymentService>>;

    /// In the order in which they are initialised, asked for a session and logged out.
    static const Services& GetLoginServices();
    /// Empty when no provider is of that kind.
    static Ref<IAuthAndPaymentService> FindService(LoginService type);

    static Ref<IAuthAndPaymentService> SelectedService();
    /// Signs nobody in or out.
    static void SelectService(Ref<IAuthAndPaymentService> service);

    /// Before the providers are initialised.
    static void InstallKits(AccountKits kits);
    /// Each maker is empty while none is installed.
    static const AccountKits& Kits();

    // A provider's exception in any of these is logged, and goes no further.

    static void InitServices();
    /// Selects the first provider that restores a sign-in. With none, `sessionCallback` need not hear anything.
    static Task<> CheckSessions(SessionCallback sessionCallback, StatusUpdate statusUpdate);
    static Task<bool> Login(Ref<IAuthAndPaymentService> service, SessionCallback sessionCallback,
                            StatusUpdate statusUpdate);
    static void Logout();

    static void ResetLogin();
    static Task<GenericAsyncResponse<PaymentData>> Pay(std::string arenaId, DeckDataObject deck);
};

}  // namespace tandor
