/*
 * Posts a session request for each of three player calls and turns the finished exchange into a
 * response. Each coroutine awaits the transport and then hands the exchange to its own static
 * reader, which needs no instance and makes no call itself. All three readers parse the same
 * profile type, but they differ in what counts as success and in what they give back.
 */
#include "client/backend/player/player_handle_rest_api.h"

namespace tandor {

Task<GenericAsyncResponse<PlayerProfileData>> PlayerHandleRestAPI::GetPlayerProfile(std::string endpoint,
                                                                                    GeneralSessionRequest body) {
    co_return ReadPlayerProfile(co_await CallAPIAsync(WriteJsonWithoutNulls(body), endpoint, POST));
}

Task<GenericAsyncResponse<std::string>> PlayerHandleRestAPI::GeneratePlayerHandle(std::string endpoint,
                                                                                  GeneralSessionRequest body) {
    Log::Info("Generate PlayerHandle");
    co_return ReadGeneratePlayerHandle(co_await CallAPIAsync(WriteJsonWithoutNulls(body), endpoint, POST));
}

Task<GenericAsyncResponse<std::string>> PlayerHandleRestAPI::AcceptPlayerHandle(std::string endpoint,
                                                                                GeneralSessionRequest body) {
    Log::Info("Accept Handle");
    co_return ReadAcceptPlayerHandle(co_await CallAPIAsync(WriteJsonWithoutNulls(body), endpoint, POST));
}

GenericAsyncResponse<PlayerProfileData> PlayerHandleRestAPI::ReadPlayerProfile(const Exchange& exchange) {
    const auto reply = BackendReply<PlayerProfileData>::Read(exchange);
    reply.LogAnswer("Get Profile success: response{0}", "GetProfileSuccessCallback::{0}");
    return reply.ToResponse();
}

GenericAsyncResponse<std::string> PlayerHandleRestAPI::ReadGeneratePlayerHandle(const Exchange& exchange) {
    const auto reply = BackendReply<PlayerProfileData>::Read(exchange);
    reply.LogAnswer("Generate PlayerHandle succeeded", "Generate PlayerHandle ERROR - Code={1} ");
    // Success needs the profile as well, because the handle is read out of it; the same test
    // guards the dereference of data. A reply that arrives without a profile gives false and an
    // empty handle.
    return {reply.SucceededWithData(), reply.transportError, reply.SucceededWithData() ? reply.data->playerHandle : ""};
}

GenericAsyncResponse<std::string> PlayerHandleRestAPI::ReadAcceptPlayerHandle(const Exchange& exchange) {
    const auto reply = BackendReply<PlayerProfileData>::Read(exchange);
    reply.LogAnswer("Player Handle succeeded", "PlayerHandle ERROR - Code={1} {0}");
    // Nothing is read from data here, so an acceptance counts even when the reply brings no
    // profile. The value is a fixed text and not the handle.
    return {reply.Succeeded(), reply.transportError, reply.Succeeded() ? "Player Handle succeeded" : ""};
}

}  // namespace tandor
