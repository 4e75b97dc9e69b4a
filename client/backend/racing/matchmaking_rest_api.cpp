#include "client/backend/racing/matchmaking_rest_api.h"

namespace tandor {
namespace {

constexpr int TICKET_REFUSED = 1100;

struct CreatedTicket {
    std::string TicketId;
};
BOOST_DESCRIBE_STRUCT(CreatedTicket, (), (TicketId))

/// The backend passes on its matchmaker's own envelope, so the result lies one level deeper.
template <class T>
struct Forwarded {
    std::optional<T> data;
    BOOST_DESCRIBE_CLASS(Forwarded, (), (data), (), ())
};

std::string ErrorUnlessReadable(const BackendReply<Json>& reply) {
    if (!reply.delivered) return reply.transportError;
    return reply.errorCode == UNREADABLE_REPLY ? "The reply cannot be read." : "";
}

}  // namespace

Task<> MatchmakingRestAPI::StartMatchmaking(std::string payload,
                                            Callback<bool, const std::string&, const std::string&> callback) {
    auto reply = co_await RequestQuietly<Forwarded<CreatedTicket>>(CREATE_MATCHMAKING_TICKET_ENDPOINT, payload);
    reply.RequireData(&Forwarded<CreatedTicket>::data);
    if (reply.Succeeded()) co_return Answer(callback, true, reply.data->data->TicketId, "");

    reply.LogAnswer("", "[MatchmakingRestAPI]:StartMatchmakingSuccess > Error: {0}", "{0}");
    Answer(callback, false, "",
           reply.errorCode == TICKET_REFUSED
               ? "[Create Matchmaking ticket]: Error:" + Split(reply.description, ',').front()
               : reply.Message("", "[Create Matchmaking ticket]: ErrorCode:{1}", "unknown error..{0}"));
}

Task<> MatchmakingRestAPI::GetMatchmakingTicket(std::string payload,
                                                Callback<bool, const Json&, const std::string&> callback) {
    auto reply = co_await RequestQuietly<Forwarded<Json>>(GET_MATCHMAKING_TICKET_ENDPOINT, payload);
    reply.RequireData();
    Answer(callback, reply.Succeeded(), reply.Result().data.value_or(Json()),
           reply.Message("",
                         "[MatchmakingRestAPI]::GetMatchmakingTicketSuccess = errorCode:{1} - desc: {2} - Please stop "
                         "execution and hit play again.",
                         "[MatchmakingRestAPI]::GetMatchmakingTicketFail"));
}

Task<> MatchmakingRestAPI::OnGetMatch(std::string payload, Callback<const Json&, const std::string&> callback) {
    const auto reply = co_await RequestQuietly<Json>(GET_MATCH_ENDPOINT, payload);
    Answer(callback, reply.WholeEnvelope(), ErrorUnlessReadable(reply));
}

Task<> MatchmakingRestAPI::CancelMatchmakingTicket(std::string payload,
                                                   Callback<bool, const std::string&, const Json&> callback) {
    const auto reply = co_await RequestQuietly<Json>(CANCEL_MATCHMAKING_TICKET_ENDPOINT, payload);
    Answer(callback, reply.errorCode != UNREADABLE_REPLY, ErrorUnlessReadable(reply), reply.WholeEnvelope());
}

}  // namespace tandor
