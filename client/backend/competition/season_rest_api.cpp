/*
 * Reads seasons from the backend and returns typed responses to the awaiting caller, with no
 * callback involved. Both requests await the transport and pass the exchange through a static
 * reader to `SeasonResponse`, which holds the shared checks, logging and wording.
 */
#include "client/backend/competition/season_rest_api.h"

namespace tandor {
namespace {

template <class T>
GenericAsyncResponse<T> SeasonResponse(std::string_view operation, const BaseRestAPI::Exchange& exchange) {
    auto reply = BackendReply<T>::Read(exchange);
    // Comes first because the log line and the returned flag both ask `Succeeded()`, which should
    // already account for missing data.
    reply.RequireData();
    // A season holds nothing secret.
    if (reply.Succeeded()) Log::Info("{0} response:{1}", operation, reply.text);
    // `Result()` is filled in after a failure too, so the flag decides whether it means anything.
    return {reply.Succeeded(), reply.Message("success", "ErrorCode:{1} - {2}", "network error: {0}"), reply.Result()};
}

}  // namespace

Task<GenericAsyncResponse<SeasonData>> SeasonRestAPI::GetCurrentSeason(std::string endpoint) {
    co_return ReadCurrentSeason(co_await CallAPIAsync({}, endpoint, POST));
}

Task<GenericAsyncResponse<PlayerSeasonStats>> SeasonRestAPI::GetPlayerSeasonStats(std::string endpoint,
                                                                                  std::string seasonId) {
    co_return ReadPlayerSeasonStats(co_await CallAPIAsync(BodyOf("seasonId", seasonId), endpoint, POST));
}

GenericAsyncResponse<SeasonData> SeasonRestAPI::ReadCurrentSeason(const Exchange& exchange) {
    return SeasonResponse<SeasonData>("GetCurrentSeason", exchange);
}

GenericAsyncResponse<PlayerSeasonStats> SeasonRestAPI::ReadPlayerSeasonStats(const Exchange& exchange) {
    return SeasonResponse<PlayerSeasonStats>("GetPlayerSeasonStats", exchange);
}

}  // namespace tandor
