#include "client/backend/competition/season_rest_api.h"

namespace tandor {
namespace {

template <class T>
GenericAsyncResponse<T> SeasonResponse(std::string_view operation, BackendReply<T> reply) {
    reply.RequireData();
    if (reply.Succeeded()) Log::Info("{0} response:{1}", operation, reply);
    return {reply.Succeeded(), reply.Message("success", "ErrorCode:{1} - {2}", "network error: {0}"), reply.Result()};
}

}  // namespace

Task<GenericAsyncResponse<SeasonData>> SeasonRestAPI::GetCurrentSeason(std::string endpoint) {
    co_return SeasonResponse("GetCurrentSeason", co_await Request<SeasonData>(endpoint));
}

Task<GenericAsyncResponse<PlayerSeasonStats>> SeasonRestAPI::GetPlayerSeasonStats(std::string endpoint,
                                                                                  std::string seasonId) {
    co_return SeasonResponse("GetPlayerSeasonStats",
                             co_await Request<PlayerSeasonStats>(endpoint, BodyOf("seasonId", seasonId)));
}

}  // namespace tandor
