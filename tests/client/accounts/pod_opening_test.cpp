/*
 * Checks the views that open a pod and tell what was in it, by building each on the test canvas
 * and reading back its state. For the opening popup, a rarity and a plus flag choose a clip, the
 * driver lets time pass, and the end of the clip reaches the test as an event that the fixture
 * counts. The reward views are wired by hand with labels, an image and child objects, then read
 * straight after Configure or Initialize. Each test uses one view for several calls, so that
 * anything an earlier call left behind would show.
 */
#include "client/accounts_view/shop/rarity_based_view.h"
#include "client/accounts_view/shop/rewards_count_view.h"
#include "client/accounts_view/shop/vexel_pods_opening_popup.h"
#include "client/accounts_view/shop/vexel_pods_rewards_container.h"
#include "client/kit/kit.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

/// The opening popup as its layout builds it, with nobody to hand over to.
class PodOpening : public UiTest {
protected:
    // The member initializers have already added the popup and zeroed the count when this body
    // runs. The subscription goes through the popup's animationHandler, so the layout is built
    // first.
    PodOpening() {
        BuildLayout(*popup);
        popup->animationHandler->OpeningAnimationEnded.Subscribe(*popup, [this] { ++endings; });
    }

    Ref<VexelPodsOpeningPopup> popup = canvas->GetObject().AddChild("Popup")->Add<VexelPodsOpeningPopup>();
    int endings = 0;
};

TEST_F(PodOpening, EveryRarityPlaysItsOwnClipWhichEndsInOneCallback) {
    // Common has one clip with or without plus; the other three rarities have a separate clip for
    // plus.
    const struct {
        VexelPodRarity rarity;
        bool plus;
        const char* clip;
    } cases[] = {
        {VexelPodRarity::Common, false, "AnimateIcon_COMMON_open"},
        {VexelPodRarity::Common, true, "AnimateIcon_COMMON_open"},
        {VexelPodRarity::Rare, false, "AnimateIcon_RARE_open"},
        {VexelPodRarity::Rare, true, "AnimateIcon_RAREPLUS_open"},
        {VexelPodRarity::Legendary, false, "AnimateIcon_LEGENDARY_open"},
        {VexelPodRarity::Legendary, true, "AnimateIcon_LEGENDARYPLUS_open"},
        {VexelPodRarity::Epic, false, "AnimateIcon_EPIC_open"},
        {VexelPodRarity::Epic, true, "AnimateIcon_EPICPLUS_open"},
    };
    const Ref<Animator> animator = popup->animationHandler->animatorController;
    for (const auto& [rarity, plus, clip] : cases) {
        SCOPED_TRACE(clip);
        // Both Common cases expect the same clip, so the clip's name alone could be left over from
        // the first; the count, zeroed here, shows that the second one played to its end.
        endings = 0;
        popup->animationHandler->PlayEntering();
        driver.Wait(1);
        popup->animationHandler->PlayOpeningAnimation(rarity, plus);
        driver.Wait(0.5);
        EXPECT_EQ(animator->CurrentState(), clip);
        EXPECT_EQ(endings, 0) << "Still opening.";
        // Half a second has passed already, so the callback must have come by 4.5 seconds, and a
        // second one within that time would fail the check too.
        driver.Wait(4);
        EXPECT_EQ(endings, 1);
    }

    // A rarity that is none of the four has no clip: the opening stops after the hide clip, and never ends.
    endings = 0;
    // The cast makes a value outside the enumeration's named rarities, so no row of the table
    // above covers it.
    popup->animationHandler->PlayOpeningAnimation(static_cast<VexelPodRarity>(7), false);
    driver.Wait(4);
    EXPECT_EQ(animator->CurrentState(), OpeningPopUpAnimationHandler::HIDE_ASSETS);
    EXPECT_EQ(endings, 0);
}

using PodRewards = UiTest;

TEST_F(PodRewards, ACurrencyItemCountsFromZeroAgainOnceReset) {
    Ref<RewardItemGlimUI> item;
    canvas.GetObject().AddChild("Glims", [&](Object& root) {
        const auto column = ui::Edit(root).AsColumn();
        item = root.Add<RewardItemGlimUI>();
        item->glimsAmountText = kit::Text(column, theme::Body);
        item->packsAmountText = kit::Text(column, theme::Body);
    });
    const auto shows = [&](const std::string& glims, const std::string& packs) {
        EXPECT_EQ(item->glimsAmountText->Text(), glims);
        EXPECT_EQ(item->packsAmountText->Text(), packs);
    };
    // Calls add up: 150 and 25 make 175 glims, and the packs count the calls, here two.
    item->Configure({.rewardType = "glims", .amount = 150});
    item->Configure({.rewardType = "glims", .amount = 25});
    shows("175", "2");
    item->ResetToStartingValues();
    EXPECT_EQ(std::pair(item->glims, item->packs), std::pair(0, 0));
    shows("0", "0");
    // Without the reset this would show 215 glims in 3 packs.
    item->Configure({.rewardType = "glims", .amount = 40});
    shows("40", "1");
}

TEST_F(PodRewards, TheCountsTellEveryItemAndOnlyTheKindsOfExactlyTheirType) {
    Ref<RewardsCountView> view;
    canvas.GetObject().AddChild("Counts", [&](Object& root) {
        const auto column = ui::Edit(root).AsColumn();
        view = root.Add<RewardsCountView>();
        // Pointers to the fields are needed here, because each label is created and stored into
        // the view; the loop further down only reads them.
        for (Ref<ui::Label>* label :
             {&view->title, &view->glimPacksCount, &view->nftsCount, &view->stickersCount, &view->lfgPartsCount})
            *label = kit::Text(column, theme::Body);
    });
    // Makes one claimed pod with one reward for each word given; the amounts keep their default,
    // since the counts go by entries.
    const auto pod = [](std::vector<std::string> types) {
        ClaimedReceipt receipt;
        for (std::string& type : types) receipt.rewardPackage.push_back({.rewardType = std::move(type)});
        return receipt;
    };
    // The title counts rewards, not pods: an empty pod and one with two glims give 2. The noun is
    // singular for 0 as well as for 1. In the last case 2 and 4 rewards make 6, but only the first
    // pod's words match exactly, as the others differ in case or by a trailing space.
    const struct {
        std::vector<ClaimedReceipt> claimed;
        const char* title;
        const char* stickers;
        const char* glimPacks;
    } cases[] = {
        {{}, "You unlocked 0 item!", "0", "0"},
        {{pod({"sft"})}, "You unlocked 1 item!", "1", "0"},
        {{pod({}), pod({"glims", "glims"})}, "You unlocked 2 items!", "0", "2"},
        // Written otherwise, a type still counts in the title, and in neither kind.
        {{pod({"sft", "glims"}), pod({"SFT", "Glims", "nft", "sft "})}, "You unlocked 6 items!", "1", "1"},
    };
    for (const auto& [claimed, title, stickers, glimPacks] : cases) {
        SCOPED_TRACE(title);
        // The placeholder makes sure that Initialize writes all five labels, even where the
        // expected text equals that of the case before.
        for (const auto& label :
             {view->title, view->glimPacksCount, view->nftsCount, view->stickersCount, view->lfgPartsCount})
            label->SetLiteralText("?");
        view->Initialize(claimed);
        EXPECT_EQ(view->title->Text(), title);
        EXPECT_EQ(view->stickersCount->Text(), stickers);
        EXPECT_EQ(view->glimPacksCount->Text(), glimPacks);
        // This stays at zero even in the last case, which holds a reward of type "nft".
        EXPECT_EQ(view->nftsCount->Text(), "0");
        EXPECT_EQ(view->lfgPartsCount->Text(), "0");
    }
}

TEST_F(PodRewards, ARarityViewShowsTheObjectAndLookOfItsFirstEntryAlone) {
    LogCapture log;
    Ref<RarityBasedView> view;
    std::vector<Ref<Object>> objects;
    canvas.GetObject().AddChild("Badge", [&](Object& root) {
        view = root.Add<RarityBasedView>();
        view->image = root.Add<ui::Image>();
        for (const char* name : {"common", "rare", "second rare", "epic"}) objects.push_back(root.AddChild(name));
    });
    const ui::Sprite rare = ui::Sprite::FromIcon("star");
    const ui::Sprite epic = ui::Sprite::FromIcon("rocket");
    // Rare and Epic are each listed twice with differing looks, so the checks can tell which entry
    // was used. The second Epic entry has no object and no sprite.
    view->raritySettings = {
        {"Common", VexelPodRarity::Common, objects[0], {}, WHITE},
        {"Rare", VexelPodRarity::Rare, objects[1], rare, Color{0, 0, 1, 1}},
        {"Rare", VexelPodRarity::Rare, objects[2], epic, Color{1, 0, 0, 1}},
        {"Epic", VexelPodRarity::Epic, objects[3], epic, Color{1, 0, 1, 1}},
        {"Epic", VexelPodRarity::Epic, {}, {}, WHITE},
    };
    const auto active = [&] {
        std::vector<bool> shown;
        for (const Ref<Object>& object : objects) shown.push_back(object->IsActiveSelf());
        return shown;
    };

    view->Initialize(VexelPodRarity::Rare);
    EXPECT_THAT(active(), testing::ElementsAre(false, true, false, false));
    EXPECT_EQ(view->image->sprite, rare);
    EXPECT_EQ(view->image->color, (Color{0, 0, 1, 1}));

    // The object shown for Rare must be switched off again here, not just the one for Epic
    // switched on.
    view->Initialize(VexelPodRarity::Epic);
    EXPECT_THAT(active(), testing::ElementsAre(false, false, false, true));
    EXPECT_EQ(view->image->sprite, epic);

    // A rarity without an entry shows none of them, and leaves the image as it was.
    view->Initialize(VexelPodRarity::Legendary);
    EXPECT_THAT(active(), testing::ElementsAre(false, false, false, false));
    // This is still the sprite that the Epic call set.
    EXPECT_EQ(view->image->sprite, epic);
    // The message ends in the name of the object that holds the view, which tells several badges
    // apart in a log.
    EXPECT_EQ(log.Count("Settings for rarity Legendary not found in Badge"), 1);
}

}  // namespace
}  // namespace tandor::test
