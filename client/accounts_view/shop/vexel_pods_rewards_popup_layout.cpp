/*
 * Builds the rewards popup: a spinner, and a column with the title, counts, scrolling list and
 * buttons. BuildLayout ties each widget to the field through which its component changes it.
 * BuildSticker and BuildGlims are handed to the container as templates and build the items when
 * rewards are shown, not along with the popup.
 */
#include "client/accounts_view/shop/vexel_pods_rewards_popup.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

// Shared by both templates, so that stickers and glim packs line up in one row.
constexpr Vec2 ITEM_SIZE = {300, 400};

void BuildSticker(Object& root) {
    const auto frame = ui::Edit(root).Size(ITEM_SIZE.x, ITEM_SIZE.y);
    const auto item = frame.With<RewardItemStickerUI>();
    const auto card = kit::Panel(frame, theme::Raised).Fill().AlignItems(ui::Align::Center).Justify(ui::Align::Center);
    const auto picture = ui::AddBox(card, "Picture").Size(210);
    // The two pictures fill the same box, and RewardItemStickerUI makes one of them active at a
    // time. The second has no sprite until the download succeeds.
    item->waitingIcon = kit::Picture(picture, ui::Sprite::FromIcon("sticker")).Fill().Tint(theme::Muted);
    item->icon = kit::Picture(picture).Fill();
    item->rarityText = kit::Text(card, theme::Strong.Centered().OneLine());
    item->descriptionText = kit::Text(card, theme::Caption.Centered().Wrapped()).Named("Sticker");
}

void BuildGlims(Object& root) {
    const auto frame = ui::Edit(root).Size(ITEM_SIZE.x, ITEM_SIZE.y);
    const auto item = frame.With<RewardItemGlimUI>();
    const auto card = kit::Panel(frame, theme::Accented(theme::Amber))
                          .Fill()
                          .AlignItems(ui::Align::Center)
                          .Justify(ui::Align::Center);
    kit::Icon(card, "coin", 180, theme::Amber);
    const auto amount = kit::Row(card, theme::SmallGap).CenterItems();
    // The zeros here and for the packs match the item's starting totals, until its Configure
    // writes new ones.
    item->glimsAmountText = kit::Text(amount, "0", theme::Title.In(theme::Amber)).Named("Glims");
    kit::Text(amount, "GLIM$", theme::Strong.In(theme::Amber));
    const auto packs = kit::Row(card, theme::SmallGap).CenterItems();
    kit::Text(packs, "PACKS", theme::Caption);
    item->packsAmountText = kit::Text(packs, "0", theme::Caption);
}

// Returns only the label of the number, which starts without text and is left to RewardsCountView.
// The icon and caption stay fixed.
Ref<ui::Label> AddCount(ui::Parent row, const std::string& icon, const std::string& caption) {
    const auto cell = kit::Row(row, theme::SmallGap).AlignItems(ui::Align::Center);
    kit::Icon(cell, icon, 36, theme::Muted);
    const auto count = kit::Text(cell, theme::Strong);
    kit::Text(cell, caption, theme::Caption);
    return count;
}

}  // namespace

void BuildLayout(VexelPodsRewardsPopup& popup) {
    kit::Backdrop(popup, kit::Scenery::City);
    popup.waitingIcon = kit::Spinner(popup, 120).At(ui::Anchor::Center).GetObject();

    const auto body = kit::Column(popup, theme::LargeGap).Fill({theme::Margin}).AlignItems(ui::Align::Center);
    // The whole column is what ShowLoading switches, so the counts, list and buttons come and go
    // together. The spinner is a child of the popup instead, or it would vanish with them.
    popup.popUp = body.GetObject();
    const auto counts = body.With<RewardsCountView>();
    popup.rewardsCountView = counts;
    counts->title = kit::Text(body, theme::Title.Centered()).Named("Title");
    const auto summary = kit::Row(body, theme::LargeGap).CenterItems();
    counts->stickersCount = AddCount(summary, "sticker", "STICKERS");
    counts->glimPacksCount = AddCount(summary, "coin", "GLIM$ PACKS");
    counts->nftsCount = AddCount(summary, "cube-outline", "NFTS");
    counts->lfgPartsCount = AddCount(summary, "wrench", "PARTS");

    const auto list = kit::CentredScrollRow(body, theme::Gap).Flex().AlignSelf(ui::Align::Stretch).Named("Rewards");
    const auto container = list.With<VexelPodsRewardsContainer>();
    popup.rewardsContainer = container;
    // CleanUp destroys all the children of this object, so it must be the one that holds the
    // items, not the scroll row around it.
    container->rewardsParent = list->Items().GetObject();
    container->stickerTemplate = BuildSticker;
    container->glimsTemplate = BuildGlims;

    const auto buttons = kit::Row(body, theme::Gap).CenterItems();
    kit::SecondaryButton(buttons, "COLLECTION", "web").OnClick(popup, &VexelPodsRewardsPopup::OpenUserCollection);
    kit::SecondaryButton(buttons, "LOBBY", "home").OnClick(popup, &VexelPodsRewardsPopup::BackToLobby);
    const auto next = kit::Button(buttons, theme::Reward, "CLAIM NEXT").Named("ClaimNext");
    const auto claimNext = next.With<ClaimNextVexelPodButton>();
    // The button's label was made inside kit::Button, so it is looked up among the children to let
    // the component change the caption.
    claimNext->title = next.GetObject().GetInChildren<ui::Label>(Search::All);
    next.OnClick(*claimNext, &ClaimNextVexelPodButton::OpenNext);
    popup.claimNextButton = claimNext;
}

}  // namespace tandor
