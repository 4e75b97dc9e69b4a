/*
 * Opens the game's outside pages in the system browser and starts the version update. Addresses
 * come from two sources: the environment settings for those that depend on the environment, and
 * the fixed links in the application settings for the rest.
 */
#include "client/app/account/interaction.h"
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/be_services_manager.h"
#include "platform/engine/http/system_browser.h"

namespace tandor {
namespace {

// Looked up on each call and dereferenced at once, so the provider must be registered before a
// page that needs it is opened.
const EnvironmentSettingsProvider& Environment() {
    return *ServiceLocator::Get<EnvironmentSettingsProvider>();
}

const FixedLinks& Links() {
    return ApplicationSettings::Get().links;
}

}  // namespace

// Goes through mobileInteraction instead of the browser, so that must be set first.
void BEServicesManager::UpdateVersion() {
    mobileInteraction->UpdateVersion();
}

void BEServicesManager::GoToOrvanePage() {
    SystemBrowser::Open(Environment().GetOrvaneUrl());
}

void BEServicesManager::OpenDiscordInviteLink() {
    SystemBrowser::Open(Links().community);
}

void BEServicesManager::GoToMagicEdenPage() {
    SystemBrowser::Open(Environment().GetBuyMaskUrl());
}

void BEServicesManager::InviteAFriend() {
    SystemBrowser::Open(Environment().GetInviteUrl());
}

void BEServicesManager::GoTOFAQ() {
    SystemBrowser::Open(Links().playerGuide);
}

void BEServicesManager::SendFeedback() {
    SystemBrowser::Open(Links().feedbackForm);
}

void BEServicesManager::OpenSpectator() {
    SystemBrowser::Open(Environment().GetLiveUrl());
}

}  // namespace tandor
