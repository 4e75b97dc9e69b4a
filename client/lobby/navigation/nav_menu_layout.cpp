/*
 * Builds the side menu from three constant tables and connects each button to a NavMenu method.
 * AddEntries turns a table into buttons, so a plain new entry needs only a row in a table and a
 * handler. Building also fills two members that NavMenu relies on later: the wallet label, which
 * Initialize writes to, and the list of objects that OnCreate shows or hides.
 */
#include "client/kit/kit.h"
#include "client/lobby/navigation/nav_menu.h"
#include "client/screens/appearing/appearing_behaviours.h"
#include "client/screens/buttons/basic_button.h"

namespace tandor {
namespace {

// One button of the menu. The action is a pointer to a member function, which lets the tables be
// constants that exist before any menu does; AddEntries pairs it with the actual menu.
struct MenuEntry {
    const char* caption;
    const char* icon;
    void (NavMenu::*action)();
    // Puts the button under the control of the iOS store flag. It defaults to false, so a row that
    // leaves it out is not affected by that flag.
    bool isForSale = false;
};

constexpr MenuEntry SCREENS[] = {
    {"SETTINGS", "settings", &NavMenu::ShowSettings},
    {"HOW TO PLAY", "help-circle", &NavMenu::HowToPlayButtonTriggered},
    {"LEADERBOARDS", "trophy", &NavMenu::ShowLeaderboardPopup},
    {"SHOP", "cart", &NavMenu::BuyTokens},
};

constexpr MenuEntry PAGES[] = {
    {"Spectate", "eye", &NavMenu::OpenSpectatorBrowser},
    {"Invite a friend", "account-plus", &NavMenu::InviteAFriendTriggered},
    {"Racer lab", "flask", &NavMenu::OpenOrvaneBrowser, true},
    {"Mask marketplace", "store", &NavMenu::OpenMarketplaceBrowser, true},
    {"Community", "forum", &NavMenu::OpenDiscordInviteLink},
    {"News", "newspaper", &NavMenu::OpenTwitter},
    {"Player guide", "book-open", &NavMenu::FAQButtonTriggered},
    {"Send feedback", "email", &NavMenu::SendFeedbackTriggered},
};

constexpr MenuEntry SMALL_PRINT[] = {
    {"Terms of use", "", &NavMenu::OnTOUButtonTriggered},
    {"Privacy policy", "", &NavMenu::OnPrivacyPolicyButtonTriggered},
    {"Delete account", "", &NavMenu::OnDeleteAccountLinks},
};

// Adds one button for each entry, in table order, under the given parent. The caller picks the
// style and alignment, so the same loop serves the large, plain and small-print groups.
void AddEntries(NavMenu& menu, ui::Parent parent, std::span<const MenuEntry> entries, const theme::ButtonStyle& style,
                Align justify) {
    for (const MenuEntry& entry : entries) {
        const auto button = kit::Button<BasicButton>(parent, style, entry.caption, entry.icon).Justify(justify).Gap(20);
        button.OnClick(menu, entry.action);
        // Only collected here; NavMenu::OnCreate sets whether these objects are active. Of the
        // present entries, "Racer lab" and "Mask marketplace" end up in the list.
        if (entry.isForSale) menu.objectsToHideOnIOSProd.push_back(button.GetObject());
    }
}

void BuildWallet(NavMenu& menu, ui::Parent parent) {
    const auto wallet = kit::Panel(parent, theme::Sunken).AsRow(theme::Gap).Pad({24, 4, 4, 4});
    kit::Icon(wallet, "wallet", 40, theme::Amber);
    // Kept in the menu because Initialize fills it and CopyToClipboard reads it.
    menu.walletAddress = kit::Text(wallet, theme::Small.OneLine().In(theme::Text)).Flex().Named("WalletAddress");
    kit::IconButton<BasicButton>(wallet, "content-copy").Named("Copy").OnClick(menu, &NavMenu::CopyToClipboard);
}

}  // namespace

void BuildLayout(NavMenu& menu) {
    menu.GetObject().Add<CanvasGroupAppearingBehaviour>();
    // A click on the dimmer does the same as the Close button in the heading.
    kit::Dimmer(menu).OnClick(menu, &NavMenu::CloseScreen);

    const auto safeArea = ui::AddBox(menu, "SafeArea").InSafeArea();
    const auto sheet =
        kit::Panel(safeArea).Named("Menu").At(ui::Anchor::TopRight, {-24, -24}).Width(880).Pad({40, 16, 40, 32});
    const auto heading = kit::Row(sheet);
    kit::Text(heading, "MENU", theme::Title).Flex();
    kit::IconButton<BasicButton>(heading, "close").Named("Close").OnClick(menu, &NavMenu::CloseScreen);
    BuildWallet(menu, sheet);

    AddEntries(menu, kit::Grid(sheet, 2), SCREENS,
               {theme::Accented(theme::Violet), theme::Subheading.Sized(32), theme::TouchSize, 0, 24}, Align::Start);
    AddEntries(menu, kit::Grid(sheet, 2, {}, 0), PAGES, {theme::Plain.face, theme::Plain.text, 80, 0, 24},
               Align::Start);
    kit::Divider(sheet);
    AddEntries(menu, kit::ButtonRow(sheet), SMALL_PRINT, {theme::Plain.face, theme::Caption, 64, 0, 8}, Align::Center);
    kit::DangerButton<BasicButton>(sheet, "LOG OUT", "logout").OnClick(menu, &NavMenu::LogOutTriggered);
}

}  // namespace tandor
