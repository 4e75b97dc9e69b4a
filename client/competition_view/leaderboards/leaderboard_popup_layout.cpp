/*
 * Builds the leaderboard screen, with tabs above, the arena's summary on one side and the ranking
 * on the other, and stores the widgets in the popup's fields. BuildRow makes the rows of the list
 * and the pinned row alike, so both are filled by the same LeaderboardItem::Configure. The popup
 * makes its tabs through a function it is given here and fills its rows when the list asks for
 * them.
 */
#include "client/app/service_locator.h"
#include "client/competition_view/leaderboards/leaderboard_popup.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

using namespace ui::Anchor;

// The list and the pinned row share this height, so the pinned one covers the space of exactly one
// row.
constexpr float ROW_HEIGHT = 100;

// The picture, the spinner and the sign for no mask share one frame of fixed size. LoadAndSetMask
// and ShowMask switch between them, and the row's other parts do not move.
void BuildMask(LeaderboardItem& item) {
    const auto frame = ui::AddBox(item, "Mask").Size(76);
    item.mask = ui::Add<RemoteRawImage>(frame, "Picture");
    item.mask->radius = theme::SmallRadius;
    item.maskLoadingIcon = kit::Spinner(frame, 40, theme::Muted).At(Center).GetObject();

    const gfx::Texture maskless = ServiceLocator::Get<SpriteDatabaseManager>()->GetTextureById("maskless");
    item.noMask =
        kit::Picture(frame, ui::Sprite::FromTexture(maskless)).Size(52).Tint(WHITE.WithAlpha(0.1f)).GetObject();
}

void BuildRow(Object& root) {
    const auto row = ui::Edit(root).AsRow(20).Pad({12, 0, 32, 0}).AlignItems(ui::Align::Center);
    // The item sits on the row's own object, where OnFillItem looks for it.
    const auto item = row.With<LeaderboardItem>();
    // IsVisible measures this shape, so it has to span the whole row and not a part of it.
    item->background = row.With<ui::Shape>();

    const auto place = kit::Surface(row, {.radius = 12}).Size(136, 76).AsRow(theme::SmallGap).CenterItems();
    item->positionBackground = place;
    item->positionImage = kit::Icon(place, "trophy", 40);
    item->position = kit::Text(place, theme::Heading);

    // The fixed width keeps the columns in line when the count is hidden for an unchanged rank.
    // The nickname takes whatever width is left.
    const auto change = kit::Row(row, 0).Width(100).AlignItems(ui::Align::Center);
    item->rankChangeIcon = kit::Icon(change, "minus", 44);
    item->rankChangeCount = kit::Text(change, theme::Caption);

    BuildMask(*item);
    item->nickName = kit::Text(row, theme::Strong.Sized(34)).Flex();
    item->currentPlayerIcon = kit::Badge(row, "YOU", theme::Cyan).GetObject();
    item->wins = kit::Text(row, theme::Heading.In(theme::Amber).Right()).Width(100);
    kit::Text(row, "WINS", theme::Caption);
}

void BuildSummary(LeaderboardPopup& popup, ui::Parent parent) {
    const auto side = kit::Panel(parent).Width(520).Justify(ui::Align::Center);
    popup.arenaIcon = kit::Picture(side).Height(320);
    popup.arenaName = kit::Text(side, theme::Title.Centered());
    popup.week = kit::Text(side, theme::Strong.In(theme::Amber).Centered());
    kit::SecondaryButton(side, "COMMUNITY", "forum")
        .Margin({0, theme::Margin, 0, 0})
        .OnClick(popup, &LeaderboardPopup::OnDiscordButtonHit);
}

void BuildList(LeaderboardPopup& popup, ui::Parent parent) {
    // The loader, the error and the list share this area, and ShowView leaves one of them on.
    const auto area = ui::AddBox(parent, "Ranking").Flex();
    popup.loaderImage = kit::LoadingNotice(area).GetObject();
    popup.errorMessage = kit::ErrorNotice(area, "This leaderboard could not be loaded.").GetObject();

    const auto rows = kit::Column(area, theme::SmallGap);
    popup.dataListParent = rows.GetObject();
    const auto list = kit::ScrollList(rows, theme::SmallGap).Named("Rows");
    popup.scrollerRect = list->view;
    popup.scroller = kit::Recycle(list, ROW_HEIGHT, BuildRow);
    popup.scroller->FillRow.Subscribe(popup, &LeaderboardPopup::OnFillItem);

    // It lies over the list, which would otherwise change its height as the row comes and goes.
    const auto pinned = rows.GetObject().AddChild("Your row", BuildRow);
    // The pinned row is a child of the list's parent, so it disappears with the list while the
    // loader or the error is shown.
    popup.currentPlayerStaticItem = ui::Edit(pinned).Dock(ui::Edge::Bottom, ROW_HEIGHT).With<LeaderboardItem>();
}

}  // namespace

void BuildLayout(LeaderboardPopup& popup) {
    const auto page = kit::Page(popup, "LEADERBOARD").OnBack(popup, &LeaderboardPopup::CloseScreen);
    kit::IconButton(page.header, "home").Named("Home").OnClick(popup, &LeaderboardPopup::GoToMainMenu);

    const auto tabs = kit::Tabs(page).Height(64);
    popup.arenaTogglesParent = tabs.GetObject();
    // The tabs are captured by value, since the popup calls this after the layout function has
    // returned. The chips become children of `arenaTogglesParent`, which OnHidden empties.
    popup.addArenaToggle = [tabs](const std::string& title) { return kit::Chip(tabs, title); };

    const auto columns = kit::Row(page, theme::LargeGap).Flex();
    BuildSummary(popup, columns);
    BuildList(popup, columns);
}

}  // namespace tandor
