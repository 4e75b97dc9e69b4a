/*
 * Fetches the betting round of the current live event and shows what the player won in it.
 * Configure switches to the loading text and starts the request, which is retried on failure. The
 * answer passes a check of the round's state before the amount is read, and the result is true
 * only if an amount was shown.
 */
#include "client/race_view/results/race_result_watch_and_bet.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/backend/live_event_backend.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void RaceResultWatchAndBet::SetShown(bool shown) {
    SetActive(shown);
    parent->SetActive(shown);
}

Task<bool> RaceResultWatchAndBet::Configure() {
    SetActive(true);
    loadingText->SetActive(true);
    rewardGo->SetActive(false);
    return RetrieveBettingData();
}

Task<bool> RaceResultWatchAndBet::RetrieveBettingData() {
    // Tells after each round of waiting whether this component still exists.
    const Ref<RaceResultWatchAndBet> self = this;
    const auto caches = ServiceLocator::Get<BackendCaches>();
    const auto liveEvents = ServiceLocator::Get<LiveEventBackend>();
    // The cached event is tested before each try, as it may be cleared while a request or delay is
    // pending.
    for (int count = 0; count < RetryCount && caches->LiveEventData; ++count) {
        Log::Info("[RaceResultPopupBetaUI] RetrieveBettingData, GetBettingRoundByLiveEventID");
        const auto response = co_await liveEvents->GetBettingRoundByLiveEventID(caches->LiveEventData->id);
        // Only a failure waits before the next try. The delay precedes the check below, so that
        // one check covers both waits.
        if (!response.Success) co_await Delay(1);
        if (!self) co_return false;
        // A successful answer ends the loop even if it holds no round; that case hides the panel.
        if (response.Success) co_return GetBettingRoundDataCallback(response.Data ? response.Data->data : std::nullopt);
    }
    Hide();
    co_return false;
}

bool RaceResultWatchAndBet::GetBettingRoundDataCallback(const std::optional<BettingRoundData>& data) {
    // Returns false so that a caller can log, hide and report no win in one statement.
    const auto giveUp = [this](const char* reason) {
        Log::Info(reason);
        Hide();
        return false;
    };
    loadingText->SetActive(false);
    rewardGo->SetActive(true);
    if (!data) return giveUp("data is null");

    const std::string& state = data->bettingRoundState;
    Log::Info("[RaceResultPopupBetaUI] GetBettingRoundDataCallback, BettingRoundData: {0}", data->id);
    Log::Info("[RaceResultPopupBetaUI] GetBettingRoundDataCallback, data.rewardBreakdown: {0}", data->rewardBreakdown);
    Log::Info("[RaceResultPopupBetaUI] GetBettingRoundDataCallback, data.bettingRoundState: {0}", state);
    // A round in another state is not asked for again; the panel hides at once.
    if (state != BettingRoundData::ROUND_STATE_ACCEPTED && state != BettingRoundData::ROUND_STATE_EXECUTED)
        return giveUp("data is not bettingRoundState: ROUND_STATE_ACCEPTED or ROUND_STATE_EXECUTED");
    return ShowAmountWon(data->rewardBreakdown);
}

bool RaceResultWatchAndBet::ShowAmountWon(const Json& rewardBreakdown) {
    Log::Info("[RaceResultPopupBetaUI] RewardString: {0}", rewardBreakdown);
    const auto caches = ServiceLocator::Get<BackendCaches>();
    // Winnings are keyed by player id: for player "A", {"A": {"raceWinner": 25}} shows 25.
    const Json& won = rewardBreakdown[CustodialWalletServicesManager::CustodialWallet()->PlayfabId()]["raceWinner"];
    if (!won.IsText() && !won.IsNumber()) {
        watchAndBetRewardText->SetText("");
        Log::Error("[RaceResultPopupBetaUI] The betting round names no winnings for this player.");
        return false;
    }

    // The backend's amount may be text or a number; both end up as text for the label and the
    // cache.
    const std::string amount = won.IsText() ? won.As<std::string>() : won.ToString();
    // Tested again because the event may have left the cache during the request.
    if (caches->LiveEventData) caches->LiveEventData->bettingRoundAmountWon = amount;
    Log::Info("[RaceResultPopupBetaUI] GetBettingRoundDataCallback, amountWon: {0}", amount);
    watchAndBetRewardText->SetLiteralText(amount);
    return true;
}

}  // namespace tandor
