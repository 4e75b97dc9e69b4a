/*
 * Fills a tile in two steps: the arena's title, type, picture and colours at once, and the
 * player's rank when the ranking is there. Until then the button takes no presses.
 */
#include "client/competition_view/leaderboards/leaderboard_button.h"

#include "client/competition_view/leaderboards/leaderboard_look.h"
#include "client/kit/theme.h"
#include "platform/engine/objects/object.h"

namespace tandor {

Task<> LeaderboardButton::ShowButton(std::shared_ptr<LeaderboardData> leaderboardData,
                                     Callback<std::string> onButtonClicked) {
    // The button may be destroyed during the download, so `self` is tested before any member is
    // read again.
    const Ref<LeaderboardButton> self = this;
    SetInteractable(false);
    _OnButtonClicked = onButtonClicked;
    _leaderboardData = leaderboardData;
    const auto look = leaderboardData ? LeaderboardLook::Of(leaderboardData->Cycle) : std::nullopt;
    // The placeholder covers both null data and an arena that has no look.
    placeholder->SetActive(!look);
    if (!look) co_return;

    arenaName_Text->SetText(look->title);
    arenaTypeText->SetText(look->type);
    leaderboardImage->sprite = look->picture;
    backgroundImage->color = theme::Deep(look->color);
    backgroundImage->border.color = look->color;
    rankLoadingState->SetActive(true);
    rankLoadedState->SetActive(false);

    if (!leaderboardData->RankingDownloaded()) co_await LeaderboardsService::GetRanking(leaderboardData->Cycle.arenaId);
    // The page may have been turned meanwhile.
    if (self && _leaderboardData == leaderboardData) ShowRank();
}

void LeaderboardButton::ShowRank() {
    const auto& ranking = _leaderboardData->RankingData;
    rankLoadingState->SetActive(false);
    // Still no ranking after the download: the placeholder returns and the button stays disabled.
    if (!ranking) return placeholder->SetActive(true);

    SetInteractable(true);
    // A player without a rank can still open the leaderboard; just the rank is left out.
    rankLoadedState->SetActive(ranking->myranking.has_value());
    if (ranking->myranking) rankText->SetText(ToText(ranking->myranking->ranking));
}

void LeaderboardButton::OnLeaderboardPressed() {
    ActionExtenstionHelpers::TryInvoke(_OnButtonClicked, _leaderboardData->Cycle.arenaId);
}

}  // namespace tandor
