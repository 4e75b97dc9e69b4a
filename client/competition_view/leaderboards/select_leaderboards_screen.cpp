/*
 * Fetches the list of leaderboards once and shows it a page at a time on a fixed set of tiles.
 * Initialize starts Load, which sets up the paging from the size of the list and then draws the
 * first page. Later page turns draw from the kept list without another request.
 */
#include "client/competition_view/leaderboards/select_leaderboards_screen.h"

#include "client/competition_view/leaderboards/leaderboard_popup.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

// The screen appears with its loader and its way back, without waiting for the backend.
Task<> SelectLeaderboardsScreen::Initialize(std::shared_ptr<SelectLeaderboardsScreenContext>) {
    Load();
    return {};
}

Task<> SelectLeaderboardsScreen::Load() {
    const Ref<SelectLeaderboardsScreen> self = this;
    ToggleLoader(true);
    _leaderboards = co_await LeaderboardsService::GetLeaderboardList();
    if (!self) co_return;

    // The paging has to know the size of the list before ShowLeaderboardItems asks it for an index
    // range.
    InitialSetup(static_cast<int>(_leaderboards.size()));
    ToggleLoader(false);
    ShowLeaderboardItems();
}

void SelectLeaderboardsScreen::OnShowNextPagination() {
    // The base turns the page first, because ShowLeaderboardItems reads the range of whichever
    // page is current by then.
    Pagination::OnShowNextPagination();
    ShowLeaderboardItems();
}

void SelectLeaderboardsScreen::OnShowPreviousPagination() {
    Pagination::OnShowPreviousPagination();
    ShowLeaderboardItems();
}

void SelectLeaderboardsScreen::ShowLeaderboardItems() {
    const auto [from, to] = GetIndexChunk();
    // The range may run past the end of the list. If it is 6 to 12 and the list has 8 entries,
    // tiles 0 and 1 get entries 6 and 7, and tiles 2 to 5 get null, so that they too are told to
    // drop what the previous page put there.
    for (int index = from; index < to; ++index) {
        leaderboardButtons.at(index - from)
            ->ShowButton(index < std::ssize(_leaderboards) ? _leaderboards[index] : nullptr,
                         {*this, &SelectLeaderboardsScreen::OnLeaderboardSelected});
    }
}

void SelectLeaderboardsScreen::OnLeaderboardSelected(std::string arenaId) {
    TandorScreenManager::Open<LeaderboardPopup>(LeaderboardPopupContext{std::move(arenaId)});
}

void SelectLeaderboardsScreen::ToggleLoader(bool enable) {
    leaderboardLoader->SetActive(enable);
    leaderboardButtonsParent->SetActive(!enable);
}

}  // namespace tandor
