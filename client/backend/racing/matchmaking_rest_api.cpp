/*
 * Sends the caller's ready-made bodies to the four matchmaking endpoints and answers through
 * callbacks. The readers fall into two groups. Creating and polling a ticket unwrap the inner
 * envelope and judge success by it, while the match and the cancellation hand over the whole
 * envelope and check little more than that it could be read.
 */
#include "client/backend/racing/matchmaking_rest_api.h"

namespace tandor {
namespace {

constexpr int TICKET_REFUSED = 1100;

/// The backend passes on its matchmaker's own envelope, so the ticket lies one level deeper.
template <class T>
struct Forwarded {
    // For a reply such as {"data":{"data":X}}, BackendReply takes off the outer level and this the
    // inner one, leaving X.
    std::optional<T> data;
    BOOST_DESCRIBE_CLASS(Forwarded, (), (data), (), ())
};

// An empty text means that the reply could be read, not that the backend agreed: any other error
// code also gives an empty text.
std::string ErrorUnlessReadable(const BackendReply<Json>& reply) {
    if (!reply.delivered) return reply.transportError;
    return reply.errorCode == UNREADABLE_REPLY ? "The reply cannot be read." : "";
}

}  // namespace

Task<> MatchmakingRestAPI::StartMatchmaking(std::string payload, TicketCallback callback) {
    ReadStartMatchmaking(co_await CallAPIQuietly(payload, CREATE_MATCHMAKING_TICKET_ENDPOINT, POST), callback);
}

Task<> MatchmakingRestAPI::GetMatchmakingTicket(std::string payload, TicketStatusCallback callback) {
    ReadMatchmakingTicket(co_await CallAPIQuietly(payload, GET_MATCHMAKING_TICKET_ENDPOINT, POST), callback);
}

Task<> MatchmakingRestAPI::OnGetMatch(std::string payload, MatchCallback callback) {
    ReadMatch(co_await CallAPIQuietly(payload, GET_MATCH_ENDPOINT, POST), callback);
}

Task<> MatchmakingRestAPI::CancelMatchmakingTicket(std::string payload, CancelCallback callback) {
    ReadCancelMatchmakingTicket(co_await CallAPIQuietly(payload, CANCEL_MATCHMAKING_TICKET_ENDPOINT, POST), callback);
}

void MatchmakingRestAPI::ReadStartMatchmaking(const Exchange& exchange, const TicketCallback& callback) {
    auto reply = BackendReply<CreateMatchmakingTicketResponseData>::Read(exchange);
    // Names the inner data too, because the success path below dereferences both levels to reach
    // TicketId.
    reply.RequireData(&CreateMatchmakingTicketResponseData::data);
    if (reply.Succeeded()) return Answer(callback, true, reply.data->data->TicketId, "");

    reply.LogReply("", "[MatchmakingRestAPI]:StartMatchmakingSuccess > Error: {0}", "{0}");
    // For this one code the caller gets the backend's own description up to the first comma: "No
    // entry, try later" ends up as "Error:No entry". Other failures get a general text.
    Answer(callback, false, "",
           reply.errorCode == TICKET_REFUSED
               ? "[Create Matchmaking ticket]: Error:" + Split(reply.description, ',').front()
               : reply.Message("", "[Create Matchmaking ticket]: ErrorCode:{1}", "unknown error..{0}"));
}

void MatchmakingRestAPI::ReadMatchmakingTicket(const Exchange& exchange, const TicketStatusCallback& callback) {
    auto reply = BackendReply<Forwarded<Json>>::Read(exchange);
    reply.RequireData();
    // The inner data may be missing although the outer is there; the callback then gets success
    // with a default Json.
    Answer(callback, reply.Succeeded(), reply.Result().data.value_or(Json()),
           reply.Message("",
                         "[MatchmakingRestAPI]::GetMatchmakingTicketSuccess = errorCode:{1} - desc: {2} - Please stop "
                         "execution and hit play again.",
                         "[MatchmakingRestAPI]::GetMatchmakingTicketFail"));
}

void MatchmakingRestAPI::ReadMatch(const Exchange& exchange, const MatchCallback& callback) {
    const auto reply = BackendReply<Json>::Read(exchange);
    Answer(callback, reply.WholeEnvelope(), ErrorUnlessReadable(reply));
}

void MatchmakingRestAPI::ReadCancelMatchmakingTicket(const Exchange& exchange, const CancelCallback& callback) {
    const auto reply = BackendReply<Json>::Read(exchange);
    // An error code other than UNREADABLE_REPLY still counts as success here, so the caller has to
    // look into the envelope for a refusal.
    Answer(callback, reply.errorCode != UNREADABLE_REPLY, ErrorUnlessReadable(reply), reply.WholeEnvelope());
}

}  // namespace tandor
