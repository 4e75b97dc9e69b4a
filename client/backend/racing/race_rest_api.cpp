#include "client/backend/racing/race_rest_api.h"

namespace tandor {

Task<GenericAsyncResponse<RaceData>> RaceRestAPI::GetRace(std::string endpoint, GetRaceRequest body) {
    const auto reply = co_await Request<RaceData>(endpoint, WriteJson(body));
    if (reply.delivered)
        Log::Info(reply.SucceededWithData() ? "GetRace success: {0}" : "Failed to get race {0}", reply);
    co_return reply.ToResponse("", "server response failed");
}

Task<EnvelopeResponse<RaceData>> RaceRestAPI::GetActiveRace(std::string endpoint, GetActiveRaceRequest body) {
    Log::Info("GetActiveRace()...");
    const auto reply = co_await Request<RaceData>(endpoint, WriteJson(body));
    Log::Info(reply.delivered ? "GetActiveRace() OK: {0}" : "GetActiveRace() Failed:  {0}", reply);
    co_return WithEnvelope(reply.delivered, reply);
}

Task<GenericAsyncResponse<std::string>> RaceRestAPI::JoinRace(std::string endpoint, JoinRaceRequest body) {
    const std::string payload = WriteJsonWithoutNulls(body);
    Log::Info("JoinRace json:{0}", payload);
    const auto reply = co_await Request<Json>(endpoint, payload);
    reply.LogAnswer("JoinRace: {0}", "JoinRace Failed: {0}", "JoinRaceFail: {0}");
    co_return {reply.Succeeded(),
               reply.Message("Join Race successfully done", "JoinRace failed, errorCode={1}", "{0}")};
}

Task<EnvelopeResponse<std::string>> RaceRestAPI::SubmitRaceResult(std::string endpoint, SubmitRaceResultRequest body) {
    const auto reply = co_await Request<std::string>(endpoint, WriteJsonWithoutNulls(body));
    Log::Write(reply.delivered ? LogLevel::Info : LogLevel::Error,
               reply.Succeeded() ? "SubmitRaceResult() Success" : "SubmitRaceResult failed: {0}", reply);
    co_return WithEnvelope(reply.Succeeded(), reply);
}

Task<GenericAsyncResponse<std::string>> RaceRestAPI::QuitRace(std::string endpoint, GetRaceRequest body) {
    const auto reply = co_await Request<std::string>(endpoint, WriteJson(body));
    reply.LogDelivery(reply.Succeeded() ? "QuitRace successfully done: {0}" : "QuitRace NOT done: {0}",
                      "QuitRace fail: {0}");
    co_return {reply.Succeeded(), reply.transportError, reply.Result()};
}

}  // namespace tandor
