/*
 * Sends the race requests and turns their replies into typed results. Each request method has a
 * static reader with the same response type, which needs only an `Exchange`, so a reply can be
 * read without an instance. Endpoint and body are passed by value, so a task can hold its own
 * copies while it waits.
 */
#pragma once

#include <string>

#include "client/backend/racing/race_requests.h"
#include "client/backend/records/race_data.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/reply_callback.h"

namespace tandor {

/// Joins, reads, reports and quits races.
class RaceRestAPI : public BaseRestAPI {
public:
    Task<GenericAsyncResponse<RaceData>> GetRace(std::string endpoint, GetRaceRequest body);

    /// Succeeds for every reply, whatever its error code.
    Task<EnvelopeResponse<RaceData>> GetActiveRace(std::string endpoint, GetActiveRaceRequest body);
    Task<GenericAsyncResponse<std::string>> JoinRace(std::string endpoint, JoinRaceRequest body);
    Task<EnvelopeResponse<std::string>> SubmitRaceResult(std::string endpoint, SubmitRaceResultRequest body);
    // Takes the same body type as `GetRace`, so a field added to `GetRaceRequest` reaches both
    // endpoints.
    Task<GenericAsyncResponse<std::string>> QuitRace(std::string endpoint, GetRaceRequest body);

    static GenericAsyncResponse<RaceData> ReadRace(const Exchange& exchange);
    static EnvelopeResponse<RaceData> ReadActiveRace(const Exchange& exchange);
    static GenericAsyncResponse<std::string> ReadJoinRace(const Exchange& exchange);
    static EnvelopeResponse<std::string> ReadSubmitRaceResult(const Exchange& exchange);
    static GenericAsyncResponse<std::string> ReadQuitRace(const Exchange& exchange);
};

}  // namespace tandor
