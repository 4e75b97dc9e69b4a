/*
 * Drives a simulated player through the lobby and the screens reached from it, while a sandbox
 * stands in for the backend. A test usually puts its balance, seeds or canned replies into the
 * sandbox before signing in, because the lobby reads them as it loads. After that it taps, hovers
 * and reads widgets by their paths, and checks screens, links and sprites against the live objects
 * of the client. What has to arrive is waited for with a condition; what must not happen is
 * checked after a fixed wait, since an absence gives no signal.
 */
#include "client/accounts_view/shop/shop_screen.h"
#include "client/app/account/custodial_wallet.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/be_services_manager.h"
#include "client/kit/theme.h"
#include "client/lobby/how_to_play/ftue_screen.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/lobby/how_to_play/how_to_play_slides.h"
#include "client/lobby/masks/select_avatar_mask_screen.h"
#include "client/lobby/media/video_player_controller.h"
#include "client/lobby/navigation/menu_top_bar.h"
#include "client/lobby/navigation/mute_sounds_behaviour.h"
#include "client/lobby/navigation/nav_menu.h"
#include "client/lobby/promos/promo_popups.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/screens/options/options_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/video/video_player.h"
#include "platform/engine/window/window.h"
#include "tests/support/hosting_page.h"
#include "tests/support/journey.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;

class Lobby : public Journey {
protected:
    // Looks the widget up before reading it, so a screen that is still being built only prolongs
    // the wait. The whole text has to match: waiting for "1" is not satisfied by "10". The last
    // argument names the wait, for example "Balance: 7".
    void WaitForTextOf(const std::string& widget, const std::string& text) {
        driver.WaitUntil([&] { return driver.Find(widget) && driver.TextOf(widget) == text; }, widget + ": " + text);
    }

    /// Each pair is a start and an end, in seconds from now. The list also holds a null, which is no window.
    void ScheduleLiveEvents(std::initializer_list<std::pair<int, int>> windows) {
        // Starting from the null keeps the list valid JSON without a special case for the first
        // comma. At a sandbox time of 1000, the window {25, 600} gives
        // [null,{"startTime":1025,"endTime":1600}].
        std::vector<std::string> items{"null"};
        for (const auto& [start, end] : windows)
            items.push_back(Format(R"({"startTime":{0},"endTime":{1}})", sandbox.Now() + start, sandbox.Now() + end));
        // Despite the name of the call, this is a successful answer: status 200 and errorCode 0,
        // with the schedule as its data.
        sandbox.Fail("getLiveEventWindows",
                     Fault::Reply(200, R"({"errorCode":0,"data":{"liveEventWindows":[)" + Join(items, ",") + "]}}"));
    }

    // Needs the menu to be closed, since it first taps the button that opens it. Tests that go on
    // with an open menu tap its entries directly.
    void OpenFromMenu(const std::string& entry) {
        driver.TapWhenReady("OpenMenu");
        driver.TapWhenReady("NavMenu/" + entry);
    }
};

TEST_F(Lobby, TheRegionsArePingedOnlyOnceTheLoginScreenHasGone) {
    // The regions are held statically and could still be filled from earlier pings. Emptied here,
    // they show by has_value() whether this run has pinged.
    PhotonRegionsHandler::Regions().reset();
    StartToMenu();
    driver.WaitUntil([&] { return driver.CanTap("LoginScreen/Google"); }, "the login screen");
    // Three seconds in which a ping started too early would show up in the log or in the regions.
    driver.Wait(3);
    EXPECT_EQ(log.Count("[PhotonRegionsHandler]:OnRegionListReceived..."), 0);
    EXPECT_FALSE(PhotonRegionsHandler::Regions().has_value());
    SignIn();
    driver.WaitUntil([] { return PhotonRegionsHandler::Regions().has_value(); }, "the region pings");
    // Exactly one list: signing in must not start a second round of pings.
    EXPECT_EQ(log.Count("[PhotonRegionsHandler]:OnRegionListReceived..."), 1);
}

TEST_F(Lobby, ShowsWhatThePlayerHasAndLeadsBackFromEveryTab) {
    // The tag in the name is there to be shown as typed. The greeting below expects "<b>Comet"
    // letter for letter, so a label that took it for markup would fail.
    const SandboxPlayer player = sandbox.AddPlayer("<b>Comet");
    sandbox.SetBalance(player.id, 1250);
    // This one won race accounts for both the single pod and the "1/10" of the tasks further down.
    sandbox.AddRace(player.id, "arena_01", RaceResult::Won);
    SignIn();

    // The expected balance is read back from the sandbox instead of repeating 1250, so it holds
    // whatever the sandbox has booked by now.
    WaitForTextOf("Balance", ToText(sandbox.Balance(player.id)));
    WaitForTextOf("PodCount", "1");
    EXPECT_TRUE(driver.CanTap("ViewPods"));
    driver.Tap("ViewPods");
    driver.WaitUntil([] { return TandorScreenManager::IsOpened<ShopScreen>(); }, "the shop");
    // The counter's button has to open the shop on its pods tab; the side menu's SHOP entry opens
    // the same screen on another tab.
    EXPECT_TRUE(Scenes::Find<ShopScreen>()->vexelPodsTab->GetObject().IsActiveInHierarchy());
    TandorScreenManager::Close<ShopScreen>();
    WaitForTextOf("Tasks", "1/10");
    EXPECT_TRUE(driver.Shows("WELCOME, <b>Comet"));
    // Signing in starts the pings that matchmaking picks its regions by.
    driver.WaitUntil([] { return PhotonRegionsHandler::Regions().has_value(); }, "the region pings");
    driver.Wait(1);
    Shot("ChooseGameScreen");
    driver.Tap("INVITE A FRIEND");
    driver.Tap("COMMUNITY");
    // Matches the complete list in order, so a link opened twice or by another button would fail
    // here too.
    EXPECT_THAT(openedLinks, testing::ElementsAre(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetInviteUrl(),
                                                  testing::EndsWith("/community")));

    // Changed only after the first balance was on screen, so the "7" awaited below has to be
    // fetched anew.
    sandbox.SetBalance(player.id, 7);
    driver.Hover("Balance");
    driver.Tap("Balance/refresh");
    WaitForTextOf("Balance", "7");

    const auto mute = Scenes::Find<MuteSoundsBehaviour>();
    // The icon shows the present state, not what a press would do: unmuteImage while sound is on,
    // muteImage once it is off. The video player's buttons further down work the other way round.
    EXPECT_EQ(mute->muteButton->icon->sprite, mute->unmuteImage);
    driver.Tap("Mute");
    EXPECT_TRUE(ServiceLocator::Get<AudioManager>()->Muted());
    EXPECT_EQ(mute->muteButton->icon->sprite, mute->muteImage);

    for (const char* tab : {"RACERS", "MASKS", "DECKS", "ARENAS"}) {
        driver.TapWhenReady(std::string("NavigationBar/") + tab);
        // The racers' screen leads back by Home, the other three by Back. The std::string makes
        // this a comparison of characters; two plain char pointers would be compared by address.
        driver.TapWhenReady(tab == std::string("RACERS") ? "Home" : "Back");
    }
    driver.TapWhenReady("PLAY NOW");
    Shot("ChooseGameScreen-modes");
    // Choosing a deck from here leads into no arena.
    driver.TapWhenReady("MY DECKS");
    SelectDeck("Tek");
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("ArenaLobbyScreen"));
    driver.TapWhenReady("SelectDeckScreen/Back");

    TandorScreenManager::Open<FTUEScreen>();
    driver.WaitForText("WELCOME TO TANDOR");
    Shot("FTUEScreen");
    // The button leads to the game modes rather than to the lobby's first view, hence the BACK
    // that follows. Only when PLAY NOW can be tapped again is the absence of GameModes worth
    // checking.
    driver.Tap("LET'S RACE");
    driver.TapWhenReady("GameModes/BACK");
    driver.WaitUntil([this] { return driver.CanTap("PLAY NOW"); }, "the lobby's buttons");
    EXPECT_FALSE(driver.Find("GameModes"));
}

TEST_F(Lobby, TheDailyRewardIsOfferedOnceWhileTheLobbyLives) {
    const SandboxPlayer player = SignIn();
    driver.WaitUntil([this] { return driver.CanTap("PLAY NOW"); }, "the lobby's buttons");
    EXPECT_FALSE(TandorScreenManager::IsOpened<ClaimYourGlimsPopup>()) << "There is nothing to claim yet.";

    // The page that hosts the browser build takes the same player over, with a reward to claim.
    const auto backend = ServiceLocator::Get<BEServicesManager>();
    // Set aside before the takeover and put back after it, so that the way through SINGLE PLAYER
    // finds the same arenas as before.
    const auto arenas = backend->ArenasAvailabilities;
    // The ids and the wallet are those of the player already signed in, so only the reward is
    // news. Its amount travels as a string, and the popup has to word it as "12 GLIM$".
    HostingPage::Host(*backend)->account = R"({"user":{"playerId":")" + player.id + R"(","entityId":")" +
                                           player.entityId + R"(","walletAddress":")" + player.walletAddress +
                                           R"(","rewardAmount":"12"}})";
    backend->UpdateTandorObjectWebGL();
    // Gives the wallet the token of the same player, to go with the account that the page has just
    // handed over.
    CustodialWalletServicesManager::CustodialWallet()->SetTndToken(player.cookie);
    backend->ArenasAvailabilities = arenas;

    // The arena lobby leads back by opening the lobby again.
    const auto comeBack = [this] {
        driver.TapWhenReady("PLAY NOW");
        driver.TapWhenReady("SINGLE PLAYER");
        driver.TapWhenReady("ArenaLobbyScreen/Back");
        // Either sign will do, because the popup may lie over PLAY NOW and keep it from being
        // tapped. Waiting for the button alone could then never end.
        driver.WaitUntil([this] { return driver.CanTap("PLAY NOW") || driver.Find("ClaimYourGlimsPopup"); },
                         "the lobby");
    };
    comeBack();
    driver.WaitForText("You can claim 12 GLIM$ today.");
    Shot("ClaimYourGlimsPopup");
    driver.Tap("GOT IT");
    driver.WaitUntilGone("ClaimYourGlimsPopup");

    // A second round trip with the reward still in the account: what stops the popup now is that
    // this lobby has already offered it.
    comeBack();
    driver.Wait(1);
    EXPECT_FALSE(TandorScreenManager::IsOpened<ClaimYourGlimsPopup>()) << "The same lobby offers it only once.";
}

TEST_F(Lobby, TheTopBarsButtonsGoOffAndOnTogetherAndItShowsHowNearTheRelayIs) {
    const SandboxPlayer player = sandbox.AddPlayer("Comet");
    sandbox.AddRace(player.id, "arena_01", RaceResult::Won);
    SignIn();
    WaitForTextOf("PodCount", "1");
    WaitForTextOf("NetworkSignal", "Excellent!");

    const auto bar = Scenes::Find<MenuTopBar_New>();
    bar->ToggleTandorButton(false);
    for (const char* button : {"Logo", "BuyTokens", "ViewPods"}) EXPECT_FALSE(driver.CanTap(button)) << button;
    // The view button can be switched on by itself while the bar's other buttons stay off, and its
    // count then turns pink.
    bar->vexelPodViewBar->EnableViewButton();
    EXPECT_TRUE(driver.CanTap("ViewPods"));
    EXPECT_EQ(bar->vexelPodViewBar->viewButtonCountText->color, theme::Pink);
    // Switched off again first, so that ViewPods can only come back through the bar's own toggle.
    bar->vexelPodViewBar->DisableViewButton();
    // The base for the counts below: turning the bar on must cost one read of the receipts, and
    // the later update by hand one more.
    const int reads = sandbox.CountRequests("getReceipts");
    bar->ToggleTandorButton(true);
    // The other two buttons are checked without a wait of their own, whereas this one comes back
    // only with the answer to the new count.
    driver.WaitUntil([this] { return driver.CanTap("ViewPods"); }, "the pods to be counted again");
    EXPECT_EQ(sandbox.CountRequests("getReceipts"), reads + 1);
    EXPECT_TRUE(driver.CanTap("Logo") && driver.CanTap("BuyTokens"));

    // While a match is sought, no tokens can be bought; a cancel or a failure ends that.
    const auto matchmaking = ServiceLocator::Get<MatchmakingService>();
    // The first round ends in a cancel, the second in an error. The events are raised by hand, so
    // no ticket is involved, and the second round relies on the first having given the button
    // back.
    for (const bool fails : {false, true}) {
        matchmaking->EventSuccessfullyQueued.Raise();
        EXPECT_FALSE(driver.CanTap("BuyTokens"));
        fails ? matchmaking->EventMatchmakingError.Raise("lost") : matchmaking->EventQueueCancelled.Raise();
        EXPECT_TRUE(driver.CanTap("BuyTokens")) << fails;
    }

    // A hidden counter misses what comes meanwhile, and counts again when it shows.
    sandbox.Fail("getReceipts", Fault::Reply(200, R"({"errorCode":0,"data":[]})").Always());
    bar->vexelPodViewBar->Hide();
    ServiceLocator::Get<BEServicesManager>()->UpdateReceipts();
    // Two more than the base: one from the toggle above and one from the update just asked for.
    // The second that follows leaves time for the answer to be taken in.
    driver.WaitUntil([this, reads] { return sandbox.CountRequests("getReceipts") == reads + 2; }, "the receipts");
    driver.Wait(1);
    EXPECT_EQ(driver.TextOf("PodCount"), "1");
    bar->vexelPodViewBar->Show();
    WaitForTextOf("PodCount", "0");

    // A tab that leads elsewhere lights its caption under the pointer.
    const auto caption = driver.Find("NavigationBar/RACERS")->GetInChildren<ui::Label>(Search::All);
    EXPECT_EQ(caption->color, theme::Muted);
    driver.Hover("NavigationBar/RACERS");
    EXPECT_EQ(caption->color, theme::Text);
    // Moves the pointer off the tab, because the caption falls back to the muted colour only when
    // the pointer leaves.
    driver.MoveTo({10, 540});
    EXPECT_EQ(caption->color, theme::Muted);
}

TEST_F(Lobby, KeepsMultiplayerOffWhileItsWindowIsClosed) {
    // Seeded before signing in, so the lobby finds the window closed from the start.
    sandbox.SetSeed("/rules/pvpOpen", "false");
    SignIn();
    driver.WaitForText("PVP Windows closed");
    driver.TapWhenReady("PLAY NOW");
    driver.Wait(1);

    // Single player has to stay open; without this check, a screen with all its modes off would
    // pass as well.
    EXPECT_TRUE(driver.CanTap("SINGLE PLAYER"));
    EXPECT_FALSE(driver.CanTap("MULTIPLAYER"));
}

TEST_F(Lobby, CountsDownToTheEarliestLiveEventThatHasNotEnded) {
    // The moment at which the third window below begins, kept so that the test can wait on the
    // sandbox's clock instead of adding up its own waits.
    const int64_t start = sandbox.Now() + 25;
    // Listed out of order on purpose of the check: taking the first entry would count down 25
    // hours, and taking the earliest start would pick the window that ended 100 seconds ago. Only
    // the window 25 seconds ahead is right.
    ScheduleLiveEvents({{90'000, 91'000}, {-500, -100}, {25, 600}});
    SignIn();
    driver.WaitForText("OPENS IN 00m : ");
    EXPECT_FALSE(driver.CanTap("SPECTATE"));
    driver.Wait(10);
    // About 15 of the 25 seconds are left by now. Only the tens digit is compared, so anything
    // from 10 to 19 passes and a slow sign-in does no harm.
    EXPECT_TRUE(driver.Shows("OPENS IN 00m : 1"));

    // The count looks twice a second.
    driver.WaitUntil([&] { return sandbox.Now() >= start; }, "the start");
    // A little longer than the half second between two looks, so at least one look falls after the
    // start.
    driver.Wait(0.6);
    EXPECT_TRUE(driver.CanTap("SPECTATE"));
    driver.TapWhenReady("SPECTATE");
    EXPECT_EQ(openedLinks.size(), 1u);
    EXPECT_FALSE(driver.Shows("OPENS IN"));
    // The countdown's place must not repeat the button's caption, so the word may appear once on
    // the whole screen.
    EXPECT_EQ(std::ranges::count(driver.Texts(), "SPECTATE"), 1);
}

TEST_F(Lobby, WordsTheLiveEventsStatusToFitTheSchedule) {
    SignIn();
    // Quits and starts the game again so that the lobby reads the new schedule. No sign-in
    // follows, since the player signed in above is still known after the restart.
    const auto expectAfterReopening = [&](const std::string& text) {
        Quit();
        Start();
        driver.WaitForText(text);
    };

    // 104,820 seconds are one day, five hours and seven minutes. The text stops at the hours, so
    // the restart may take up to seven minutes before it would change.
    ScheduleLiveEvents({{104'820, 110'000}});
    expectAfterReopening("OPENS IN 01d : 05h");
    // One hour and 50 seconds: the spare seconds keep the restart from pushing the text below the
    // hour.
    ScheduleLiveEvents({{3'650, 4'000}});
    expectAfterReopening("OPENS IN 01h : 00m");
    // A 7 is neither a window nor a null. The lobby must survive such an entry and fall back to
    // its general notice.
    sandbox.Fail("getLiveEventWindows", Fault::Reply(200, R"({"errorCode":0,"data":{"liveEventWindows":[7]}})"));
    expectAfterReopening("EVENT INFO ON DISCORD!");

    // Began 100 seconds ago and runs for another 600, so there is nothing to count down and the
    // button has to work at once.
    ScheduleLiveEvents({{-100, 600}});
    Quit();
    Start();
    driver.WaitUntil([this] { return driver.CanTap("SPECTATE"); }, "the live event that is on");
}

TEST_F(Lobby, AnOutdatedVersionIsToldToUpdateAndCannotGoOn) {
    // The seed is JSON, so the version carries its own quotes inside the raw string.
    sandbox.SetSeed("/rules/minimumVersion", R"("99.0.0")");
    SignIn();
    // Tapping Update must not dismiss the notice. A second later it is still there and still keeps
    // PLAY NOW out of reach.
    driver.TapWhenReady("ErrorPopup/Update");
    driver.Wait(1);

    EXPECT_TRUE(driver.Shows("Your game version is outdated"));
    EXPECT_FALSE(driver.CanTap("PLAY NOW"));
}

TEST_F(Lobby, TheBadgeCountsDownToALockedSeasonAndThenShowsItsTasks) {
    constexpr const char* LOCKED =
        R"({"errorCode":0,"data":{"id":"s","seasonState":"published_locked","startAt":{0}}})";
    // The season opens 15 seconds from now: long enough for the badge to be read while it counts,
    // short enough for the test to see the end.
    sandbox.Fail("getCurrentSeason", Fault::Reply(200, Format(LOCKED, sandbox.Now() + 15)));
    SignIn();
    driver.WaitForText("Coming soon");
    // Compared up to the minutes only, as the seconds run on while the text is read.
    EXPECT_THAT(driver.TextOf("SeasonBadge"), HasSubstr("00h : 00m : "));

    // The canned season names no tasks, so this text can only appear once the badge has moved on
    // from the countdown.
    WaitForTextOf("Tasks", "0/10");
}

TEST_F(Lobby, AnnouncesAPromotionOnlyOnce) {
    // The promotion's hours are UTC's, wherever the device may be.
    constexpr int HOUR = 3600;
    // With the device 14 hours ahead of UTC, a promotion read in local time would seem to have
    // ended 13 hours ago and would never show.
    clock.SetUtcOffsetSeconds(14 * HOUR);
    const std::string from = clock.Utc().AddSeconds(-HOUR).ToString(), to = clock.Utc().AddSeconds(HOUR).ToString();
    sandbox.SetSeed("/configs/tournament_promo_config", R"({"FromUtc":")" + from + R"(","ToUtc":")" + to +
                                                            R"(","Title":"WINTER CUP",
        "Description":"Win the most races this week.","PrizePoolDescription":"5000 GLIM$"})");
    SignIn();
    driver.WaitForText("WINTER CUP");
    Shot("TournamentPromoPopup");
    EXPECT_TRUE(driver.CanTap("Close"));
    driver.Tap("GOT IT");
    driver.WaitUntil([this] { return !driver.Shows("WINTER CUP"); }, "the promotion to close");

    // The restart shows that the promotion's having been seen outlives the running game and is not
    // just remembered by the open lobby.
    Quit();
    Start();
    WaitForLobby();
    driver.TapWhenReady("PLAY NOW");
    EXPECT_FALSE(driver.Shows("WINTER CUP"));
}

TEST_F(Lobby, TheSideMenuCopiesTheAddressOpensPagesAndLogsOut) {
    const SandboxPlayer player = SignIn();
    // Waits for the task count, so the lobby has its season before the menu is opened over it.
    driver.WaitForText("0/10");
    OpenFromMenu("Copy");
    Shot("NavMenu");
    EXPECT_EQ(Window::Clipboard(), player.walletAddress);

    // Tapped without opening the menu again: Copy leaves it open, and so does the page that this
    // entry opens.
    driver.Tap("Delete account");
    // The address has to close the link as the value of its last parameter, with nothing after it.
    EXPECT_THAT(openedLinks, testing::ElementsAre(testing::EndsWith("=" + player.walletAddress)));

    driver.Tap("LOG OUT");
    driver.WaitForText("SIGN IN WITH");
    driver.WaitUntilGone("ChooseGameScreen");
}

TEST_F(Lobby, EachEntryOfTheSideMenuLeadsWhereItSays) {
    SignIn();
    driver.WaitForText("0/10");
    const auto& environment = *ServiceLocator::Get<EnvironmentSettingsProvider>();
    const FixedLinks& links = ApplicationSettings::Get().links;
    // Pairs each entry with the address taken from the settings, so the test checks the wiring of
    // the menu and not the addresses themselves.
    const std::pair<std::string, std::string> pages[] = {
        {"Spectate", environment.GetLiveUrl()},
        {"Invite a friend", environment.GetInviteUrl()},
        {"Racer lab", environment.GetOrvaneUrl()},
        {"Mask marketplace", environment.GetBuyMaskUrl()},
        {"Community", links.community},
        {"News", links.socialMedia},
        {"Player guide", links.playerGuide},
        {"Send feedback", links.feedbackForm},
        {"Terms of use", environment.GetTermsOfServiceUrl()},
        {"Privacy policy", environment.GetPolicyOfUseUrl()},
    };
    driver.TapWhenReady("OpenMenu");
    for (const auto& [entry, url] : pages) {
        // Emptied before each tap, so that the match below proves one link for this entry and none
        // left from the one before.
        openedLinks.clear();
        driver.TapWhenReady("NavMenu/" + entry);
        EXPECT_THAT(openedLinks, testing::ElementsAre(url)) << entry;
    }
    EXPECT_TRUE(TandorScreenManager::IsOpened<NavMenu>()) << "A page opens outside, and the menu stays.";

    // The menu's screens take its place.
    driver.Tap("NavMenu/SETTINGS");
    driver.WaitUntil(TandorScreenManager::IsOpened<OptionsScreen>, "the settings");
    EXPECT_FALSE(TandorScreenManager::IsOpened<NavMenu>());
    TandorScreenManager::Close<OptionsScreen>();
    driver.WaitUntilGone("OptionsScreen");
    OpenFromMenu("SHOP");
    driver.WaitUntil([] { return Scenes::Find<ShopScreen>() != nullptr; }, "the shop");
    EXPECT_FALSE(TandorScreenManager::IsOpened<NavMenu>());
    // The tab tells this way into the shop from the one through the pod counter, which opens the
    // same screen on its pods.
    EXPECT_TRUE(Scenes::Find<ShopScreen>()->shopTab->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(Scenes::Find<ShopScreen>()->vexelPodsTab->GetObject().IsActiveInHierarchy());
}

TEST_F(Lobby, TheNavigationBarOpensTheSideMenuWhereNoTopBarDoes) {
    sandbox.Fail("getReceipts", Fault::Reply(200, R"({"errorCode":0,"data":[]})").Always());
    SignIn();
    driver.WaitForText("0/10");
    // The lobby has a top bar with a menu button, so its navigation bar must not offer a second
    // one. The masks screen opened below has the entry instead.
    EXPECT_FALSE(driver.Find("ChooseGameScreen/NavigationBar/MENU"));
    // A player without pods has none to view.
    EXPECT_EQ(driver.TextOf("PodCount"), "0");
    EXPECT_FALSE(driver.CanTap("ViewPods"));

    driver.TapWhenReady("NavigationBar/MASKS");
    driver.TapWhenReady("SelectAvatarMaskScreen/NavigationBar/MENU");
    driver.WaitUntil(TandorScreenManager::IsOpened<NavMenu>, "the side menu");
    driver.TapWhenReady("NavMenu/Close");
    driver.WaitUntilGone("NavMenu");
    // Closing the menu uncovers the screen it was opened from and does not lead back to the lobby.
    EXPECT_TRUE(TandorScreenManager::IsOpened<SelectAvatarMaskScreen>());
}

TEST_F(Lobby, TheRulesShowTheFiguresInForce) {
    // A seeded fee makes the "ENTRY FEE 70" expected further down come from the backend's arenas
    // rather than from fixed text.
    sandbox.SetSeed("/arenas/2/fee", "70");
    SignIn();
    OpenFromMenu("HOW TO PLAY");
    driver.WaitForText("CHANGE LANES");
    EXPECT_FALSE(TandorScreenManager::IsOpened<NavMenu>());
    Shot("HowToPlayScreen");

    // The second press falls inside the move.
    const auto slides = driver.Find("HowToPlayScreen")->GetInChildren<HowToPlaySlides>();
    // From the first slide, number 0, this wraps round to the last one.
    driver.Tap("Previous");
    EXPECT_EQ(slides->CurrentSlide(), slides->numberOfSlides - 1);
    driver.PressKey(Key::LeftArrow);
    // Still the last slide: a press during the move is dropped and not queued. Had it counted, the
    // slide would be numberOfSlides - 2.
    EXPECT_EQ(slides->CurrentSlide(), slides->numberOfSlides - 1);
    // The current slide's dot leads nowhere; the others do.
    const auto dotWorks = [&](int slide) { return slides->dots[slide]->GetObject().Get<ui::Button>()->Interactable(); };
    EXPECT_FALSE(dotWorks(slides->numberOfSlides - 1));
    EXPECT_TRUE(dotWorks(0));
    // Lets the move end, since the next key would otherwise be dropped like the second press
    // above.
    driver.Wait(1);
    driver.PressKey(Key::D);
    // Forward from the last slide wraps to 0, which covers the other end of the round.
    EXPECT_EQ(slides->CurrentSlide(), 0);
    driver.Wait(1);
    driver.Tap("Next");
    EXPECT_EQ(slides->CurrentSlide(), 1);

    const auto audio = ServiceLocator::Get<AudioManager>();
    // Set before the video opens, so the 0.4 read from the video later is what it took from the
    // music.
    audio->SetMusicVolume(0.4f);
    driver.Tap("WATCH A RACE");
    driver.WaitUntilGone("WATCH A RACE");
    driver.Hover("VideoPlayer");
    Shot("HowToPlayScreen-video");
    // Stopping goes back to the start, and playing goes on from there.
    const auto video = driver.Find("VideoPlayer")->Get<VideoPlayer>();
    // Stopping a video still on frame 0 would prove nothing about the way back to the start.
    driver.WaitUntil([&] { return video->Frame() > 0; }, "the video to move on");
    driver.Tap("VideoPlayer/Stop");
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(video->Frame(), 0);
    driver.Tap("VideoPlayer/PlayPause");
    EXPECT_TRUE(video->IsPlaying());

    // The video plays as loud as the music, and not at all while the game is muted.
    const auto player = driver.Find("VideoPlayer")->Get<VideoPlayerController>();
    EXPECT_FLOAT_EQ(video->Volume(), 0.4f);
    audio->SetMuted(true);
    // Called by hand so that the video takes over the muted state at once, without the test
    // waiting for it.
    player->UpdateVideoVolume();
    EXPECT_EQ(video->Volume(), 0);
    audio->SetMuted(false);

    // The faces show what a press would do; full screen takes the whole screen and gives the place back.
    driver.Step();
    EXPECT_EQ(player->_playPauseImage->sprite, player->_pauseSprite);
    driver.Tap("VideoPlayer/PlayPause");
    driver.Step();
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(player->_playPauseImage->sprite, player->_playSprite);
    const Vec2 normal = player->GetBox().Size(), whole = player->_fullScreen->Size();
    // Stops the test if the player already fills the screen, as the size checks below could then
    // not tell the two states apart.
    ASSERT_LT(normal.x, whole.x);
    driver.Tap("VideoPlayer/FullScreen");
    // The new size is read two frames after the tap, which gives the layout time to follow.
    driver.Step(2);
    EXPECT_EQ(player->GetBox().Size(), whole);
    EXPECT_EQ(player->_fullscreenCloseImage->sprite, player->_closeSprite);
    driver.Tap("VideoPlayer/FullScreen");
    driver.Step(2);
    EXPECT_EQ(player->GetBox().Size(), normal);
    EXPECT_EQ(player->_fullscreenCloseImage->sprite, player->_fullscreenSprite);

    // The controls go once the pointer has rested long enough over the video, and come back when it moves.
    driver.Wait(player->_timeUntilFadeOutControls - 0.5);
    EXPECT_TRUE(player->controls->IsActiveSelf());
    driver.Wait(1);
    EXPECT_FALSE(player->controls->IsActiveSelf());
    driver.Hover("VideoPlayer");
    EXPECT_TRUE(player->controls->IsActiveSelf());
    // The video has been paused since the check of the sprites, so this press sets it playing
    // again before the tabs change.
    driver.Tap("VideoPlayer/PlayPause");

    const std::pair<std::string, std::string> pages[] = {
        {"DECKS", "MIND THE COST"},
        {"ARENAS", "WIN 3 RACES = BONUS"},
        {"RACERS", "CAPSULES"},
        {"FACTIONS", "3 hits of 10 or more damage within 12s stun your rival for 1.5s"},
    };
    for (const auto& [tab, text] : pages) {
        driver.Tap("HowToPlayScreen/Tabs/" + tab);
        Shot("HowToPlayScreen-" + ToLower(tab));
        const std::string shown = driver.TextOf("HowToPlayScreen");
        EXPECT_THAT(shown, HasSubstr(text));
        // A brace would be a placeholder left unfilled, an angle bracket markup shown as text, and
        // "CHANGE LANES" the first tab still on screen.
        EXPECT_THAT(shown, testing::Not(testing::AnyOf(HasSubstr("{"), HasSubstr("<"), HasSubstr("CHANGE LANES"))));
        // The free arena and the one seeded with 70 must both be listed, so the figures belong to
        // their own arenas.
        if (tab == "ARENAS") EXPECT_THAT(shown, testing::AllOf(HasSubstr("ENTRY FEE 0"), HasSubstr("ENTRY FEE 70")));
    }

    // A card shows its bonus on the picture, and again beside the wins that earn it.
    const auto cards = driver.Find("HowToPlayScreen")->Get<HowToPlayScreen>()->howToPlayAreaCards;
    // Guards the indexing below, which would otherwise read past the end of a shorter list.
    ASSERT_GE(cards.size(), 2u);
    // In the order of the cards. The first arena pays no bonus and still has to show "0" in both
    // places, not an empty text.
    const std::pair<std::string, std::string> bonuses[] = {{"Neon Circuit", "0"}, {"Temple Summit", "200"}};
    for (size_t i = 0; i < std::size(bonuses); ++i) {
        const auto& card = *cards[i];
        EXPECT_EQ(card.arenaName_Text->Text(), bonuses[i].first);
        EXPECT_EQ(card.winAllRacesRewardValue_Text->Text(), bonuses[i].second);
        EXPECT_EQ(card._winAllRacesExtraTextValue->Text(), bonuses[i].second);
    }
}

}  // namespace
}  // namespace tandor::test
