#pragma once

#include "client/analytics/events/game_event.h"
#include "client/analytics/rest/client_time_provider.h"
#include "client/analytics/rest/game_analytics_api.h"
#include "platform/base/event.h"

namespace tandor {

class InternetChecker;
class RaceStatisticsProvider;

/// Queues design events and sends them in batches. An event is kept, across restarts too, until it has been answered.
class GameAnalyticsService : public Tracked {
public:
    /// Seconds.
    static constexpr int SEND_BATCH_INTERVAL = 60;

    Event<const GameEvent&> EventAdded;

    /// Starts at once, and runs until the token is cancelled.
    GameAnalyticsService(Ref<RaceStatisticsProvider> raceStatisticsProvider, Ref<InternetChecker> internetChecker,
                         GameAnalyticsAccount account, CancellationToken cancellationToken);

    void EnqueueEvent(GameEvent gameEvent);

    /// Stores all that is queued or under way. Call it once, as the token is cancelled.
    void Dispose();

private:
    /// Some of the unanswered events.
    struct Slice {
        std::ptrdiff_t first = 0;
        std::ptrdiff_t count = 0;
    };

    Task<> Run();
    Task<> Initialize();
    Task<> LoadNotSentEvents();
    Task<> SendEventsBatchAsync();
    Task<> WaitForConnection();

    // Each removes what the service has answered from `_unanswered`, and gives how many of the slice are left.
    Task<std::ptrdiff_t> TrySendEvents(Slice slice);
    Task<std::ptrdiff_t> TrySplitIntoSmallerBatchesAndResend(Slice slice);

    Task<bool> IsWorthResending(int status);
    void Forget(Slice slice);

    std::vector<Json> _eventsQueue;
    /// The batch that is under way.
    std::vector<Json> _unanswered;

    GameAnalyticsAPI _gameAnalyticsAPI;
    ClientTimeProvider _clientTimeProvider;
    CancellationToken _cancellationToken;
    Ref<RaceStatisticsProvider> _raceStatisticsProvider;
    Ref<InternetChecker> _internetChecker;
    bool _isInitialized = false;
};

}  // namespace tandor
