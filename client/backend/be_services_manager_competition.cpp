/*
 * Connects the game to live events, betting, rewards, decks, leaderboards and seasons by passing
 * requests to restApiServicesManager. Some replies are also kept here: the live event, the reward
 * receipts and the current season are stored before the caller's callback runs, so it can read the
 * new state. Both live event lookups share one reply handler, and joining an event stores its
 * result by the same rule. Other calls pass straight through and leave error handling to the
 * caller.
 */
#include "client/backend/alert_constants.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/rest_api_services_manager.h"

namespace tandor {
namespace {

using Text = const std::string&;
using SharedEvent = std::shared_ptr<LiveEventData>;

}  // namespace

void BEServicesManager::JoinLiveEvent(const CustomData& customData, Text matchId, Text regionCode,
                                      Callback<int> callback) {
    // The success flag and message are ignored, as the error code alone decides what is stored and
    // is what the caller receives.
    const auto store = [this, callback](bool, Text, int errorCode, const SharedEvent& event) {
        StoreLiveEvent(errorCode, event);
        callback(errorCode);
    };
    restApiServicesManager->JoinLiveEvent(PlayfabID(), PublicKey(), matchId, regionCode, CurrentSelectedArena,
                                          customData, {*this, store});
}

void BEServicesManager::GetActiveLiveEvent(Callback<bool> callback) {
    restApiServicesManager->GetActiveLiveEvent(LiveEventReader("GetActiveLiveEvent", callback));
}

void BEServicesManager::GetLiveEventById(Text eventId, Callback<bool> callback) {
    restApiServicesManager->GetLiveEventById(eventId, LiveEventReader("GetLiveEventById", callback));
}

void BEServicesManager::GetLiveEventWindows(Callback<const Json&> callbackWithData) {
    const auto forward = [callbackWithData](bool, Text message, int errorCode, const Json& reply) {
        // Only an unreadable reply is reported here. Other error codes raise no alert and are not
        // passed on, so the caller has to judge by the reply itself, which it gets in every case.
        if (errorCode == UNREADABLE_REPLY) Alert("Something went wrong with LiveEvent. " + message);
        callbackWithData(reply);
    };
    restApiServicesManager->GetLiveEventWindows({*this, forward});
}

// Alerts when there is no usable reply but still returns the response unchanged, so callers must
// check Data before using it. Other error codes pass through without an alert.
Task<EnvelopeResponse<BettingRoundData>> BEServicesManager::GetBettingRoundByLiveEventID(std::string liveEventId) {
    const auto response = co_await restApiServicesManager->GetBettingRound(liveEventId);
    if (!response.Data || response.Data->errorCode == UNREADABLE_REPLY) {
        Log::Error("[BEServicesManagerMobile]::GetBettingRoundByLiveEventID Failed > response: {0} ", response.Message);
        Alert("Sorry, there was an error with the Betting systems");
    }
    co_return response;
}

void BEServicesManager::GetBettingLiveSummary(Text bettingRoundId, Callback<const Json&> callback) {
    const auto forward = [callback](bool, Text, int errorCode, const Json& summary) {
        // The alert does not end the handler: callback still runs, with whatever summary came
        // along.
        if (errorCode == UNREADABLE_REPLY) Alert(AlertConstants::DefaultErrorMessage);
        callback(summary);
    };
    restApiServicesManager->GetBettingLiveSummary(bettingRoundId, {*this, forward});
}

void BEServicesManager::UpdateRewardReceipts(ReplyCallback<std::vector<RewardReceipt>> callback) {
    const auto store = [this, callback](bool success, Text message, const std::vector<RewardReceipt>& receipts) {
        if (success) {
            Log::Info("Get Vexel Pod List SUCCESS - {0} pods fecthed. ", receipts.size());
            // Stored before the event is raised, so that listeners read the new receipts. The
            // order for a success is store, event, callback; after a failure the old receipts
            // stay, no event is raised, and callback still runs.
            RewardReceipts = receipts;
            OnRewardReceiptsUpdated.Raise();
        } else {
            Log::Error("FAILED to GetRewardReceipts - {0}", message);
        }
        callback(success, message, receipts);
    };
    restApiServicesManager->GetRewardReceipts(PlayfabID(), {*this, store});
}

// Turns the callback form into a task that can be awaited. It completes after a failed update as
// well, because UpdateRewardReceipts calls back either way, so completion alone does not mean that
// RewardReceipts changed.
Task<> BEServicesManager::UpdateReceipts() {
    const CompletionSource<> answered;
    UpdateRewardReceipts({*this, [answered] { answered.Complete(); }});
    return answered.GetTask();
}

Task<std::optional<std::vector<ClaimedReceipt>>> BEServicesManager::ClaimRewards(
    const std::vector<std::string>& receiptIds) {
    return restApiServicesManager->ClaimRewards(PlayfabID(), receiptIds);
}

// From here through DeleteDeck the caller's callback is handed on unwrapped: nothing is logged,
// shown or stored here, and failures are the callback's to handle.
void BEServicesManager::GetRewardsList(ReplyCallback<std::vector<Reward>> callback) {
    restApiServicesManager->GetRewardsList(PlayfabID(), callback);
}

void BEServicesManager::GetReward(Text rewardId, ReplyCallback<> callback) {
    restApiServicesManager->GetReward(PlayfabID(), rewardId, callback);
}

void BEServicesManager::SubmitDeck(const DeckDataObject& deck, ReplyCallback<std::string> callback) {
    restApiServicesManager->SubmitDeck(PlayfabID(), deck, callback);
}

void BEServicesManager::GetDecks(ReplyCallback<std::vector<DeckDataObject>> callback) {
    restApiServicesManager->GetDecks(PlayfabID(), callback);
}

void BEServicesManager::GetDeck(Text deckId, ReplyCallback<std::optional<DeckDataObject>> callback) {
    restApiServicesManager->GetDeck(PlayfabID(), deckId, callback);
}

void BEServicesManager::DeleteDeck(Text deckId, ReplyCallback<> callback) {
    restApiServicesManager->DeleteDeck(PlayfabID(), deckId, callback);
}

Task<LeaderboardRestAPI::CyclesResponse> BEServicesManager::GetLeaderboardCycles(Text arenaId) {
    return restApiServicesManager->GetLeaderboardCycles(arenaId);
}

// The signature has the arena before the cycle, while the call below has the cycle first. Both are
// strings, so swapping them by mistake would still compile.
Task<LeaderboardRestAPI::RankingResponse> BEServicesManager::GetLeaderboardRankingData(Text arenaId, Text cycleId) {
    Log::Info("BEServices: Getting Ranking Data for Arena:{0}", arenaId);
    return restApiServicesManager->GetLeaderboardRankingData(PlayfabID(), cycleId, arenaId);
}

// Asks about the given playerId rather than the signed-in PlayfabID, so it serves for other
// players too.
void BEServicesManager::GetMaskInfo(Text playerId, ReplyCallback<LeaderboardRestAPI::MaskInfo> callback) {
    restApiServicesManager->GetMaskInfo(playerId, callback);
}

Task<> BEServicesManager::GetCurrentSeason(Callback<bool, const std::optional<SeasonData>&> callback) {
    const auto store = [this, callback](bool success, Text error, const SeasonData& season) {
        // A failure drops the season held so far, unlike the receipts, which survive one. The
        // callback then gets an empty value together with success as false.
        CurrentSeasonData = success ? std::optional(season) : std::nullopt;
        if (!success) Log::Error("[BEServicesManager: GetCurrentSeasonData:Error: {0}]", error);
        callback(success, CurrentSeasonData);
    };
    return restApiServicesManager->GetCurrentSeason({*this, store});
}

Task<> BEServicesManager::GetPlayerSeasonStats(Text seasonId, Callback<bool, const PlayerSeasonStats&> callback) {
    const auto forward = [callback](bool success, Text error, const PlayerSeasonStats& stats) {
        if (!success) Log::Error("[BEServicesManager: GetPlayerSeasonStats:Error: {0}]", error);
        // The stats are passed on even after a failure and are not kept here, so the callback
        // should look at success first.
        callback(success, stats);
    };
    return restApiServicesManager->GetPlayerSeasonStats(seasonId, {*this, forward});
}

Task<> BEServicesManager::SendGameAnalytics(Text payload) {
    return restApiServicesManager->SendGameAnalytics(payload);
}

// Has three outcomes. Code 0 stores the event, another backend code clears it to null, and an
// unreadable reply alerts and keeps the old one, since it says nothing about the event. With event
// A held, a reply of code 7 leaves null, while UNREADABLE_REPLY leaves A.
void BEServicesManager::StoreLiveEvent(int errorCode, SharedEvent event) {
    if (errorCode == UNREADABLE_REPLY) return Alert(AlertConstants::DefaultErrorMessage);
    LiveEventData = errorCode == 0 ? std::move(event) : nullptr;
}

// Builds the reply handler for the two lookups; operation only labels the log lines. It is copied
// into the handler along with callback, because the reply may arrive after this method has
// returned.
ReplyCallback<int, SharedEvent> BEServicesManager::LiveEventReader(std::string operation, Callback<bool> callback) {
    const auto store = [this, operation, callback](bool success, Text message, int errorCode,
                                                   const SharedEvent& event) {
        if (success) {
            // A successful reply must carry an event, as it is dereferenced here.
            Log::Info("[BEServicesManagerMobile]::{0}()::result = liveEventId{1}", operation, event->id);
        } else if (errorCode == UNREADABLE_REPLY) {
            Log::Error("[BEServicesManagerMobile]::{0} Failed > response: {1} ", operation, message);
        } else {
            // The backend did answer, only without an event to use, so this is logged as
            // information and not as an error.
            Log::Info("[BEServicesManagerMobile]::{0}()::errorCode = {1}", operation, errorCode);
        }
        // Stored before callback, which is told only whether the call succeeded and reads the
        // event from LiveEventData.
        StoreLiveEvent(errorCode, event);
        callback(success);
    };
    return {*this, store};
}

}  // namespace tandor
