/*
 * Shows one leaderboard's ranking at a time and switches between them by tabs. ConfigureScreen
 * runs the whole path: loader, list of leaderboards, tabs, end of the cycle, the ranking if it is
 * not there yet, then the rows or an error. Another tab may be chosen while it waits, so after
 * each wait it compares its id with `_currentSelectedArena` and stops if they differ. `_ranking`
 * holds the entries that the scroller asks for through OnFillItem, and every late update decides
 * whether the pinned row is needed.
 */
#include "client/competition_view/leaderboards/leaderboard_popup.h"

#include <algorithm>

#include "client/app/service_locator.h"
#include "client/app/time/time_service.h"
#include "client/backend/browser_pages.h"
#include "client/competition_view/leaderboards/leaderboard_look.h"
#include "client/screens/going_home.h"
#include "platform/base/time.h"

namespace tandor {

Task<> LeaderboardPopup::Initialize(std::shared_ptr<LeaderboardPopupContext> context) {
    // The task is not awaited, so opening the screen does not wait for the downloads.
    ConfigureScreen(context ? context->SelectedArenaId : "");
    return {};
}

Task<> LeaderboardPopup::OnHidden() {
    ShowRanking({});
    arenaTogglesParent->DestroyChildren();
    // SetToggles makes tabs just when this list is empty, so it has to be cleared together with
    // the destroyed widgets.
    _arenaToggles.clear();
    return {};
}

// The id is taken by value because it is needed after the waits, when the caller's string may be
// gone.
Task<> LeaderboardPopup::ConfigureScreen(std::string arenaId) {
    const Ref<LeaderboardPopup> self = this;
    _currentSelectedArena = arenaId;
    SetArenaInfo(arenaId);
    week->SetText("...");
    ShowRanking({});
    ShowView(View::Loader);

    const LeaderboardsService::List leaderboards = co_await LeaderboardsService::GetLeaderboardList();
    if (!self || arenaId != _currentSelectedArena) co_return;
    // The tabs come before the search, so the player can move to another leaderboard even if this
    // one ends in an error.
    SetToggles(leaderboards);
    const auto leaderboard = LeaderboardsService::Find(leaderboards, arenaId);
    if (!leaderboard) co_return ShowView(View::Error);

    SetCycle(leaderboard->Cycle.endTime);
    if (!leaderboard->RankingDownloaded()) co_await LeaderboardsService::GetRanking(arenaId);
    if (!self || arenaId != _currentSelectedArena) co_return;
    // The download is expected to fill the shared entry found above. If that is still empty, it
    // has failed.
    if (!leaderboard->RankingDownloaded()) co_return ShowView(View::Error);

    ShowView(View::List);
    ShowRanking(*leaderboard->RankingData);
}

void LeaderboardPopup::SetToggles(const LeaderboardsService::List& leaderboards) {
    if (_arenaToggles.empty()) {
        for (const auto& leaderboard : leaderboards) {
            const std::string arenaId = leaderboard->Cycle.arenaId;
            const auto look = LeaderboardLook::Of(leaderboard->Cycle);
            if (!look) continue;
            const Ref<ui::Toggle> toggle = addArenaToggle(look->title);
            toggle->ValueChanged.Subscribe(*this, [this, arenaId](bool isOn) {
                if (isOn) OnArenaChosen(arenaId);
            });
            _arenaToggles.emplace_back(arenaId, toggle);
        }
    }
    // The mark is moved silently, so that OnArenaChosen hears the player's presses and not this
    // loop.
    for (const auto& [arenaId, toggle] : _arenaToggles) toggle->SetOnWithoutNotify(arenaId == _currentSelectedArena);
}

void LeaderboardPopup::OnArenaChosen(const std::string& arenaId) {
    if (arenaId == _currentSelectedArena) return;
    Log::Info("[LeaderboardPopup] Arena {0} selected", arenaId);
    ConfigureScreen(arenaId);
}

void LeaderboardPopup::SetArenaInfo(const std::string& arenaId) {
    const auto look = LeaderboardLook::Of(arenaId);
    if (!look) return;
    arenaIcon->sprite = look->picture;
    arenaName->SetText(look->title);
}

DateTime LeaderboardPopup::UnixTimeStampToDateTime(std::int64_t seconds) {
    // The two clocks are read a moment apart, so two hours ahead of UTC gives slightly less than
    // 7200 seconds. Rounding restores the whole number.
    const double zoneOffset = std::round(Time::Local().SecondsSince(Time::Utc()));
    return DateTime::FromUnixSeconds(static_cast<double>(seconds) + zoneOffset);
}

void LeaderboardPopup::SetCycle(std::int64_t endTime) {
    constexpr const char* MONTHS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    if (endTime < TimeService::NowLong()) return week->SetText("Finished");

    const CalendarTime end = UnixTimeStampToDateTime(endTime).Calendar();
    // Months count from 1: month 3 and day 9 give "WEEK ENDS ON MAR 9".
    week->SetText(Format("WEEK ENDS ON {0} {1}", MONTHS[end.month - 1], end.day));
}

void LeaderboardPopup::ShowRanking(LeaderboardRestAPI::RankingData ranking) {
    // The new ranking has to be stored before the scroller is touched, because OnFillItem reads
    // its rows from here.
    _ranking = std::move(ranking);
    if (_ranking.myranking) currentPlayerStaticItem->Configure(true, *_ranking.myranking);
    // The count goes first: scrolling fills the rows in sight, which must not ask for rows of the last ranking.
    scroller->SetCount(static_cast<int>(_ranking.items.size()));
    scrollerRect->ScrollToStart();
}

void LeaderboardPopup::ShowView(View view) {
    loaderImage->SetActive(view == View::Loader);
    errorMessage->SetActive(view == View::Error);
    dataListParent->SetActive(view == View::List);
}

void LeaderboardPopup::OnFillItem(int index, Object& row) {
    const LeaderboardRestAPI::PlayerRankingData& entry = _ranking.items.at(index);
    // The player's own row is recognised by id. Without a ranking of their own, no row is marked.
    row.Get<LeaderboardItem>()->Configure(_ranking.myranking && _ranking.myranking->playerId == entry.playerId, entry);
}

void LeaderboardPopup::VerifyIfCurrentPlayerIsVisible() {
    const auto showsPlayer = [this](const Ref<Object>& row) {
        const auto item = row->Get<LeaderboardItem>();
        // Both tests are needed: a live row can hold the player and yet lie outside the visible
        // area.
        return item->IsCurrentPlayer() && item->IsVisible(scrollerRect->GetBox());
    };
    currentPlayerStaticItem->SetActive(_ranking.myranking && std::ranges::none_of(scroller->LiveRows(), showsPlayer));
}

void LeaderboardPopup::OnDiscordButtonHit() {
    ServiceLocator::Get<BrowserPages>()->OpenDiscordInviteLink();
}

void LeaderboardPopup::GoToMainMenu() {
    BackToHome();
}

}  // namespace tandor
