#pragma once

#include <vector>

#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The side menu: the wallet's address, further screens, outside pages and the way out.
class NavMenu : public UIScreen<> {
public:
    Ref<ui::Label> walletAddress;
    std::vector<Ref<Object>> objectsToHideOnIOSProd;

    void CopyToClipboard();
    void LogOutTriggered();

    // These close the menu first.
    void HowToPlayButtonTriggered();
    void ShowSettings();
    void ShowLeaderboardPopup();
    void BuyTokens();

    // These open a page in the system's browser.
    void FAQButtonTriggered();
    void OnTOUButtonTriggered();
    void OnPrivacyPolicyButtonTriggered();
    void SendFeedbackTriggered();
    void InviteAFriendTriggered();
    void OpenSpectatorBrowser();
    void OpenOrvaneBrowser();
    void OpenMarketplaceBrowser();
    void OpenTwitter();
    void OnDeleteAccountLinks();
    void OpenDiscordInviteLink();

protected:
    void OnCreate() override;
    Task<> Initialize() override;
};

void BuildLayout(NavMenu& menu);

}  // namespace tandor
