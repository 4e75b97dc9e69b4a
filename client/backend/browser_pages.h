#pragma once

namespace tandor {

/// The game's pages that open in the system's browser. `BEServicesManager` opens them, and is registered as this too,
/// for the views that only open a page.
class BrowserPages {
public:
    virtual ~BrowserPages() = default;

    virtual void GoToOrvanePage();
    void OpenDiscordInviteLink();
    void GoToMagicEdenPage();
    void OpenTokenCashierWebPage();
    void InviteAFriend();
    void GoTOFAQ();
    void SendFeedback();
    void OpenSpectator();
};

}  // namespace tandor
