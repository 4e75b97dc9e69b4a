#pragma once

#include <string>

#include "client/backend/transport/base_rest_api.h"

namespace tandor {

/// Carries the matchmaking calls, whose bodies the caller writes. An error text is empty on success.
class MatchmakingRestAPI : public BaseRestAPI {
public:
    static constexpr const char* CREATE_MATCHMAKING_TICKET_ENDPOINT = "matchmaking/v1/create-matchmaking-ticket";
    static constexpr const char* GET_MATCHMAKING_TICKET_ENDPOINT = "matchmaking/v1/get-matchmaking-ticket";
    static constexpr const char* GET_MATCH_ENDPOINT = "matchmaking/v1/get-match";
    static constexpr const char* CANCEL_MATCHMAKING_TICKET_ENDPOINT = "matchmaking/v1/cancel-matchmaking-ticket";

    /// Calls back with success, the ticket's id and the error.
    Task<> StartMatchmaking(std::string payload, Callback<bool, const std::string&, const std::string&> callback);

    /// Calls back with success, the ticket and the error.
    Task<> GetMatchmakingTicket(std::string payload, Callback<bool, const Json&, const std::string&> callback);

    /// Calls back with the whole reply, whatever its error code, or with null and the error.
    Task<> OnGetMatch(std::string payload, Callback<const Json&, const std::string&> callback);

    /// Calls back with success, the error and the whole reply, whatever its error code.
    Task<> CancelMatchmakingTicket(std::string payload, Callback<bool, const std::string&, const Json&> callback);
};

}  // namespace tandor
