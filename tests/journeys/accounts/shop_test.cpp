/*
 * Tests the purchase and the opening of pods by driving the client's screens and then comparing
 * them with what the sandbox holds: purchases, pods, balances and counted requests. The Shop
 * fixture signs a player in, opens the shop and answers the store's sheet; its tests share the
 * player and the number of pods that player started with. InterruptedPurchase builds on it and
 * breaks a purchase at one request after another. Many tests stop the client and start it again,
 * so what counts is mostly the state that outlives a run.
 */
#include <set>

#include "client/accounts_view/shop/bundle_odds_screen.h"
#include "client/accounts_view/shop/shop_screen.h"
#include "client/accounts_view/shop/shop_screen_utils.h"
#include "client/accounts_view/shop/vexel_pods_rewards_popup.h"
#include "client/accounts_view/shop/vexel_pods_to_claim.h"
#include "client/lobby/choose_game_screen.h"
#include "platform/kits/attribution/attribution.h"
#include "platform/kits/store/local_store.h"
#include "tests/journeys/accounts/accounts_journey.h"
#include "tests/support/analytics_events.h"
#include "tests/support/sandbox_process.h"

namespace tandor::test {
namespace {

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// The default product of the buying helpers. It delivers a Rare Plus pod, so tests wait for that
// pod's name after buying it, and opening it adds RARE_PLUS_GLIMS to the balance.
constexpr const char* RARE_SKU = "tandor.pod.rare";
constexpr int RARE_PLUS_GLIMS = 200;

/// A player in the lobby who buys and opens pods, through the local store's sheet.
class Shop : public AccountsJourney {
protected:
    /// Later starts restore the session.
    void SignInTo(StoreStyle style) {
        // Chosen before the client starts, on a first sign-in as well as on a later start.
        LocalStore::UseStyle(style);
        // The exchange returns the old flag and sets it in one step, so the first call signs up
        // and later ones merely start the client. A later call therefore needs the client to have
        // been quit or killed before.
        if (std::exchange(signedUp, true)) {
            Start();
            WaitForLobby();
        } else {
            player = SignIn();
            // Taken once, before the test buys anything; ExpectPurchases counts from here even
            // after several restarts.
            startingPods = sandbox.Pods(player.id).size();
        }
    }

    // Waits for the shop to be open, so it suits only tests in which the shop does open.
    void OpenShop(ShopTabs tab) {
        ShopScreenUtils::Open(tab);
        driver.WaitUntil([] { return TandorScreenManager::IsOpened<ShopScreen>(); }, "the shop");
        driver.Wait(1);
    }

    /// Up to the store's sheet, which it leaves open.
    void StartBuying(const std::string& sku = RARE_SKU) {
        OpenShop(ShopTabs::Shop);
        driver.TapWhenReady(sku + "/BUY");
        driver.WaitUntil([this] { return driver.CanTap("StoreConsentSheet/BUY"); }, "the store's sheet");
    }

    // The answer is the name of a button on the sheet: BUY, CANCEL, DECLINE or DEFER. It returns
    // right after the tap, so the caller has to wait for the outcome it expects.
    void Buy(const std::string& answer = "BUY", const std::string& sku = RARE_SKU) {
        StartBuying(sku);
        driver.Tap("StoreConsentSheet/" + answer);
    }

    void OpenThePod() {
        driver.TapWhenReady("VexelPodsOpeningPopup/OPEN NOW");
        driver.WaitForText("You unlocked");
        driver.Wait(1);
    }

    void DismissPopups() {
        for (const char* popup : {"ErrorPopup", "LoadingFeedbackScreen", "VexelPodsOpeningPopup"}) {
            if (driver.Find(popup)) TandorScreenManager::CloseAll();
        }
    }

    // Filters by wallet address, as the sandbox's store can hold purchases of other accounts too.
    // The store's order is kept, and callers take back() as the newest purchase.
    std::vector<SandboxStorePurchase> PlayersPurchases() {
        std::vector<SandboxStorePurchase> own;
        for (SandboxStorePurchase& purchase : sandbox.StorePurchases()) {
            if (purchase.accountTag == player.walletAddress) own.push_back(std::move(purchase));
        }
        return own;
    }

    /// Every paid purchase has its own pod, and is closed at the store.
    void ExpectPurchases(int count) {
        const auto purchases = PlayersPurchases();
        // A fatal check, like the one on the pods below: it leaves the helper before the loop
        // could index past the end of either list.
        ASSERT_THAT(purchases, SizeIs(count));
        EXPECT_THAT(purchases, Each(Field(&SandboxStorePurchase::state, "closed")));
        const auto pods = sandbox.Pods(player.id);
        ASSERT_EQ(pods.size(), startingPods + count);
        // Purchases and pods are paired by position. With one starting pod and two purchases,
        // purchases[0] belongs to pods[1] and purchases[1] to pods[2]. This needs startingPods, so
        // the player must have come through SignInTo.
        for (int index = 0; index < count; ++index)
            EXPECT_EQ(purchases[index].receiptId, pods[startingPods + index].receiptId);
        EXPECT_THAT(sandbox.Audit(), IsEmpty());
    }

    /// The design events that the analytics service has received with this id.
    std::vector<Json> Reported(std::string_view eventId) {
        std::vector<Json> found = AnalyticsEvents(sandbox, eventId);
        // Keeps exact matches only, so that an event whose id merely contains the wanted one does
        // not disturb the counts.
        std::erase_if(found, [&](const Json& event) { return event["event_id"] != Json(eventId); });
        return found;
    }

    /// What the attribution kit has counted of the purchases.
    static std::vector<Json> Revenues() {
        std::vector<Json> found;
        for (const Json& event : Attribution::RecordedEvents()) {
            if (event["name"] == Json("revenue")) found.push_back(event["arguments"]);
        }
        return found;
    }

    void WaitForReport(std::string_view eventId) {
        // Ends at the first matching event. The limit of 70 is given explicitly, where most other
        // waits leave it out.
        driver.WaitUntil([&] { return !Reported(eventId).empty(); }, std::string(eventId), 70);
    }

    // Set by SignInTo, or by a test that adds a player itself to grant pods before signing in. In
    // the latter case signedUp and startingPods keep their initial values.
    SandboxPlayer player;
    bool signedUp = false;
    /// Those of every new account.
    std::size_t startingPods = 0;
};

TEST_F(Shop, APodIsBoughtOpenedAndClaimedOnce) {
    for (const StoreStyle style : {StoreStyle::GooglePlay, StoreStyle::AppleAppStore}) {
        SCOPED_TRACE(EnumName(style));
        SignInTo(style);
        // Both passes use the same player, so the second starts with what the first one bought.
        // Each check therefore compares with these baselines and not with fixed totals.
        const int64_t balance = sandbox.Balance(player.id);
        const std::size_t bought = PlayersPurchases().size();
        const std::size_t pods = sandbox.Pods(player.id).size();
        const std::size_t revenues = Revenues().size();

        OpenShop(ShopTabs::Shop);
        Shot("ShopScreen");
        StartBuying();
        Shot(Format("StoreConsentSheet_{0}", style));
        EXPECT_TRUE(driver.Shows(style == StoreStyle::GooglePlay ? "GOOGLE PLAY" : "APP STORE"));
        EXPECT_TRUE(driver.Shows("$1.99"));
        driver.Tap("StoreConsentSheet/BUY");

        driver.WaitForText("RARE PLUS - VEXEL POD");
        Shot("VexelPodsOpeningPopup");
        OpenThePod();
        Shot("VexelPodsRewardsPopup");
        EXPECT_EQ(driver.TextOf("VexelPodsRewardsPopup/Title"), "You unlocked 3 items!");
        const auto packs = driver.Find("VexelPodsRewardsPopup")->GetAllInChildren<RewardItemGlimUI>(Search::All);
        // Fatal, because the next lines read the first pack.
        ASSERT_THAT(packs, SizeIs(1));
        EXPECT_EQ(packs.front()->glimsAmountText->Text(), std::to_string(RARE_PLUS_GLIMS));
        EXPECT_EQ(packs.front()->packsAmountText->Text(), "1");
        EXPECT_FALSE(driver.CanTap("ClaimNext")) << "Right after a purchase, nothing more is offered.";
        // The rewards can be on screen before the store has closed the purchase, hence the wait.
        // The size is compared first, so back() is not reached while the list is still empty.
        driver.WaitUntil(
            [&] { return PlayersPurchases().size() == bought + 1 && PlayersPurchases().back().state == "closed"; },
            "the store to close the purchase");
        EXPECT_EQ(sandbox.Balance(player.id), balance + RARE_PLUS_GLIMS);
        ASSERT_THAT(Revenues(), SizeIs(revenues + 1));
        EXPECT_EQ(Revenues().back()["productSku"], Json(RARE_SKU));
        EXPECT_EQ(Revenues().back()["productPrice"], Json(1.99));
        EXPECT_EQ(Revenues().back()["currency"], Json("USD"));

        // Started again, the client finds nothing to finish.
        Restart();
        WaitForLobby();
        driver.Wait(2);
        EXPECT_EQ(sandbox.Balance(player.id), balance + RARE_PLUS_GLIMS);
        EXPECT_EQ(sandbox.Pods(player.id).size(), pods + 1);
        // The log is counted over both passes, so no start up to this point may have met an
        // unfinished purchase.
        EXPECT_EQ(log.Count("unfinished purchase"), 0);
        Quit();
    }
}

TEST_F(Shop, AnsweringNoCostsNothing) {
    SignInTo(StoreStyle::GooglePlay);
    const auto pods = sandbox.Pods(player.id);
    Buy("CANCEL");
    // A cancelled purchase ends silently: the loading screen goes and no error follows. A declined
    // one, below, has to tell the player.
    driver.WaitUntilGone("LoadingFeedbackScreen");
    EXPECT_FALSE(driver.Find("ErrorPopup"));

    Buy("DECLINE");
    driver.WaitForText("Error: PaymentDeclined");
    Shot("ErrorPopup");
    driver.Tap("Close");
    // Neither answer leaves a purchase at the store, not even an open one.
    EXPECT_THAT(PlayersPurchases(), IsEmpty());
    EXPECT_EQ(sandbox.Pods(player.id).size(), pods.size());

    const std::string finished = Format("payment:finished:{0}:False", RARE_SKU);
    WaitForReport(finished);
    std::vector<Json> errors;
    for (const Json& event : Reported(finished)) errors.push_back(event["error"]);
    // Both attempts end in the same event id, and the error tells them apart, in the order in
    // which they were made.
    EXPECT_THAT(errors, testing::ElementsAre(Json("UserCancelled"), Json("PaymentDeclined")));
}

TEST_F(Shop, APurchaseThatFindsNoConnectionSaysSoAndGoesOnOnceThereIsOne) {
    SignInTo(StoreStyle::GooglePlay);
    StartBuying();
    // The fault comes after the sheet is open, so that the shop loads normally and the outage
    // meets only the answer to the sheet.
    sandbox.Fail("/health", Fault::Status(503).Always());
    driver.Tap("StoreConsentSheet/BUY");
    driver.WaitForText("Waiting for internet connection\u2026");

    sandbox.ClearFaults();
    driver.WaitForText("RARE PLUS - VEXEL POD");
    // Exactly one purchase: going on after the outage must not buy a second time.
    ExpectPurchases(1);
}

TEST_F(Shop, ClaimingAllOpensEveryRarityOnce) {
    player = sandbox.AddPlayer();
    // With the common pod of every new account.
    const std::string pods[] = {"pod_common", "pod_rare", "pod_epic_plus", "pod_rare", "pod_legendary"};
    for (const std::string& pod : pods) sandbox.GrantPod(player.id, pod);
    // Read after the grants and before any pod is opened, so the later differences come from the
    // opened pods alone.
    const int64_t balance = sandbox.Balance(player.id);
    SignIn();

    // Each rarity's count, then the count of all unopened pods.
    const auto counts = [this] {
        std::vector<std::string> texts;
        const auto tab = driver.Find("ShopScreen")->GetAllInChildren<VexelPodsToClaim>(Search::All).at(0);
        for (const VexelPodCounter& counter : tab->counters) texts.push_back(counter.countText->Text());
        texts.push_back(driver.TextOf("ShopScreen/Unopened"));
        return texts;
    };
    OpenShop(ShopTabs::VexelPods);
    Shot("VexelPodsTab");
    // The five granted pods and the account's own common one make 2 common, 2 rare, 1 epic and 1
    // legendary, 6 in all. The epic plus pod counts as epic.
    EXPECT_THAT(counts(), testing::ElementsAre("2", "2", "1", "1", "6"));
    EXPECT_TRUE(driver.CanTap("RARE/Open"));
    driver.Tap("OPEN ALL");
    driver.WaitForText("You unlocked");
    driver.Wait(1);
    // The 13 stickers checked below and one GLIM$ amount for each of the 6 pods make 19.
    EXPECT_EQ(driver.TextOf("VexelPodsRewardsPopup/Title"), "You unlocked 19 items!");
    EXPECT_FALSE(driver.CanTap("ClaimNext"));
    // Each sticker shows the rarity of its own pod.
    std::multiset<std::string> rarities;
    for (const auto& sticker :
         driver.Find("VexelPodsRewardsPopup")->GetAllInChildren<RewardItemStickerUI>(Search::All)) {
        rarities.insert(sticker->rarityText->Text());
        // Its picture has come in and replaced the spinner.
        EXPECT_TRUE(sticker->icon->IsActiveAndEnabled());
        EXPECT_FALSE(sticker->waitingIcon->IsActiveAndEnabled());
    }
    // Compared without regard to order. The 2 common pods give one sticker each, the 2 rare ones
    // two each, the epic plus one three and the legendary one four: 2 + 4 + 3 + 4 = 13.
    EXPECT_THAT(rarities, testing::UnorderedElementsAreArray(std::vector<std::string>{
                              "common", "common", "rare", "rare", "rare", "rare", "epic", "epic", "epic", "legendary",
                              "legendary", "legendary", "legendary"}));
    // One term for each pod, 770 in all: 10 for a common pod, 25 for a rare one, 550 for the epic
    // plus and 150 for the legendary.
    EXPECT_EQ(sandbox.Balance(player.id), balance + 10 + 10 + 25 + 550 + 25 + 150);
    EXPECT_THAT(sandbox.Pods(player.id), Each(Field(&SandboxPod::claimed, true)));

    // The tab behind follows the refreshed list.
    TandorScreenManager::Close<VexelPodsRewardsPopup>();
    driver.Wait(1);
    EXPECT_FALSE(driver.CanTap("OPEN ALL"));
    EXPECT_FALSE(driver.CanTap("RARE/Open"));
    EXPECT_THAT(counts(), testing::ElementsAre("0", "0", "0", "0", "0"));
    // The same sum as before the popup was closed: closing it and refreshing the tab must not
    // credit the pods again.
    EXPECT_EQ(sandbox.Balance(player.id), balance + 10 + 10 + 25 + 550 + 25 + 150);
}

TEST_F(Shop, TheNextPodOfARarityIsTheBoughtOneAndThenTheEarnedOne) {
    player = sandbox.AddPlayer();
    sandbox.GrantPod(player.id, "pod_rare");
    // Granted last, yet opened first: within a rarity, the plus pod goes before the ordinary one,
    // whatever their order in the list.
    sandbox.GrantPod(player.id, "pod_rare_plus");
    SignIn();

    OpenShop(ShopTabs::VexelPods);
    driver.Tap("RARE/Open");
    driver.WaitForText("RARE PLUS - VEXEL POD");
    // The pod shakes, bursts, and its card flies in; only then is it claimed.
    driver.TapWhenReady("VexelPodsOpeningPopup/OPEN NOW");
    // The first tap must disable both buttons at once, or a second one could claim the pod twice
    // or put it back while it opens.
    EXPECT_FALSE(driver.CanTap("VexelPodsOpeningPopup/OPEN NOW"));
    EXPECT_FALSE(driver.CanTap("VexelPodsOpeningPopup/LATER")) << "An opening pod can no longer be put back.";
    driver.Wait(0.8);
    // Opened before its entrance was over, it still shows the pod.
    EXPECT_EQ(driver.Find("VexelPodsOpeningPopup/Opening")->Get<ui::Group>()->alpha, 1);
    Shot("VexelPodsOpeningPopup_shaking");
    Shot("VexelPodsOpeningPopup_burst");
    driver.Wait(0.7);
    Shot("VexelPodsOpeningPopup_card");
    // The animation is still running here, and the claim must not have been sent yet.
    EXPECT_EQ(sandbox.CountRequests("claimRewards"), 0);
    driver.WaitForText("You unlocked");
    driver.Wait(1);
    // Counts the unopened pods of this rarity alone. The ordinary rare pod is left; the account's
    // common pod is unopened too but is not included.
    EXPECT_EQ(driver.TextOf("ClaimNext"), "CLAIM NEXT [1]");
    driver.Tap("ClaimNext");
    driver.WaitForText("RARE - VEXEL POD");
    Shot("VexelPodsOpeningPopup_next");

    // Closed before it opens, the pod stays unopened.
    driver.Tap("VexelPodsOpeningPopup/LATER");
    driver.Wait(1);
    const auto kept = sandbox.Pods(player.id);
    // Index 0 is the account's own common pod, 1 the rare pod just put back and 2 the opened Rare
    // Plus pod.
    ASSERT_THAT(kept, SizeIs(3));
    EXPECT_TRUE(kept[2].claimed);
    EXPECT_FALSE(kept[1].claimed);

    // The last pod of its rarity offers no next one.
    driver.Tap("ClaimNext");
    driver.TapWhenReady("VexelPodsOpeningPopup/OPEN NOW");
    // The rewards of the first pod may still be on screen behind this one, so their text would
    // prove nothing. The claim at the sandbox and the end of the opening popup do.
    driver.WaitUntil([&] { return sandbox.Pods(player.id).at(1).claimed; }, "the claim");
    driver.WaitUntil([&] { return !driver.Find("VexelPodsOpeningPopup"); }, "the rewards");
    driver.Wait(1);
    EXPECT_THAT(driver.TextOf("VexelPodsRewardsPopup/Title"), testing::HasSubstr("You unlocked"));
    EXPECT_FALSE(driver.CanTap("ClaimNext"));
}

TEST_F(Shop, BothCollectionButtonsOpenThePlayersPageAndTheLobbyButtonLeadsBackToTheLobby) {
    player = sandbox.AddPlayer();
    sandbox.GrantPod(player.id, "pod_rare");
    SignIn();
    const std::string collection = sandbox.Setting("OrvaneUrl");
    OpenShop(ShopTabs::VexelPods);
    // Drops links opened earlier, so that the comparisons below see just the two collection
    // buttons.
    openedLinks.clear();
    driver.Tap("ShopScreen/COLLECTION");
    EXPECT_THAT(openedLinks, testing::ElementsAre(collection));

    driver.Tap("OPEN ALL");
    driver.WaitForText("You unlocked");
    driver.Wait(1);
    driver.Tap("VexelPodsRewardsPopup/COLLECTION");
    EXPECT_THAT(openedLinks, testing::ElementsAre(collection, collection));
    // Following the link must leave the rewards open; the lobby button is what closes both them
    // and the shop.
    EXPECT_TRUE(driver.Find("VexelPodsRewardsPopup"));

    driver.Tap("VexelPodsRewardsPopup/LOBBY");
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("VexelPodsRewardsPopup"));
    EXPECT_FALSE(TandorScreenManager::IsOpened<ShopScreen>());
    EXPECT_TRUE(TandorScreenManager::IsOpened<ChooseGameScreen>());
}

TEST_F(Shop, AFailedClaimKeepsThePods) {
    player = sandbox.AddPlayer();
    sandbox.GrantPod(player.id, "pod_common");
    SignIn();
    // Set after signing in, so that the player's pods load normally and just the claim fails.
    sandbox.Fail("claimRewards", Fault::ErrorCode(7));
    OpenShop(ShopTabs::VexelPods);
    driver.Tap("OPEN ALL");
    driver.WaitForText("Failed to load Vexel pods, try again later");
    EXPECT_FALSE(driver.Find("VexelPodsRewardsPopup"));
    // Both pods must stay unclaimed, the account's own and the granted one, so that the player can
    // try again.
    EXPECT_THAT(sandbox.Pods(player.id), Each(Field(&SandboxPod::claimed, false)));
}

TEST_F(Shop, ADeferredPurchaseIsDeliveredOnceItIsPaidWhileTheGameRunsOrBeforeItStarts) {
    for (const StoreStyle style : {StoreStyle::GooglePlay, StoreStyle::AppleAppStore}) {
        SCOPED_TRACE(EnumName(style));
        SignInTo(style);
        const std::size_t pods = sandbox.Pods(player.id).size();
        // The log keeps counting over the restarts, and the second pass finds the entries of the
        // first. The check below compares with this number to show that the purchase ended in the
        // running flow and not as a restored one.
        const int restored = log.Count("unfinished purchase");
        Buy("DEFER");
        driver.Wait(8);
        Shot(Format("LoadingFeedbackScreen_deferred_{0}", style));
        ASSERT_EQ(PlayersPurchases().back().state, "deferred");
        EXPECT_EQ(sandbox.Pods(player.id).size(), pods);
        // Waiting for the payment must not ask for a completion. Zero holds in the second pass
        // too, because the requests are forgotten at the end of the first.
        EXPECT_EQ(sandbox.CountRequests("completePurchaseEndPoint"), 0);

        // Paid while the player waits, it ends the purchase that they started.
        sandbox.PayDeferredPurchase(PlayersPurchases().back().id);
        driver.WaitForText("RARE PLUS - VEXEL POD");
        EXPECT_EQ(sandbox.Pods(player.id).size(), pods + 1);
        EXPECT_EQ(log.Count("unfinished purchase"), restored);
        Quit();

        // Paid while the game is not running, it is finished at the next start.
        SignInTo(style);
        Buy("DEFER");
        driver.Wait(1);
        ASSERT_EQ(PlayersPurchases().back().state, "deferred");
        Quit();
        sandbox.PayDeferredPurchase(PlayersPurchases().back().id);
        SignInTo(style);
        driver.WaitForText("Payment Completed. Open your Vexel Pod now!");
        Shot("GlobalAlert_payment");
        EXPECT_EQ(sandbox.Pods(player.id).size(), pods + 2);
        // One completion for the purchase paid while the player waited and one for this one; a
        // third would mean that a purchase was completed twice.
        EXPECT_EQ(sandbox.CountRequests("completePurchaseEndPoint"), 2);

        // Deferred in an earlier run and paid during this one, it is finished as soon as it is paid.
        Buy("DEFER");
        driver.Wait(1);
        Quit();
        SignInTo(style);
        // Gives the running client time to deliver the pod too early. The count must stay at two
        // until the payment below.
        driver.Wait(5);
        EXPECT_EQ(sandbox.Pods(player.id).size(), pods + 2);
        sandbox.PayDeferredPurchase(PlayersPurchases().back().id);
        driver.WaitUntil([&] { return sandbox.Pods(player.id).size() == pods + 3; }, "the pod");
        EXPECT_EQ(sandbox.CountRequests("completePurchaseEndPoint"), 3);
        sandbox.ForgetRequests();
        Quit();
    }
    // Three purchases in each of the two passes, all by one player.
    ExpectPurchases(6);
}

TEST_F(Shop, AnUnfinishedPurchaseGoesOnlyToTheAccountThatMadeIt) {
    SignInTo(StoreStyle::GooglePlay);
    // A copy to compare with later. The logins below go through the driver and leave player as it
    // is, so ExpectPurchases at the end still checks the buyer.
    const SandboxPlayer buyer = player;
    const std::size_t buyersPods = sandbox.Pods(buyer.id).size();
    // The dropped request is still counted, which lets the test see that the client has asked,
    // while the purchase stays open at the store.
    sandbox.Fail("completePurchaseEndPoint", Fault::Drop());
    Buy();
    driver.WaitUntil([&] { return sandbox.CountRequests("completePurchaseEndPoint") == 1; }, "the completion");
    LogOut();
    Kill();
    sandbox.ClearFaults();

    // Another player signs in on the same device, and gets nothing of it.
    Start();
    driver.TapWhenReady("LoginScreen/Google");
    driver.TapWhenReady("local-2");
    // Tapped for the new account only; the buyer, who signs in again further down, goes straight
    // to the lobby.
    driver.TapWhenReady("ACCEPT");
    WaitForLobby();
    driver.Wait(3);
    // Still the buyer's one request: the client has noticed the unfinished purchase, as the log
    // shows, but has not tried to complete it for this player.
    EXPECT_EQ(sandbox.CountRequests("completePurchaseEndPoint"), 1);
    EXPECT_EQ(sandbox.StorePurchases().back().state, "open");
    EXPECT_EQ(log.Count("unfinished purchase"), 1);

    // The buyer's pod comes once they sign in again.
    LogOut();
    driver.TapWhenReady("LoginScreen/Google");
    driver.TapWhenReady("local-1");
    WaitForLobby();
    driver.WaitForText("Payment Completed. Open your Vexel Pod now!");
    EXPECT_EQ(sandbox.Pods(buyer.id).size(), buyersPods + 1);
    ExpectPurchases(1);
}

TEST_F(Shop, APaidPurchaseOfAProductNoLongerOfferedIsStillDelivered) {
    SignInTo(StoreStyle::AppleAppStore);
    sandbox.Fail("completePurchaseEndPoint", Fault::Drop());
    Buy();
    driver.WaitUntil([&] { return sandbox.CountRequests("completePurchaseEndPoint") == 1; }, "the completion");
    Kill();
    sandbox.ClearFaults();
    // Changed while the client is not running, so that its next start already works with the
    // product switched off.
    sandbox.SetSeed("/shop/0/enabled", "false");

    SignInTo(StoreStyle::AppleAppStore);
    driver.WaitForText("Payment Completed. Open your Vexel Pod now!");
    driver.Wait(1);
    ExpectPurchases(1);

    // One that no catalogue knows is kept open, for a catalogue that knows it again.
    Quit();
    sandbox.Fail("completePurchaseEndPoint", Fault::Drop());
    SignInTo(StoreStyle::AppleAppStore);
    // Earlier completions are counted as well, so the wait below looks for an increase and not for
    // a fixed number.
    const int completions = sandbox.CountRequests("completePurchaseEndPoint");
    Buy("BUY", "tandor.pod.epic");
    driver.WaitUntil([&] { return sandbox.CountRequests("completePurchaseEndPoint") > completions; }, "the completion");
    Kill();
    sandbox.ClearFaults();
    // Replaces the whole catalogue with one other product. Unlike the disabled product above, the
    // bought one is now unknown, so the client cannot tell what to deliver.
    sandbox.SetSeed("/configs/shop_config",
                    R"({"ShopItems":[{"Enabled":true,"PaymentMethods":["apple"],"Sku":"tandor.pod.legendary",)"
                    R"("ServerSku":"legendary_plus","SupplyPodId":"pod_legendary_plus","Rarity":"legendary"}]})");
    SignInTo(StoreStyle::AppleAppStore);
    driver.Wait(3);
    EXPECT_EQ(log.Count("specified SKU = 'tandor.pod.epic'"), 1);
    // The epic purchase is the newest one. Closing it here would lose a pod that has been paid
    // for.
    EXPECT_EQ(sandbox.StorePurchases().back().state, "open");
}

TEST_F(Shop, ItsTogglesSwitchBetweenTheProductsAndThePlayersPods) {
    SignInTo(StoreStyle::GooglePlay);
    OpenShop(ShopTabs::Shop);
    const auto shop = driver.Find("ShopScreen")->Get<ShopScreen>();
    // One flag decides all four checks, as a tab and its toggle's highlight go together and the
    // two tabs exclude each other.
    const auto showsPods = [&](bool pods) {
        EXPECT_EQ(shop->vexelPodsTab->GetObject().IsActiveSelf(), pods);
        EXPECT_EQ(shop->shopTab->GetObject().IsActiveSelf(), !pods);
        EXPECT_EQ(shop->vexelPodsTabToggle->highlight->IsActiveSelf(), pods);
        EXPECT_EQ(shop->shopTabToggle->highlight->IsActiveSelf(), !pods);
    };
    showsPods(false);
    driver.Tap("MY PODS");
    showsPods(true);
    driver.Tap("PODS FOR SALE");
    showsPods(false);
    // There are two tabs, with the indexes 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(shop->OpenTab(2), std::out_of_range);
}

TEST_F(Shop, TheOddsListEveryProductInTheShopsOrder) {
    SignInTo(StoreStyle::GooglePlay);
    OpenShop(ShopTabs::Shop);
    driver.Tap("ODDS");
    driver.WaitForText("WHAT A POD HOLDS");
    driver.Wait(1);
    Shot("BundleOddsScreen");
    const auto rows = driver.Find("BundleOddsScreen")->GetAllInChildren<BundleOddsItemView>(Search::All);
    ASSERT_THAT(rows, SizeIs(6));
    EXPECT_EQ(rows[0]->itemName->Text(), "Rare Plus Pod");
    EXPECT_EQ(rows[1]->glimValue->Text(), "550 GLIM$");
    EXPECT_EQ(rows[2]->price->Text(), "$9.99");
    // The search also returns inactive rows, so the six rows include this hidden one.
    EXPECT_FALSE(rows[3]->GetObject().IsActiveSelf());
    // The odds were opened after the shop, so waiting for their event gives the shop's earlier one
    // time to arrive. That one must be there once: opening the odds is not another opening of the
    // shop.
    WaitForReport("shop:opened:BundleOdds");
    EXPECT_EQ(Reported("shop:opened:Shop").size(), 1u);
}

TEST_F(Shop, WithoutACatalogueTheShopStaysClosed) {
    sandbox.SetSeed("/configs/shop_config", "null");
    SignInTo(StoreStyle::GooglePlay);
    // Called directly, because OpenShop would wait for a screen that must not appear.
    ShopScreenUtils::Open(ShopTabs::Shop);
    driver.WaitForText("Oops, the marketplace is disabled");
    EXPECT_FALSE(TandorScreenManager::IsOpened<ShopScreen>());
    WaitForReport("shop:failed_to_open");
}

TEST_F(Shop, AStoreWithNothingToSellIsReportedToTheAnalytics) {
    sandbox.SetSeed("/shop", "[]");
    SignInTo(StoreStyle::GooglePlay);
    // The test opens no shop: the report has to come from the start of the client alone.
    WaitForReport("iap-store:initialization:failed");
    EXPECT_EQ(Reported("iap-store:initialization:failed").at(0)["error"], Json("NoProductsAvailable, More details: "));
}

// ReplyLost and SandboxRestarted both lose the answer to a request, and the latter also stops the
// sandbox for a while. ClientKilled ends the client while its request is held, and SandboxKilled
// ends the sandbox's own process.
BOOST_DEFINE_ENUM_CLASS(Mishap, ReplyLost, ClientKilled, SandboxRestarted, SandboxKilled)

class InterruptedPurchase : public Shop, public testing::WithParamInterface<std::tuple<StoreStyle, Mishap>> {
protected:
    std::vector<std::string> Steps(StoreStyle style) const {
        std::vector<std::string> steps{"storePurchase", "completePurchaseEndPoint", "getReceipts"};
        // Apple's flow has one request more, placed at index 2: storePurchase,
        // completePurchaseEndPoint, storeConfirm, getReceipts.
        if (style == StoreStyle::AppleAppStore) steps.insert(steps.begin() + 2, "storeConfirm");
        return steps;
    }

    // Buys once and breaks the purchase at the given route. On every path it returns with the
    // client stopped and the sandbox answering again, as the next SignInTo needs.
    void Interrupt(const std::string& route, Mishap mishap) {
        if (mishap == Mishap::SandboxKilled) return KillTheSandboxAt(route);
        // The route may have been used by earlier passes or at the start of the client, so the
        // wait looks for a request beyond these.
        const int before = sandbox.CountRequests(route);
        sandbox.Fail(route, mishap == Mishap::ClientKilled ? Fault::Hold() : Fault::LoseReply());
        Buy();
        driver.WaitUntil([&] { return sandbox.CountRequests(route) > before; }, route);

        if (mishap == Mishap::ClientKilled) {
            Kill();
            // Cleared after the kill, so that the held answer can no longer reach the client.
            sandbox.ClearFaults();
            return;
        }
        if (mishap == Mishap::SandboxRestarted) {
            sandbox.Stop();
            driver.Wait(3);
            sandbox.Start();
        }
        // The fault stays on for these seconds, so a request repeated in that time loses its
        // answer as well.
        driver.Wait(3);
        sandbox.ClearFaults();
        Quit();
    }

    /// The sandbox, in a process of its own, is killed as soon as it has done the request, so that its answer may
    /// never leave; it starts again on the same port.
    void KillTheSandboxAt(const std::string& route) {
        SandboxProcess process{sandbox};
        Buy();
        // Waits until the request is done and not merely received, so that its effect exists
        // although the client may not learn of it.
        driver.WaitUntil([&] { return process.CountDone(route) > 0; }, route);
        process.Kill();
        driver.Wait(3);
        process.Start();
        driver.Wait(3);
        Quit();
        // Comes last, after the client has quit: the checks that follow read from the fixture's
        // sandbox again.
        process.HandBack();
    }
};

TEST_P(InterruptedPurchase, EndsInOneDebitAndOnePodForTheBuyer) {
    const auto [style, mishap] = GetParam();
    SignInTo(style);
    // Signs the player up and records the starting pods before any mishap, so that each start in
    // the loop restores the same session.
    Quit();
    int purchases = 0;
    for (const std::string& route : Steps(style)) {
        SCOPED_TRACE(route);
        SignInTo(style);
        Interrupt(route, mishap);

        // At the next start the client finishes what is open, for the player who bought it.
        SignInTo(style);
        driver.WaitUntil(
            [&] {
                const auto own = PlayersPurchases();
                // True for an empty list too, so this wait alone does not prove that a purchase
                // was made; the count after the loop does.
                return std::ranges::all_of(own, [](const auto& purchase) { return purchase.state == "closed"; });
            },
            "the purchases to close", 60);
        driver.Wait(1);
        purchases = static_cast<int>(PlayersPurchases().size());
        ExpectPurchases(purchases);
        Quit();
    }
    // One purchase for each step, 3 for Google Play and 4 for Apple. The check in the loop takes
    // its count from the store, so a lost or doubled purchase shows up here.
    EXPECT_EQ(purchases, static_cast<int>(Steps(style).size()));
}

INSTANTIATE_TEST_SUITE_P(, InterruptedPurchase,
                         testing::Combine(testing::Values(StoreStyle::GooglePlay, StoreStyle::AppleAppStore),
                                          testing::Values(Mishap::ReplyLost, Mishap::ClientKilled,
                                                          Mishap::SandboxRestarted, Mishap::SandboxKilled)),
                         [](const auto& test) {
                             // Google Test needs a unique name for each case; store and mishap
                             // together give one to each of the eight combinations.
                             return Format("{0}_{1}", std::get<0>(test.param), std::get<1>(test.param));
                         });

}  // namespace
}  // namespace tandor::test
