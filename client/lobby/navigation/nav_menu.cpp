/*
 * Carries out what the side menu's buttons ask for. Handlers that lead to another screen close the
 * menu and then go through TandorScreenManager or ShopScreenUtils. Handlers that lead to a page
 * either leave the address to the backend service or open one taken from the environment or
 * application settings. The wallet label is filled in Initialize and later read back for copying
 * and nothing else.
 */
#include "client/lobby/navigation/nav_menu.h"

#include "client/accounts/hide_in_ios_store_helper.h"
#include "client/accounts/store/shop_tabs.h"
#include "client/accounts_view/login/login_screen.h"
#include "client/accounts_view/shop/shop_screen_utils.h"
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/be_services_manager.h"
#include "client/competition_view/leaderboards/select_leaderboards_screen.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/screens/options/options_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/http/system_browser.h"
#include "platform/engine/window/window.h"

namespace tandor {
namespace {

Ref<BEServicesManager> Backend() {
    return ServiceLocator::Get<BEServicesManager>();
}

}  // namespace

void NavMenu::OnCreate() {
    UIScreen::OnCreate();
    // The list is filled by BuildLayout as it adds the entries marked as for sale, so the layout
    // has to be built before this runs. One shared flag decides for the whole list.
    for (const Ref<Object>& object : objectsToHideOnIOSProd) object->SetActive(HideInIOSStoreHelper::ShouldShow);
}

Task<> NavMenu::Initialize() {
    walletAddress->SetLiteralText(Backend()->PublicKey());
    return {};
}

void NavMenu::CopyToClipboard() {
    // Copies from the label and not from the backend, so a change to how the address is displayed
    // also changes what is copied.
    Window::SetClipboard(walletAddress->ShownText());
}

void NavMenu::LogOutTriggered() {
    Backend()->LogOut();
    // Runs after the log-out and closes the earlier screens too, so none of them stays open
    // beneath the login screen.
    TandorScreenManager::SwitchTo<LoginScreen>(SwitchMode::CloseAllPrevious);
}

void NavMenu::HowToPlayButtonTriggered() {
    CloseScreen();
    TandorScreenManager::Open<HowToPlayScreen>(HowToPlayScreenContext{HowToPlaySection::Base});
}

void NavMenu::ShowSettings() {
    CloseScreen();
    TandorScreenManager::Open<OptionsScreen>();
}

void NavMenu::ShowLeaderboardPopup() {
    CloseScreen();
    TandorScreenManager::Open<SelectLeaderboardsScreen>(SelectLeaderboardsScreenContext{}, {.replaceExisting = true});
}

void NavMenu::BuyTokens() {
    CloseScreen();
    ShopScreenUtils::Open(ShopTabs::Shop);
}

void NavMenu::FAQButtonTriggered() {
    Backend()->GoTOFAQ();
}

void NavMenu::OnTOUButtonTriggered() {
    SystemBrowser::Open(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetTermsOfServiceUrl());
}

void NavMenu::OnPrivacyPolicyButtonTriggered() {
    SystemBrowser::Open(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetPolicyOfUseUrl());
}

void NavMenu::SendFeedbackTriggered() {
    Backend()->SendFeedback();
}

void NavMenu::InviteAFriendTriggered() {
    Backend()->InviteAFriend();
}

void NavMenu::OpenSpectatorBrowser() {
    Backend()->OpenSpectator();
}

void NavMenu::OpenOrvaneBrowser() {
    Backend()->GoToOrvanePage();
}

void NavMenu::OpenMarketplaceBrowser() {
    Backend()->GoToMagicEdenPage();
}

void NavMenu::OpenTwitter() {
    SystemBrowser::Open(ApplicationSettings::Get().links.socialMedia);
}

void NavMenu::OnDeleteAccountLinks() {
    // The key is joined on with no separator, so the configured link has to end right where the
    // key belongs: "form?key=" and "abc" give "form?key=abc".
    SystemBrowser::Open(ApplicationSettings::Get().links.deleteAccountForm + Backend()->PublicKey());
}

void NavMenu::OpenDiscordInviteLink() {
    Backend()->OpenDiscordInviteLink();
}

}  // namespace tandor
