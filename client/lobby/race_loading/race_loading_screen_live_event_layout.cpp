/*
 * Shows the countdown to a live event and the bets on its racers, and keeps both up to date.
 * ShowLayout starts the countdown and fetches the betting round, with retries. Once the round is
 * known, RequestSummary, its callback and RefreshLater call one another in a circle until the
 * layout is hidden. Each step carries the number of the showing it belongs to and stops when that
 * is no longer the current one.
 */
#include "client/lobby/race_loading/race_loading_screen_live_event_layout.h"

#include <algorithm>

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/app/time/time_service.h"
#include "client/backend/backend_caches.h"
#include "client/backend/live_event_backend.h"

namespace tandor {
namespace {

constexpr double REFRESH_SECONDS = 3;
// Half a second is shorter than the timer's one-second step, so the text follows the clock
// closely.
constexpr double COUNTDOWN_SECONDS = 0.5;

LiveEventBackend& LiveEvents() {
    return *ServiceLocator::Get<LiveEventBackend>();
}

}  // namespace

Task<> RaceLoadingScreenLiveEventLayout::ShowLayout(std::shared_ptr<LiveEventData> liveEventData) {
    // A showing that was not hidden first ends here too.
    HideLayout();
    // If _showing was 1, HideLayout has made it 2 and this showing is number 3. The next
    // HideLayout makes it 4, and answers that carry 3 are dropped.
    const int showing = ++_showing;
    _liveEventData = std::move(liveEventData);
    // Has to come before the fetch, since IsShown is false for an inactive object and the first
    // attempt would not be made.
    SetActive(true);
    SetTexts();
    SetTimerText(0);
    // The end time comes from the cached event if there is one, otherwise from the event passed
    // in.
    const std::shared_ptr<LiveEventData> held = ServiceLocator::Get<BackendCaches>()->LiveEventData;
    StartRoutine(Countdown((held ? *held : *_liveEventData).preraceEndAt));
    return CallGetBettingRound(_liveEventData->id, showing);
}

void RaceLoadingScreenLiveEventLayout::HideLayout() {
    ++_showing;
    StopAllRoutines();
    SetActive(false);
}

Routine RaceLoadingScreenLiveEventLayout::Countdown(std::int64_t preraceEndAt) {
    while (TimeService::NowLong() < preraceEndAt) {
        SetTimerText(preraceEndAt - TimeService::NowLong());
        co_await Delay(COUNTDOWN_SECONDS);
    }
}

// Makes up to RetryCount attempts with a second after each failure. The id is taken by value
// because the coroutine outlives the call that started it.
Task<> RaceLoadingScreenLiveEventLayout::CallGetBettingRound(std::string liveEventId, int showing) {
    for (int attempt = 0; attempt < RetryCount && IsShown(showing); ++attempt) {
        const auto response = co_await LiveEvents().GetBettingRoundByLiveEventID(liveEventId);
        // The layout may have been hidden or destroyed during the wait, so this comes before any
        // use of its fields.
        if (!IsShown(showing)) co_return;
        if (response.Success && response.Data && response.Data->data) {
            _bettingRoundData = *response.Data->data;
            co_return RequestSummary(showing);
        }
        SetTexts();
        co_await TandorAwaiter::OneSecondCoroutine();
    }
}

Routine RaceLoadingScreenLiveEventLayout::RefreshLater(int showing) {
    // The delay starts after an answer has been handled, so two requests of one showing do not
    // overlap.
    co_await Delay(REFRESH_SECONDS);
    RequestSummary(showing);
}

void RaceLoadingScreenLiveEventLayout::RequestSummary(int showing) {
    if (!IsShown(showing)) return;
    LiveEvents().GetBettingLiveSummary(_bettingRoundData.id, {*this, [this, showing](const Json& summary) {
                                                                  GetBettingSummaryCallback(summary, showing);
                                                              }});
}

void RaceLoadingScreenLiveEventLayout::GetBettingSummaryCallback(const Json& summary, int showing) {
    if (!IsShown(showing)) return;
    try {
        summary.IsNull() ? SetTexts() : ShowStakes(summary);
    } catch (const JsonError& error) {
        // Returning here skips RefreshLater, so an unreadable summary ends the refreshing for this
        // showing.
        return Log::Error("The summary of the bets cannot be read: {0}", error.what());
    }
    StartRoutine(RefreshLater(showing));
}

void RaceLoadingScreenLiveEventLayout::ShowStakes(const Json& summary) {
    std::int64_t total = 0, own = 0, other = 0;
    for (const auto& [playerId, stake] : summary.Members()) {
        const int amount = stake["amount"].As<int>();
        total += amount;
        (playerId == CustodialWalletServicesManager::CustodialWallet()->PlayfabId() ? own : other) = amount;
    }
    // Without stakes there is nothing to divide by, and the texts stay as they are.
    if (total <= 0) return;

    // With 30 on the local player and 70 on the other, the odds are 30 / 100 * 100 = 30.00. A
    // raceWinner of 0.5 makes the prize 0.5 * 70 = 35.00.
    const float odds = static_cast<float>(own) / static_cast<float>(total) * 100;
    const float prize = _bettingRoundData.configs.bettingRewardRules.raceWinner * static_cast<float>(other);
    SetTexts(ToText(other), Format("{0:0.00}", prize), Format("{0:0.00}", odds));
}

void RaceLoadingScreenLiveEventLayout::SetTexts(const std::string& pool, const std::string& priceGet,
                                                const std::string& odds) {
    poolText->SetText(pool.empty() ? "-" : pool);
    priceText->SetText(priceGet.empty() ? "-" : priceGet);
    // The percent sign goes on a real value alone, so a missing one is a plain dash.
    oddsText->SetText(odds.empty() ? "-" : odds + "%");
}

void RaceLoadingScreenLiveEventLayout::SetTimerText(std::int64_t seconds) {
    // The clock may pass the end between Countdown's check and its subtraction. As an example of
    // the format, 125 seconds show as 02:05.
    seconds = std::max<std::int64_t>(seconds, 0);
    timer->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

}  // namespace tandor
