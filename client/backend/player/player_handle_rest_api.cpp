#include "client/backend/player/player_handle_rest_api.h"

namespace tandor {

Task<GenericAsyncResponse<PlayerProfileData>> PlayerHandleRestAPI::GetPlayerProfile(std::string endpoint,
                                                                                    GeneralSessionRequest body) {
    const auto reply = co_await Request<PlayerProfileData>(endpoint, WriteJsonWithoutNulls(body));
    reply.LogAnswer("Get Profile success: response{0}", "GetProfileSuccessCallback::{0}");
    co_return reply.ToResponse();
}

Task<GenericAsyncResponse<std::string>> PlayerHandleRestAPI::GeneratePlayerHandle(std::string endpoint,
                                                                                  GeneralSessionRequest body) {
    Log::Info("Generate PlayerHandle");
    const auto reply = co_await Request<PlayerProfileData>(endpoint, WriteJsonWithoutNulls(body));
    reply.LogAnswer("Generate PlayerHandle succeeded", "Generate PlayerHandle ERROR - Code={1} ");
    co_return {reply.SucceededWithData(), reply.transportError,
               reply.SucceededWithData() ? reply.data->playerHandle : ""};
}

Task<GenericAsyncResponse<std::string>> PlayerHandleRestAPI::AcceptPlayerHandle(std::string endpoint,
                                                                                GeneralSessionRequest body) {
    Log::Info("Accept Handle");
    const auto reply = co_await Request<PlayerProfileData>(endpoint, WriteJsonWithoutNulls(body));
    reply.LogAnswer("Player Handle succeeded", "PlayerHandle ERROR - Code={1} {0}");
    co_return {reply.Succeeded(), reply.transportError, reply.Succeeded() ? "Player Handle succeeded" : ""};
}

}  // namespace tandor
