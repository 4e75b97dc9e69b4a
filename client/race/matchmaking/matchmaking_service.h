#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/engine/objects/component.h"

namespace tandor {

class Json;
class MatchmakingRestAPI;
struct GetMatchResponseData;

/// Finds an opponent through the backend's queues: it keeps a ticket for the selected arena, polls it, and announces
/// the match that the backend finds.
///
/// Each search stands alone: a new start, a match, a cancellation or a failure ends the search before it, and the
/// replies that still come in for an ended search are ignored.
class MatchmakingService : public Component {
public:
    static constexpr const char* GET_MATCH_RESULT_STATUS_MATCHED = "Matched";
    static constexpr const char* GET_MATCH_RESULT_STATUS_CANCELED = "Canceled";
    static constexpr const char* GET_MATCH_RESULT_STATUS_WAITING_FOR_MATCH = "WaitingForMatch";
    static constexpr int GIVE_UP_AFTER_SECONDS = 120;
    static constexpr float TIME_BETWEEN_PULLS = 6.5f;

    /// With the text to show.
    Event<const std::string&> EventMatchmakingError;
    /// The search has failed, with what went wrong. Raised before `EventMatchmakingError`.
    Event<const std::string&> EventMatchmakingFailed;
    Event<> EventSuccessfullyQueued;
    /// The ticket ended without a match, cancelled by the player or by the backend.
    Event<> EventQueueCancelled;
    /// The ticket has been cancelled, by the player or by the backend; after the backend's time limit the search
    /// queues again.
    Event<> EventTicketCancelled;
    /// The backend has matched the ticket, and the match is being fetched.
    Event<> EventPlayersMatched;
    /// With the match id, its region and the number of its members.
    Event<const std::string&, const std::string&, int> EventMatchFound;

    Ref<MatchmakingRestAPI> matchmakingRestAPI;

    /// Queues for the selected arena. Throws, before anything is sent, for an arena that the catalogue lacks or a
    /// deck without cards.
    void StartMatchmaking();

    /// Takes effect at the next reply to a poll.
    void CancelMatchmakingTicket();

    /// Of the last match found.
    const std::string& MatchId() const { return _matchId; }

    /// The JSON text that the other members of the match receive. Throws for a deck without cards.
    static std::string CreateDataObjectToSendInMatchmaking(bool drivonsEnabled);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Ends the poll loop and the ghost wait, and makes the replies of the search stale.
    void StopSearch();
    bool IsCurrent(int search) const { return search == _search; }

    std::string GetSerializedMatchmakingRequest(const std::string& arenaId, const std::string& dataObject) const;
    Routine WaitToRequestGhost(std::string arenaId, int seconds);
    void OnMatchMatchmakingTicketCreated(const std::string& ticketId);
    Routine PullTicket(std::string body);
    void OnGetMatchmakingTicketSuccess(const Json& ticket);
    void OnGetMatch(const std::string& matchId);
    void OnGetMatchReply(const Json& reply, const std::string& error);
    void OnGetMatchSuccessCallback(const GetMatchResponseData& match);
    void CancelMatchmakingAPICall();
    void OnTicketCanceled();
    void OnMatchmakingError(const std::string& detail);

    std::string _queueName;
    std::string _ticketId;
    std::string _matchId;
    std::string _connectedRegion;
    bool _playerWantToCancelMatchmaking = false;
    RoutineHandle _pullTicket;
    RoutineHandle _waitForRequestGhost;
    /// Counts the searches, and the stops within them.
    int _search = 0;
};

}  // namespace tandor
