/*
 * Builds the events for matchmaking, race start, race end and reconnection, and hands them as JSON
 * text to the backend services manager. They all pass through `SendGameAnalytics`, which adds the
 * player's identity and the time. `Initialize` must finish first, as it sets the two managers the
 * others use. From race start to race end the class also listens for lost and resumed connections,
 * and `_disconnectedTime` carries the moment of the loss from one handler to the other.
 */
#include "client/analytics/tandor_analytics_service.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/analytics/race/race_statistics_provider.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/competition/decks_service.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/start_simulation_service.h"
#include "platform/base/time.h"

namespace tandor {

Task<> TandorAnalyticsService::Initialize() {
    co_await WaitUntil(ServiceLocator::ContainsInstanceOf<GameManager>);
    co_await WaitUntil(ServiceLocator::ContainsInstanceOf<BEServicesManager>);
    _gameManager = ServiceLocator::Get<GameManager>();
    _beServicesManager = ServiceLocator::Get<BEServicesManager>();
    // Unlike the two managers above, matchmaking is not waited for: if it is not registered at
    // this point, no match ids are recorded.
    if (const auto matchmaking = ServiceLocator::TryGet<MatchmakingService>()) {
        matchmaking->EventMatchFound.Subscribe(
            *this, [this](const std::string& matchId, const std::string&, int) { _matchId = matchId; });
    }
}

void TandorAnalyticsService::EndMatchmaking(bool pairingSucceed, const std::string& raceId,
                                            std::int64_t startPairingTime) {
    if (startPairingTime == 0) return;

    Json info = Json::Object({{"arenaId", _beServicesManager->CurrentSelectedArena},
                              {"startPairingTime", startPairingTime},
                              {"completePairingTime", Time::Utc().UnixMilliseconds()},
                              {"success", ToText(pairingSucceed)}});
    if (pairingSucceed) {
        info.Set("raceId", raceId);
        // There are no ranks before the race, so the field is left out for each opponent.
        info.Set("opponents", Opponents(std::nullopt));
    }
    SendGameAnalytics("matchmaking-complete", std::move(info));
}

void TandorAnalyticsService::SendRaceStartEvent(const std::string& raceId, const std::string& tournamentId,
                                                const std::string& arenaId, const std::string& deckId) {
    // Tracking restarts for the ghost as well; only the sending is held back for it.
    ToggleReconnectionEvent(true);
    SendGameAnalytics("player-race-start", Json::Object({{"tournamentId", tournamentId},
                                                         {"raceId", raceId},
                                                         {"arenaId", arenaId},
                                                         {"deckData", deckId},
                                                         {"startAt", Time::Utc().UnixMilliseconds()}}));
}

void TandorAnalyticsService::SendRaceEndEvent(int playerRank, const std::string& tournamentId,
                                              const std::string& raceId,
                                              const RaceStatisticsProvider& raceStatisticsProvider) {
    ToggleReconnectionEvent(false);

    // The player's own rank goes out as a text, while the rank inside `opponents` is a number.
    Json info = Json::Object({{"tournamentId", tournamentId},
                              {"raceId", raceId},
                              {"rank", ToText(playerRank)},
                              {"raceStatus", "completed"}});
    // The opponents' rank follows from this player's alone: rank 1 gives them 2, and any other
    // rank gives them 1, which fits a race of two.
    if (_gameManager->IsMultiplayer()) info.Set("opponents", Opponents(playerRank == 1 ? 2 : 1));
    info.Set("pulsesCollected", WriteJson(raceStatisticsProvider.Statistics().CollectedPulses));
    info.Set("cardsUsed", WriteJson(raceStatisticsProvider.Statistics().UsedCards));
    info.Set("endAt", Time::Utc().UnixMilliseconds());
    SendGameAnalytics("player-race-end", std::move(info));
}

void TandorAnalyticsService::SendGameAnalytics(std::string_view eventName, Json eventInfo) {
    // The one check for the ghost. A new event that is sent through here needs none of its own.
    if (_gameManager->IsGhostAI()) return;

    // `clientTime` is in seconds, whereas the start, end and pairing times inside the events are
    // in milliseconds.
    const Json entry = Json::Object({{"eventName", eventName},
                                     {"eventInfo", std::move(eventInfo)},
                                     {"eventSource", "game-client"},
                                     {"playerId", _beServicesManager->PlayfabID()},
                                     {"walletAddress", _beServicesManager->PublicKey()},
                                     {"clientTime", Time::Utc().UnixSeconds()}});
    _beServicesManager->SendGameAnalytics(entry.ToString());
}

std::string TandorAnalyticsService::Opponents(std::optional<int> rank) const {
    // Each opponent is turned into text before it is appended, and the array is then turned into
    // text too. One opponent p2 with rank 2 gives ["{\"playerId\":\"p2\",\"rank\":2}"]. A reader
    // of the event must parse this field, and then each item in it.
    Json opponents = Json::Array();
    for (const auto& [playerId, player] : ServiceLocator::Get<PlayersDataManager>()->PlayersData()) {
        if (playerId == _beServicesManager->PlayfabID()) continue;

        Json opponent = Json::Object({{"playerId", playerId}});
        if (rank) opponent.Set("rank", *rank);
        opponents.Append(opponent.ToString());
    }
    return opponents.ToString();
}

// Either way it starts from nothing, because an abandoned race never switched the tracking off.
void TandorAnalyticsService::ToggleReconnectionEvent(bool enable) {
    _disconnectedTime = 0;
    const auto connection = ServiceLocator::TryGet<PhotonConnectionService>();
    const auto starter = ServiceLocator::TryGet<StartSimulationService>();
    // Both services are needed, since a loss reported by one is paired with a return reported by
    // the other. The old time is cleared even if one is absent.
    if (!connection || !starter) return;

    // Removing the handlers before adding them keeps a second race start, with no race end
    // between, from having each event handled twice.
    connection->EventClientDisconnected.Unsubscribe(*this);
    starter->OnGameStartFromReconnection.Unsubscribe(*this);
    if (!enable) return;

    connection->EventClientDisconnected.Subscribe(*this, [this](DisconnectCause) { OnDisconnection(); });
    starter->OnGameStartFromReconnection.Subscribe(*this, &TandorAnalyticsService::OnReconnection);
}

void TandorAnalyticsService::OnDisconnection() {
    // Only the first loss counts: with losses at seconds 100 and 130 and a return at 150, the
    // event reports 100 and 150.
    if (_disconnectedTime == 0) _disconnectedTime = Time::Utc().UnixSeconds();
}

void TandorAnalyticsService::OnReconnection() {
    const std::string& arenaId = _beServicesManager->CurrentSelectedArena;
    // A race that is not multiplayer has no match id, so the timestamp from its initialization
    // takes that place.
    const std::string raceId = _gameManager->IsMultiplayer() ? _matchId : _beServicesManager->InitRaceTimestamp();
    const SharedDeck deck = DecksService::SelectedDeck();

    // Building the event also resets `_disconnectedTime`, so the next loss is recorded afresh,
    // even when the ghost check then drops the event. A return with no recorded loss reports 0.
    SendGameAnalytics(
        "player-reconnection",
        Json::Object({{"tournamentId", _beServicesManager->TournamentsData.GetTournamentByArenaId(arenaId)->id},
                      {"raceId", raceId},
                      {"arenaId", arenaId},
                      {"deckId", deck ? deck->Id : ""},
                      {"disconnectedTime", ToText(std::exchange(_disconnectedTime, 0))},
                      {"reconnectedTime", ToText(Time::Utc().UnixSeconds())}}));
}

}  // namespace tandor
