#pragma once

#include <optional>
#include <string>

#include "client/backend/transport/base_rest_api.h"

namespace tandor {

struct CreateMatchmakingTicketResponseDataData {
    std::string TicketId;
};
BOOST_DESCRIBE_STRUCT(CreateMatchmakingTicketResponseDataData, (), (TicketId))

/// The reply of the backend's matchmaker that the backend passes on as its data.
struct CreateMatchmakingTicketResponseData {
    int code = 0;
    std::string status;
    std::optional<CreateMatchmakingTicketResponseDataData> data;
};
BOOST_DESCRIBE_STRUCT(CreateMatchmakingTicketResponseData, (), (code, status, data))

/// Carries the matchmaking calls, whose bodies the caller writes. An error text is empty on success.
class MatchmakingRestAPI : public BaseRestAPI {
public:
    static constexpr const char* CREATE_MATCHMAKING_TICKET_ENDPOINT = "matchmaking/v1/create-matchmaking-ticket";
    static constexpr const char* GET_MATCHMAKING_TICKET_ENDPOINT = "matchmaking/v1/get-matchmaking-ticket";
    static constexpr const char* GET_MATCH_ENDPOINT = "matchmaking/v1/get-match";
    static constexpr const char* CANCEL_MATCHMAKING_TICKET_ENDPOINT = "matchmaking/v1/cancel-matchmaking-ticket";

    using TicketCallback = Callback<bool, const std::string&, const std::string&>;
    using TicketStatusCallback = Callback<bool, const Json&, const std::string&>;
    using MatchCallback = Callback<const Json&, const std::string&>;
    using CancelCallback = Callback<bool, const std::string&, const Json&>;

    /// Calls back with success, the ticket's id and the error.
    Task<> StartMatchmaking(std::string payload, TicketCallback callback);

    /// Calls back with success, the ticket and the error.
    Task<> GetMatchmakingTicket(std::string payload, TicketStatusCallback callback);

    /// Calls back with the whole reply, whatever its error code, or with null and the error.
    Task<> OnGetMatch(std::string payload, MatchCallback callback);

    /// Calls back with success, the error and the whole reply, whatever its error code.
    Task<> CancelMatchmakingTicket(std::string payload, CancelCallback callback);

    static void ReadStartMatchmaking(const Exchange& exchange, const TicketCallback& callback);
    static void ReadMatchmakingTicket(const Exchange& exchange, const TicketStatusCallback& callback);
    static void ReadMatch(const Exchange& exchange, const MatchCallback& callback);
    static void ReadCancelMatchmakingTicket(const Exchange& exchange, const CancelCallback& callback);
};

}  // namespace tandor
