#include "client/lobby/masks/select_avatar_mask_screen.h"
#include "client/lobby/navigation/navigation_bar.h"
#include "client/lobby/racers/collection_widgets.h"

namespace tandor {
namespace {

Ref<MaskSelectionMaskButton> AddTile(ui::Parent slot) {
    using Tile = MaskSelectionMaskButton;
    using enum Tile::Look;

    const auto tile = ui::Add<Tile>(slot, "Mask");
    kit::AddFace(*tile);
    tile.OnClick(tile, &Tile::OnPressMaskToPreselect);
    const auto highlight = kit::Surface(tile, theme::Glowing(theme::Violet));
    const auto glow = kit::Surface(tile, theme::Glowing(theme::Cyan));

    const auto content = kit::Row(tile, 20).Pad(theme::Gap).AlignItems(Align::Stretch);
    const Portrait portrait = AddPortrait(content);
    portrait.frame.Size(296).AlignSelf(Align::Center);
    tile->maskTexture = portrait.image;

    const auto side = kit::Column(content, 20).Flex().CenterItems();
    tile->caption = kit::Text(side, theme::Heading.Sized(36).Centered().Wrapped()).AlignSelf(Align::Stretch);
    const auto hint = kit::Text(side, "Tap to choose", theme::Small.Centered()).Height(72);
    const auto confirm =
        kit::Button<BasicButton>(side, {theme::Primary.face, theme::Subheading.In(theme::Night), 72, 200}, "SELECT")
            .OnClick(tile, &Tile::ConfirmMaskSelection);
    const auto worn = kit::Row(side, theme::SmallGap).Height(72);
    kit::Icon(worn, "check-circle", 40, theme::Cyan);
    kit::Text(worn, "WEARING", theme::Subheading.In(theme::Cyan));

    tile->parts = {
        {content.GetObject(), {Loading, Normal, Highlighted, Selected, Error}},
        {portrait.loading, {Loading}},
        {portrait.error, {Error}},
        {hint.GetObject(), {Loading, Normal, Error}},
        {highlight.GetObject(), {Highlighted}},
        {confirm.GetObject(), {Highlighted}},
        {glow.GetObject(), {Selected}},
        {worn.GetObject(), {Selected}},
        {AddEmptySlot(tile, "emoticon-devil"), {Disabled}},
    };
    tile->SetTrigger(Loading);
    return tile;
}

}  // namespace

void BuildLayout(SelectAvatarMaskScreen& screen) {
    const auto page = kit::Page(screen, "MASKS").OnBack(screen, &SelectAvatarMaskScreen::OnGoBackPressed);
    kit::Text(page.header, "OWNED", theme::Caption);
    screen.masksCountText = kit::Text(page.header, theme::Heading).Named("Count").Margin({0, 0, theme::Gap, 0});
    const auto buy = kit::PillButton<BasicButton>(page.header, "BUY A MASK", "store")
                         .OnClick(screen, &SelectAvatarMaskScreen::OnBuyAMaskTriggered);
    screen.objectsToHideOnIOSProd = {buy.GetObject()};

    const auto top = kit::Row(page);
    kit::Text(top, "Your mask is how rivals see you, in every race.", theme::Body.In(theme::Muted)).Flex();
    AddPager(top, screen);

    for (const auto& slot : AddPageSlots(page)) screen.masksUI.push_back(AddTile(slot));

    ui::AddBox(page, "BarRoom").Height(NavigationBar::HEIGHT - theme::LargeGap);
    BuildLayout(*ui::Add<NavigationBar>(screen, "NavigationBar"), "MASKS");
}

}  // namespace tandor
