/*
 * Opens each of the game's pages in the system browser, with the address read from the environment
 * settings or the fixed links at the moment of the call, so nothing is cached here.
 */
#include "client/backend/browser_pages.h"

#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/environment_settings_provider.h"
#include "platform/engine/http/system_browser.h"

namespace tandor {
namespace {

const EnvironmentSettingsProvider& Environment() {
    return *ServiceLocator::Get<EnvironmentSettingsProvider>();
}

const FixedLinks& Links() {
    return ApplicationSettings::Get().links;
}

}  // namespace

// The only virtual page method. The others, called through a BrowserPages pointer or reference,
// run the bodies below even if a derived class declares the same names.
void BrowserPages::GoToOrvanePage() {
    SystemBrowser::Open(Environment().GetOrvaneUrl());
}

void BrowserPages::OpenDiscordInviteLink() {
    SystemBrowser::Open(Links().community);
}

void BrowserPages::GoToMagicEdenPage() {
    SystemBrowser::Open(Environment().GetBuyMaskUrl());
}

void BrowserPages::OpenTokenCashierWebPage() {
    SystemBrowser::Open(Environment().GetTokenUrl());
}

void BrowserPages::InviteAFriend() {
    SystemBrowser::Open(Environment().GetInviteUrl());
}

void BrowserPages::GoTOFAQ() {
    SystemBrowser::Open(Links().playerGuide);
}

void BrowserPages::SendFeedback() {
    SystemBrowser::Open(Links().feedbackForm);
}

void BrowserPages::OpenSpectator() {
    SystemBrowser::Open(Environment().GetLiveUrl());
}

}  // namespace tandor
