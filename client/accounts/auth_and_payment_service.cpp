/*
 * Keeps the sign-in providers, the selected one and the kit makers in one shared record, and sends
 * account operations to them. The kits must be installed before `InitServices`, because a provider
 * may ask for them while it initialises. A restored session or a login sets the selection,
 * payments go through it, and `Logout` clears it.
 */
#include "client/accounts/auth_and_payment_service.h"

#include "client/accounts/providers/firebase_services_manager.h"
#include "client/accounts/providers/fractal_services_manager.h"
#include "client/accounts/providers/phantom_services_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/settings/application_settings.h"
#include "client/app/utilities/action_extenstion_helpers.h"
#include "platform/base/run_local.h"

namespace tandor {
namespace {

std::shared_ptr<FractalServicesManager> MakeFractal() {
    if (ApplicationSettings::Get().platform == BuildPlatform::Editor)
        return std::make_shared<FractalServicesManagerEditor>();
    return std::make_shared<FractalServicesManager>();
}

struct Providers {
    // This order matters to `CheckSessions`, which stops at the first provider that restores a
    // sign-in: Phantom is asked before Fractal, and Fractal before Firebase.
    AuthAndPaymentService::Services available{std::make_shared<PhantomServicesManager>(), MakeFractal(),
                                              std::make_shared<FirebaseServicesManager>()};
    Ref<IAuthAndPaymentService> selected;
    AccountKits kits;
};

RunLocal<Providers> providers;

/// A step that fails must not keep the others from signing the player out.
void LogoutStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Info("failed to Logout with error {0}", error.what());
    }
}

}  // namespace

const AuthAndPaymentService::Services& AuthAndPaymentService::GetLoginServices() {
    return providers->available;
}

Ref<IAuthAndPaymentService> AuthAndPaymentService::FindService(LoginService type) {
    for (const auto& service : GetLoginServices()) {
        if (service->Type() == type) return *service;
    }
    return {};
}

Ref<IAuthAndPaymentService> AuthAndPaymentService::SelectedService() {
    return providers->selected;
}

void AuthAndPaymentService::SelectService(Ref<IAuthAndPaymentService> service) {
    providers->selected = std::move(service);
}

void AuthAndPaymentService::InstallKits(AccountKits kits) {
    providers->kits = std::move(kits);
}

const AccountKits& AuthAndPaymentService::Kits() {
    return providers->kits;
}

void AuthAndPaymentService::InitServices() {
    for (const auto& service : GetLoginServices()) {
        // The try is inside the loop, so a provider that cannot start does not keep the later ones
        // from starting.
        try {
            service->Initialize();
        } catch (const std::exception& error) {
            Log::Info("failed to init service {0} with error {1}", service->Name(), error.what());
        }
    }
}

Task<> AuthAndPaymentService::CheckSessions(SessionCallback sessionCallback, StatusUpdate statusUpdate) {
    for (const auto& service : GetLoginServices()) {
        try {
            // The selection changes only after the check has completed, so code that runs during
            // the check still sees the earlier selection. A provider that throws counts as having
            // restored nothing, and the next one is asked.
            if (co_await service->CheckSession(sessionCallback, statusUpdate)) co_return SelectService(*service);
        } catch (const std::exception& error) {
            ActionExtenstionHelpers::TryInvoke(statusUpdate, false, "error");
            Log::Info("failed to CheckSessions for service {0} with error {1}", service->Name(), error.what());
        }
    }
}

Task<bool> AuthAndPaymentService::Login(Ref<IAuthAndPaymentService> service, SessionCallback sessionCallback,
                                        StatusUpdate statusUpdate) {
    // Switching providers signs the old one out first. This must come before `SelectService`,
    // because `Logout` empties the selection. A repeated login with the same provider skips it.
    if (SelectedService() && SelectedService() != service) Logout();
    SelectService(service);
    try {
        co_return co_await service->Login(sessionCallback, statusUpdate);
    } catch (const std::exception& error) {
        ActionExtenstionHelpers::TryInvoke(statusUpdate, false, "error");
        Log::Info("failed to Login for service {0} with error {1}", service->Name(), error.what());
        // Only an exception leads here. A provider that answers false without throwing stays
        // selected.
        Logout();
        co_return false;
    }
}

void AuthAndPaymentService::Logout() {
    // The selected provider goes first, while the selection still names it, and is called again in
    // the loop below, so a provider's `Logout` must bear a second call. It may also run on a
    // provider that never got its kits: Firebase then throws, and `LogoutStep` absorbs it.
    if (const auto selected = SelectedService()) LogoutStep([&] { selected->Logout(); });
    SelectService({});
    LogoutStep([] { CustodialWalletServicesManager::CustodialWallet()->Logout(); });
    for (const auto& service : GetLoginServices()) LogoutStep([&] { service->Logout(); });
}

void AuthAndPaymentService::ResetLogin() {
    // Nothing is caught here: an exception from one provider reaches the caller and leaves the
    // later ones without a reset.
    for (const auto& service : GetLoginServices()) service->Reset();
}

Task<GenericAsyncResponse<PaymentData>> AuthAndPaymentService::Pay(std::string arenaId, DeckDataObject deck) {
    // A missing selection becomes a failed response, while an exception from the provider's own
    // payment passes on to the caller.
    if (!SelectedService()) {
        Log::Error("no login service found");
        co_return {false, "user is not logged in"};
    }
    co_return co_await SelectedService()->Pay(arenaId, deck);
}

}  // namespace tandor
