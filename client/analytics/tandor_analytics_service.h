#pragma once

#include <optional>
#include <string>

#include "platform/base/json/value.h"
#include "platform/base/task.h"

namespace tandor {

class BEServicesManager;
class GameManager;
class RaceStatisticsProvider;

/// Posts the moments that matter for a match to the event log of the game's own backend. The ghost posts nothing.
class TandorAnalyticsService : public Tracked {
public:
    /// Waits until the game manager and the backend services are registered, and listens for the matches found.
    Task<> Initialize();

    /// Does nothing for a start time (Unix milliseconds) of 0.
    void EndMatchmaking(bool pairingSucceed, const std::string& raceId, std::int64_t startPairingTime);

    // Reconnections are reported between these two.
    void SendRaceStartEvent(const std::string& raceId, const std::string& tournamentId, const std::string& arenaId,
                            const std::string& deckId);
    void SendRaceEndEvent(int playerRank, const std::string& tournamentId, const std::string& raceId,
                          const RaceStatisticsProvider& raceStatisticsProvider);

private:
    void SendGameAnalytics(std::string_view eventName, Json eventInfo);

    /// The text of an array of texts, each the JSON of one opponent.
    std::string Opponents(std::optional<int> rank) const;

    void ToggleReconnectionEvent(bool enable);
    void OnDisconnection();
    void OnReconnection();

    Ref<BEServicesManager> _beServicesManager;
    Ref<GameManager> _gameManager;
    /// Of the last match found.
    std::string _matchId;

    /// The Unix second of the first disconnection since the last reconnection; 0 for none.
    std::int64_t _disconnectedTime = 0;
};

}  // namespace tandor
