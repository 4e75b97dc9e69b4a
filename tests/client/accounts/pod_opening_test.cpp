#include "client/accounts_view/shop/vexel_pods_opening_popup.h"
#include "client/accounts_view/shop/vexel_pods_rewards_container.h"
#include "client/kit/kit.h"
#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

/// The opening popup as its layout builds it, with nobody to hand over to.
class PodOpening : public UiTest {
protected:
    PodOpening() {
        BuildLayout(*popup);
        popup->animationHandler->OpeningAnimationEnded.Subscribe(*popup, [this] { ++endings; });
    }

    Ref<VexelPodsOpeningPopup> popup = canvas->GetObject().AddChild("Popup")->Add<VexelPodsOpeningPopup>();
    int endings = 0;
};

TEST_F(PodOpening, EveryRarityPlaysItsOwnClipWhichEndsInOneCallback) {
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
        endings = 0;
        popup->animationHandler->PlayEntering();
        driver.Wait(1);
        popup->animationHandler->PlayOpeningAnimation(rarity, plus);
        driver.Wait(0.5);
        EXPECT_EQ(animator->CurrentState(), clip);
        EXPECT_EQ(endings, 0) << "Still opening.";
        driver.Wait(4);
        EXPECT_EQ(endings, 1);
    }

    // A rarity that is none of the four has no clip: the opening stops after the hide clip, and never ends.
    endings = 0;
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
    item->Configure({.rewardType = "glims", .amount = 150});
    item->Configure({.rewardType = "glims", .amount = 25});
    shows("175", "2");
    item->ResetToStartingValues();
    EXPECT_EQ(std::pair(item->glims, item->packs), std::pair(0, 0));
    shows("0", "0");
    item->Configure({.rewardType = "glims", .amount = 40});
    shows("40", "1");
}

}  // namespace
}  // namespace tandor::test
