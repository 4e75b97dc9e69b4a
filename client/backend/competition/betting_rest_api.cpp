#include "client/backend/competition/betting_rest_api.h"

namespace tandor {

Task<EnvelopeResponse<BettingRoundData>> BettingRestAPI::GetBettingRound(std::string endpoint,
                                                                         std::string liveEventId) {
    auto reply = co_await Request<BettingRoundData>(endpoint, BodyOf("liveEventId", liveEventId));
    reply.RequireData();
    Log::Info("GetBettingRound: {0}", reply);
    co_return WithEnvelope(reply.Succeeded(), reply);
}

Task<> BettingRestAPI::GetBettingLiveSummary(std::string endpoint, std::string bettingRoundId,
                                             ReplyCallback<int, Json> callback) {
    auto reply = co_await RequestQuietly<Json>(endpoint, BodyOf("bettingRoundId", bettingRoundId));
    reply.RequireErrorCode();
    reply.LogAnswer("GetBettingSummarySuccess(): {0}", "GetBettingSummarySuccess() error: {0}");
    const Json summary = reply.Result();
    Answer(callback, reply.Succeeded(),
           reply.Message("GetBettingSummarySuccess()", "Get Betting NOT done, errorCode={1}"), reply.errorCode,
           summary.IsObject() ? summary : Json());
}

}  // namespace tandor
