/*
 * Builds the shop screen: a header with the count of pods, two toggles, and one content box that
 * holds both tab pages. Both pages are built up front, and OpenTab later switches between them by
 * activating one and deactivating the other. The products page starts without tiles and receives
 * BuildTile as its template, while the pods page gets its four counters at once. Along the way the
 * builders store the labels, tabs and toggles in the fields that the screen and its tabs work
 * with.
 */
#include "client/accounts/store/vexel_pod_type_tools.h"
#include "client/accounts_view/shop/shop_screen.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

using namespace ui::Anchor;

constexpr Vec2 TILE_SIZE = {420, 680};
/// The pod sits at the top of its area, which leaves room below for a tile that moves it.
constexpr float POD_SIZE = 210;
// 300 - 210 leaves 90 below the pod, the same distance as in ShopItemView::RARE_POD_POSITION, so
// these values have to change together.
constexpr float POD_AREA_HEIGHT = 300;
// Has to follow the numeric order of VexelPodRarity, because BuildCounter uses one index for both
// the title and the rarity.
constexpr std::array<const char*, 4> RARITY_TITLES = {"COMMON", "RARE", "LEGENDARY", "EPIC"};

Ref<ShopToggle> AddToggle(ShopScreen& screen, ui::Parent tabs, const std::string& caption, int tabIndex) {
    // The index is captured by value because the parameter is gone once this function returns. The
    // screen is captured by reference, so it has to outlive the button's handler.
    const auto button =
        kit::PillButton(tabs, caption).OnClick(screen, [&screen, tabIndex] { screen.OpenTab(tabIndex); });
    const auto toggle = button.With<ShopToggle>();
    // Stored as an object because MarkAsSelected switches the whole bar on and off.
    toggle->highlight =
        kit::Surface(button, {.color = theme::Cyan, .radius = 3}).At(Bottom, {0, -10}).Size(96, 6).GetObject();
    return toggle;
}

/// One product: its pod, what it holds, and the button that buys it.
void BuildTile(Object& root) {
    const auto frame = ui::Edit(root).Size(TILE_SIZE.x, TILE_SIZE.y);
    const auto item = frame.With<ShopItemView>();
    const auto tile = kit::Panel(frame).Fill().AsColumn(theme::Gap).Pad(28).AlignItems(ui::Align::Center);

    const auto area = ui::AddBox(tile, "PodArea").Size(POD_SIZE, POD_AREA_HEIGHT);
    // The pod has its own box inside the fixed area, so moving it for a rare tile does not shift
    // the texts underneath.
    const auto pods = ui::AddBox(area, "Pod").Size(POD_SIZE).At(Top);
    item->podImagesContainer = pods.GetObject();
    const auto glow = kit::Surface(pods, theme::Round(theme::Pink.WithAlpha(0.18f))).Fill({20});
    const auto picture = kit::Picture(pods).Fill();
    const auto art = pods.With<RarityBasedView>();
    art->image = picture;
    // One entry for each rarity, since RarityBasedView::Initialize logs an error and leaves the
    // picture as it was when it finds none.
    for (const VexelPodRarity rarity :
         {VexelPodRarity::Common, VexelPodRarity::Rare, VexelPodRarity::Legendary, VexelPodRarity::Epic}) {
        art->raritySettings.push_back({.ArrayElementName = std::string(EnumName(rarity)),
                                       .Rarity = rarity,
                                       .Sprite = VexelPodDatabaseSettings::GetPodIconWithGlowByRarity(rarity),
                                       .Color = WHITE});
    }
    const auto halo = glow.With<RarityBasedView>();
    for (const VexelPodRarity rarity :
         {VexelPodRarity::Common, VexelPodRarity::Rare, VexelPodRarity::Legendary, VexelPodRarity::Epic}) {
        halo->raritySettings.push_back({.ArrayElementName = std::string(EnumName(rarity)), .Rarity = rarity});
    }
    item->rarityBasedImages = {art};

    item->itemName = kit::Text(tile, theme::Heading.Centered().OneLine());
    const auto slots = kit::Row(tile, theme::SmallGap).CenterItems();
    // Kept so that ShopItemView can hide the sticker line on rare tiles.
    item->slotImagesContainer = slots.GetObject();
    kit::Icon(slots, "sticker", 36, theme::Muted);
    kit::Text(slots, "STICKERS AND", theme::Caption);
    const auto value = kit::Row(tile, theme::SmallGap).CenterItems();
    kit::Icon(value, "coin", 40, theme::Amber);
    item->glimValue = kit::Text(value, theme::Heading.In(theme::Amber));
    kit::Text(value, "GLIM$", theme::Strong.In(theme::Amber));
    kit::Spacer(tile);
    // The tile is padded by 28 on both sides, so the button spans the rest: 420 - 56 = 364.
    const auto buy = kit::Button(tile, theme::Reward, "BUY").Width(TILE_SIZE.x - 56).OnClick(*item, &ShopItemView::Buy);
    // The price has no label of its own: it is the button's caption, and ShopItemView::Initialize
    // replaces the plain BUY with one that includes the price.
    item->price = buy.GetObject().GetInChildren<ui::Label>(Search::All);
}

void BuildShopTab(ShopScreen& screen, ui::Parent content) {
    const auto page = kit::Column(content, theme::Gap).Fill().Named("ShopTab");
    const auto tab = page.With<ShopTab>();
    screen.shopTab = tab;
    const auto row = kit::CentredScrollRow(page, theme::LargeGap).Flex();
    tab->shopItemsRoot = row->Items().GetObject();
    // The function itself is stored, not called, so a tile is built only when the template is
    // used.
    tab->shopItemTemplate = BuildTile;
    kit::SecondaryButton(page, "ODDS", "dice-5").AlignSelf(ui::Align::End).OnClick(*tab, &ShopTab::ShowBundleOdds);
}

void BuildCounter(VexelPodsToClaim& pods, ui::Parent row, int index) {
    // One index picks the rarity, the title and the counter slot; index 0 gives COMMON and
    // counters[0].
    const auto rarity = static_cast<VexelPodRarity>(index);
    const auto block =
        kit::Panel(row).Flex().AlignItems(ui::Align::Center).Justify(ui::Align::Center).Named(RARITY_TITLES[index]);
    // A reference, so the assignments below reach the counter held by the component and not a
    // copy.
    VexelPodCounter& counter = pods.counters[index];
    counter.canvasGroup = block.With<ui::Group>();
    kit::Picture(block, VexelPodDatabaseSettings::GetPodIconWithGlowByRarity(rarity)).Size(220);
    kit::Text(block, RARITY_TITLES[index], theme::Heading.In(VexelPodDatabaseSettings::GetColorByRarity(rarity)));
    counter.countText = kit::Text(block, theme::Title.Centered());
    counter.claimButton = kit::Button<BasicButton>(block, theme::Primary, "OPEN").Named("Open");
}

void BuildPodsTab(ShopScreen& screen, ui::Parent content) {
    const auto page = kit::Column(content, theme::LargeGap).Fill().Named("VexelPodsTab");
    const auto tab = page.With<VexelPodsTab>();
    screen.vexelPodsTab = tab;
    const auto row = kit::Row(page, theme::LargeGap).Flex();
    tab->vexelPodsToClaim = row.With<VexelPodsToClaim>();
    // Four is the length of RARITY_TITLES, and a higher bound would read past its end.
    for (int index = 0; index < 4; ++index) BuildCounter(*tab->vexelPodsToClaim, row, index);

    const auto buttons = kit::Row(page, theme::Gap).Justify(ui::Align::End);
    kit::SecondaryButton(buttons, "COLLECTION", "web").OnClick(*tab, &VexelPodsTab::GoToOrvanePage);
    tab->_claimAllButton =
        kit::Button<BasicButton>(buttons, theme::Reward, "OPEN ALL").OnClick(*tab, &VexelPodsTab::ClaimAll);
}

}  // namespace

void BuildLayout(ShopScreen& screen) {
    const auto page = kit::Page(screen, "SHOP", kit::Scenery::City).OnBack(screen, &ShopScreen::CloseScreen);
    const auto count = kit::Row(page.header, theme::SmallGap).AlignItems(ui::Align::Center);
    kit::Icon(count, "package-variant-closed", 44, theme::Pink);
    screen.unopenedPodsCount = kit::Text(count, theme::Heading).Named("Unopened");
    kit::Text(count, "UNOPENED", theme::Caption);

    const auto tabs = kit::Row(page, theme::Gap).Height(72);
    // The toggle carries its tab as a number, which OpenTab(int) turns back into ShopTabs.
    screen.shopTabToggle = AddToggle(screen, tabs, "PODS FOR SALE", static_cast<int>(ShopTabs::Shop));
    screen.vexelPodsTabToggle = AddToggle(screen, tabs, "MY PODS", static_cast<int>(ShopTabs::VexelPods));

    const auto content = ui::AddBox(page, "Content").Flex();
    // Both pages have to be built before a tab is opened, since OpenTab uses shopTab and
    // vexelPodsTab whichever tab it is given.
    BuildShopTab(screen, content);
    BuildPodsTab(screen, content);
}

}  // namespace tandor
