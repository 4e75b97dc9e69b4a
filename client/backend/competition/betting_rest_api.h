#pragma once

#include <string>

#include "client/backend/records/betting_round_data.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/reply_callback.h"

namespace tandor {

/// Reads the bets on a live event.
class BettingRestAPI : public BaseRestAPI {
public:
    Task<EnvelopeResponse<BettingRoundData>> GetBettingRound(std::string endpoint, std::string liveEventId);

    /// Calls back with the error code and the summary, which is an object or null.
    Task<> GetBettingLiveSummary(std::string endpoint, std::string bettingRoundId, ReplyCallback<int, Json> callback);

    static EnvelopeResponse<BettingRoundData> ReadBettingRound(const Exchange& exchange);
    static void ReadBettingLiveSummary(const Exchange& exchange, const ReplyCallback<int, Json>& callback);
};

}  // namespace tandor
