/*
 * Carries out the host's requests on the phone: some are just logged, while logging out raises an
 * event and then resets the account record, and updating opens the store page in the system
 * browser.
 */
#include "client/app/account/interaction.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/settings/application_settings.h"
#include "platform/engine/http/system_browser.h"

namespace tandor {

std::string MobileInteraction::GetWindowTandor() {
    Log::Error("GetWindowTandor - NOT IMPLEMENTED ON MOBILE. Returnbing null");
    return {};
}

void MobileInteraction::EndAlphaPreview() {
    Log::Info("[EditorInteraction] Alpha is not available anymore :(");
}

void MobileInteraction::LogOutUserFromWallet() {
    Log::Info("[MobileInteraction] Logging Out user from wallet...");
    LoggingOutOfWallet.Raise();
    CustodialWalletServicesManager::RemoveCustodialWallet();
}

void MobileInteraction::UpdateVersion() {
    const ApplicationSettings& settings = ApplicationSettings::Get();
    // The id is appended directly, so `storePage` has to end with whatever separates the two.
    SystemBrowser::Open(settings.links.storePage + settings.applicationId);
}

}  // namespace tandor
