/*
 * Sends the betting requests as POST calls and turns each finished exchange into a typed answer.
 * Sending and reading are separate, so the static readers work on an exchange without making a
 * call.
 */
#include "client/backend/competition/betting_rest_api.h"

namespace tandor {

Task<EnvelopeResponse<BettingRoundData>> BettingRestAPI::GetBettingRound(std::string endpoint,
                                                                         std::string liveEventId) {
    co_return ReadBettingRound(co_await CallAPIAsync(BodyOf("liveEventId", liveEventId), endpoint, POST));
}

Task<> BettingRestAPI::GetBettingLiveSummary(std::string endpoint, std::string bettingRoundId,
                                             ReplyCallback<int, Json> callback) {
    ReadBettingLiveSummary(co_await CallAPIQuietly(BodyOf("bettingRoundId", bettingRoundId), endpoint, POST), callback);
}

EnvelopeResponse<BettingRoundData> BettingRestAPI::ReadBettingRound(const Exchange& exchange) {
    auto reply = BackendReply<BettingRoundData>::Read(exchange);
    // Comes before the log and Succeeded, so that both take the check for data into account.
    reply.RequireData();
    Log::Info("GetBettingRound: {0}", reply);
    return WithEnvelope(reply.Succeeded(), reply);
}

void BettingRestAPI::ReadBettingLiveSummary(const Exchange& exchange, const ReplyCallback<int, Json>& callback) {
    auto reply = BackendReply<Json>::Read(exchange);
    reply.RequireErrorCode();
    reply.LogAnswer("GetBettingSummarySuccess(): {0}", "GetBettingSummarySuccess() error: {0}");
    const Json summary = reply.Result();
    // A result that isn't an object is replaced by an empty Json: a list such as [1,2] never
    // reaches the callback, though the success flag and code still do.
    Answer(callback, reply.Succeeded(),
           reply.Message("GetBettingSummarySuccess()", "Get Betting NOT done, errorCode={1}"), reply.errorCode,
           summary.IsObject() ? summary : Json());
}

}  // namespace tandor
