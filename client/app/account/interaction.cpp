#include "client/app/account/interaction.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/settings/application_settings.h"
#include "platform/engine/http/system_browser.h"

namespace tandor {

void MobileInteraction::LogOutUserFromWallet() {
    Log::Info("[MobileInteraction] Logging Out user from wallet...");
    LoggingOutOfWallet.Raise();
    CustodialWalletServicesManager::RemoveCustodialWallet();
}

void MobileInteraction::UpdateVersion() {
    SystemBrowser::Open(ApplicationSettings::Get().links.webSite);
}

}  // namespace tandor
