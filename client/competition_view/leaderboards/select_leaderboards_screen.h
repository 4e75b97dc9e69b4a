/*
 * Declares a paged screen that keeps the fetched list together with the widgets that show it.
 * BuildLayout has to fill the public references before Initialize runs, since loading switches the
 * loader and the tiles' parent at once.
 */
#pragma once

#include "client/competition_view/leaderboards/leaderboard_button.h"
#include "client/screens/widgets/base_pagination_screen.h"

namespace tandor {

struct SelectLeaderboardsScreenContext {};

/// Pages of tiles, one for each leaderboard.
class SelectLeaderboardsScreen : public BasePaginationScreen<SelectLeaderboardsScreenContext> {
public:
    Ref<Object> leaderboardLoader, leaderboardButtonsParent;
    /// One for each element of a page.
    std::vector<Ref<LeaderboardButton>> leaderboardButtons;

    void OnShowNextPagination() override;
    void OnShowPreviousPagination() override;

protected:
    Task<> Initialize(std::shared_ptr<SelectLeaderboardsScreenContext> context) override;

private:
    Task<> Load();
    void ShowLeaderboardItems();
    void OnLeaderboardSelected(std::string arenaId);
    void ToggleLoader(bool enable);

    // Kept between page turns, and read by absolute index, not by tile.
    LeaderboardsService::List _leaderboards;
};

void BuildLayout(SelectLeaderboardsScreen& screen);

}  // namespace tandor
