/*
 * Builds the widgets of the leaderboard screen and stores in the screen the references that its
 * code works with. The page holds a loader and a column, and the column holds two rows of three
 * tiles with a paging row after them. AddTile makes one tile and fills in the references of its
 * button.
 */
#include "client/competition_view/leaderboards/select_leaderboards_screen.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

using namespace ui::Anchor;

Ref<LeaderboardButton> AddTile(ui::Parent grid) {
    const auto tile = kit::Tile<LeaderboardButton>(grid);
    // The click goes to the tile's own button, not to the screen. The screen passes its callback
    // to the button later, through ShowButton.
    tile.OnClick(*tile, &LeaderboardButton::OnLeaderboardPressed);
    tile->backgroundImage = kit::Surface(tile, theme::Raised).Fill(6);
    tile->backgroundImage->radius = 18;
    tile->leaderboardImage = kit::Picture(tile).Fill({24, 56, 24, 88});
    tile->arenaTypeText = kit::Text(tile, theme::Caption.In(theme::Text)).At(TopLeft, {28, -24});
    tile->arenaName_Text = kit::Text(tile, theme::Heading).At(BottomLeft, {28, 24}).MaxWidth(520);

    // The spinner and the rank column share the top right corner, so each is kept as an object of
    // its own that can be switched separately.
    tile->rankLoadingState = kit::Spinner(tile, 44).At(TopRight, {-28, -24}).GetObject();
    const auto rank = kit::Column(tile, 0).At(TopRight, {-28, -22}).AlignItems(ui::Align::End);
    tile->rankLoadedState = rank.GetObject();
    kit::Text(rank, "YOUR RANK", theme::Caption);
    tile->rankText = kit::Text(rank, theme::Title.In(theme::Amber));

    // Fills the whole tile, the area of the picture and texts included. The trophy is its child,
    // so one switch covers both.
    const auto placeholder =
        kit::Panel(tile, {.color = theme::Night, .radius = theme::Radius, .border = {theme::Panel, 2}}).Fill();
    tile->placeholder = placeholder.CenterItems().GetObject();
    kit::Icon(placeholder, "trophy", 96, theme::Panel);
    return tile;
}

}  // namespace

void BuildLayout(SelectLeaderboardsScreen& screen) {
    using Screen = SelectLeaderboardsScreen;
    const auto page = kit::Page(screen, "LEADERBOARDS").OnBack(screen, &Screen::OnGoBackPressed);
    kit::IconButton(page.header, "home").OnClick(screen, &Screen::OnGoHomePressed);
    screen.leaderboardLoader = kit::LoadingNotice(page).Fill().GetObject();

    const auto content = kit::Column(page, 24).Flex();
    // The paging row is a child of this column too, so the paging buttons are hidden along with
    // the tiles while the loader shows.
    screen.leaderboardButtonsParent = content.GetObject();
    for (int row = 0; row < 2; ++row) {
        const auto tiles = kit::Row(content, 24).Flex().Even();
        // The order of insertion is the order in which a page is filled: the tile at row 1, column
        // 2 has index 1 * 3 + 2 = 5.
        for (int column = 0; column < 3; ++column) screen.leaderboardButtons.push_back(AddTile(tiles));
    }

    const auto paging = kit::Row(content, theme::LargeGap).CenterItems();
    screen.paginationPrevious =
        kit::IconButton(paging, "chevron-left").OnClick(screen, &Screen::OnShowPreviousPagination);
    screen.paginationText = kit::Text(paging, theme::Subheading);
    screen.paginationNext = kit::IconButton(paging, "chevron-right").OnClick(screen, &Screen::OnShowNextPagination);
}

}  // namespace tandor
