/*
 * Runs the send loop of the analytics client: it makes the first call, resends what an earlier run
 * stored, then sends the queue once per interval. New events gather in `_eventsQueue`; a batch
 * moves to `_unanswered`, from which slices are erased as they are dealt with. What remains goes
 * back to the queue after a batch, or to storage after the first resend and on disposal.
 */
#include "client/analytics/rest/game_analytics_service.h"

#include <limits>

#include "client/analytics/race/race_statistics_provider.h"
#include "client/analytics/rest/game_analytics_events_storage.h"
#include "client/analytics/rest/game_analytics_logger.h"
#include "client/backend/connectivity/internet_checker.h"

namespace tandor {

using Logger = GameAnalyticsLogger;

GameAnalyticsService::GameAnalyticsService(Ref<RaceStatisticsProvider> raceStatisticsProvider,
                                           Ref<InternetChecker> internetChecker, GameAnalyticsAccount account,
                                           CancellationToken cancellationToken)
    : _gameAnalyticsAPI(std::move(account), cancellationToken),
      _cancellationToken(cancellationToken),
      _raceStatisticsProvider(std::move(raceStatisticsProvider)),
      _internetChecker(std::move(internetChecker)) {
    // Not awaited: the loop goes on after the constructor returns, and by now the members it uses
    // are set.
    Run();
}

void GameAnalyticsService::EnqueueEvent(GameEvent gameEvent) {
    gameEvent.Stamp(_clientTimeProvider.GetCurrentTime().UnixSeconds(), _raceStatisticsProvider->CountStartedRaces());
    _eventsQueue.push_back(gameEvent.ToJson());
    EventAdded.Raise(gameEvent);
    Logger::Log("Added event: {0}", gameEvent);
}

void GameAnalyticsService::Dispose() {
    // The batch under way is older than the queue and goes in front, where the storage drops
    // first. Both lists are copied and not cleared, so a second call would store the same events
    // twice.
    std::vector<Json> unsent = _unanswered;
    unsent.insert(unsent.end(), _eventsQueue.begin(), _eventsQueue.end());
    GameAnalyticsEventsStorage::Store(unsent);
}

Task<> GameAnalyticsService::Run() {
    co_await Initialize();
    co_await LoadNotSentEvents();
    while (true) {
        co_await Delay(SEND_BATCH_INTERVAL, _cancellationToken);
        co_await SendEventsBatchAsync();
    }
}

Task<> GameAnalyticsService::Initialize() {
    co_await WaitForConnection();
    const std::optional<InitResponseData> response = co_await _gameAnalyticsAPI.Initialize();
    // Without a usable reply `_isInitialized` stays false, so no batch leaves the queue in this
    // run and its events wait for `Dispose`.
    if (!response) co_return;

    if (response->ServerTimestamp > 0) _clientTimeProvider.AdjustTime(response->ServerTimestamp);
    _isInitialized = response->Enabled;
}

Task<> GameAnalyticsService::LoadNotSentEvents() {
    // Loading takes the events out of storage. A cancelled run must stop before that, since
    // `Dispose` may already have run and would not put them back.
    _cancellationToken.ThrowIfCanceled();
    _unanswered = GameAnalyticsEventsStorage::Load();
    const std::ptrdiff_t count = std::ssize(_unanswered);
    if (count == 0) co_return;

    if (co_await TrySendEvents({0, count}) == 0) {
        Logger::Log("Successfully sent {0} events from the previous session.", count);
    } else {
        Logger::Log("Failed to send saved events from the previous session...");
        // The list is emptied as it is stored, so that `Dispose` does not store these events
        // again.
        GameAnalyticsEventsStorage::Store(std::exchange(_unanswered, {}));
    }
}

Task<> GameAnalyticsService::SendEventsBatchAsync() {
    if (_eventsQueue.empty() || !_isInitialized) co_return;

    Logger::Log("Preparing to send {0} events.", _eventsQueue.size());
    _unanswered = std::exchange(_eventsQueue, {});
    // The count is not needed here: whatever is left is still in `_unanswered`.
    co_await TrySendEvents({0, std::ssize(_unanswered)});
    for (Json& event : std::exchange(_unanswered, {})) EnqueueEvent(GameEvent::FromJson(std::move(event)));
}

Task<> GameAnalyticsService::WaitForConnection() {
    return _internetChecker->WaitForConnection(_cancellationToken, std::numeric_limits<int>::max());
}

Task<std::ptrdiff_t> GameAnalyticsService::TrySendEvents(Slice slice) {
    co_await WaitForConnection();
    const auto first = _unanswered.begin() + slice.first;
    // The events are copied, so they stay in `_unanswered` during the call, where `Dispose` can
    // find them.
    const int status = (co_await _gameAnalyticsAPI.SendEvents({first, first + slice.count})).status;

    if (status == GameAnalyticsAPI::PAYLOAD_TOO_LARGE) co_return co_await TrySplitIntoSmallerBatchesAndResend(slice);
    if (co_await IsWorthResending(status)) {
        Logger::Log("Looks like the user doesn't have an internet connection... Will try to resubmit events later.");
        co_return slice.count;
    }
    Forget(slice);
    co_return 0;
}

Task<std::ptrdiff_t> GameAnalyticsService::TrySplitIntoSmallerBatchesAndResend(Slice slice) {
    // A single event cannot be split further. It is dropped and counts as dealt with, which ends
    // the recursion.
    if (slice.count < 2) {
        Logger::Log("Can't send event: '[{0}]'. Skipping it.", _unanswered[slice.first]);
        Forget(slice);
        co_return 0;
    }

    const std::ptrdiff_t half = slice.count / 2;
    const std::ptrdiff_t leftOver = co_await TrySendEvents({slice.first, half});
    // Erasing the first half moves the second forward. Of the slice {0, 5}, the first call gets
    // {0, 2}; if none of those are left the second gets {0, 3}, and if both are left it gets {2,
    // 3}.
    co_return leftOver + co_await TrySendEvents({slice.first + leftOver, slice.count - half});
}

// A refusal by a service that can be reached would only be repeated.
Task<bool> GameAnalyticsService::IsWorthResending(int status) {
    if (status == GameAnalyticsAPI::OK) co_return false;
    if (status == GameAnalyticsAPI::REQUEST_TIMEOUT || status == GameAnalyticsAPI::GATEWAY_TIMEOUT) co_return true;
    // With a connection, a status such as 500 gives false and the slice is forgotten; without one,
    // the same status keeps it.
    co_return !co_await _internetChecker->IsConnected();
}

void GameAnalyticsService::Forget(Slice slice) {
    const auto first = _unanswered.begin() + slice.first;
    _unanswered.erase(first, first + slice.count);
}

}  // namespace tandor
