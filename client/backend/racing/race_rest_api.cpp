/*
 * Carries the calls on a single race: reading, joining, submitting the result and quitting. Each
 * coroutine writes its body, awaits the exchange and leaves the verdict to a static reader. The
 * readers return either a plain response or one with the backend's envelope, and they differ in
 * whether mere delivery is enough to count as success.
 */
#include "client/backend/racing/race_rest_api.h"

namespace tandor {

Task<GenericAsyncResponse<RaceData>> RaceRestAPI::GetRace(std::string endpoint, GetRaceRequest body) {
    // The fields of this request are optional, and WriteJson is used so that an unset one is not
    // dropped from the body, as it would be by WriteJsonWithoutNulls.
    co_return ReadRace(co_await CallAPIAsync(WriteJson(body), endpoint, POST));
}

Task<EnvelopeResponse<RaceData>> RaceRestAPI::GetActiveRace(std::string endpoint, GetActiveRaceRequest body) {
    Log::Info("GetActiveRace()...");
    co_return ReadActiveRace(co_await CallAPIAsync(WriteJson(body), endpoint, POST));
}

Task<GenericAsyncResponse<std::string>> RaceRestAPI::JoinRace(std::string endpoint, JoinRaceRequest body) {
    // Written once, so that the logged text is exactly the text that is sent.
    const std::string payload = WriteJsonWithoutNulls(body);
    Log::Info("JoinRace json:{0}", payload);
    co_return ReadJoinRace(co_await CallAPIAsync(payload, endpoint, POST));
}

Task<EnvelopeResponse<std::string>> RaceRestAPI::SubmitRaceResult(std::string endpoint, SubmitRaceResultRequest body) {
    // Nothing of the body is logged here, unlike when joining, because it holds the race key.
    co_return ReadSubmitRaceResult(co_await CallAPIAsync(WriteJsonWithoutNulls(body), endpoint, POST));
}

Task<GenericAsyncResponse<std::string>> RaceRestAPI::QuitRace(std::string endpoint, GetRaceRequest body) {
    co_return ReadQuitRace(co_await CallAPIAsync(WriteJson(body), endpoint, POST));
}

GenericAsyncResponse<RaceData> RaceRestAPI::ReadRace(const Exchange& exchange) {
    const auto reply = BackendReply<RaceData>::Read(exchange);
    // A delivered reply can still lack its race, so the wording depends on SucceededWithData and
    // not on delivery.
    if (reply.delivered)
        Log::Info(reply.SucceededWithData() ? "GetRace success: {0}" : "Failed to get race {0}", reply.text);
    return reply.ToResponse("", "server response failed");
}

EnvelopeResponse<RaceData> RaceRestAPI::ReadActiveRace(const Exchange& exchange) {
    const auto reply = BackendReply<RaceData>::Read(exchange);
    Log::Info(reply.Message("GetActiveRace() OK: {0}", "GetActiveRace() OK: {0}", "GetActiveRace() Failed:  {0}"));
    // Passes delivery as the verdict: a reply with an error code still counts, and the caller must
    // read the envelope to learn of it.
    return WithEnvelope(reply.delivered, reply);
}

GenericAsyncResponse<std::string> RaceRestAPI::ReadJoinRace(const Exchange& exchange) {
    const auto reply = BackendReply<Json>::Read(exchange);
    reply.LogReply("JoinRace: {0}", "JoinRace Failed: {0}", "JoinRaceFail: {0}");
    // The second value is filled on success too, so callers must test the flag and not whether the
    // text is empty.
    return {reply.Succeeded(), reply.Message("Join Race successfully done", "JoinRace failed, errorCode={1}", "{0}")};
}

EnvelopeResponse<std::string> RaceRestAPI::ReadSubmitRaceResult(const Exchange& exchange) {
    const auto reply = BackendReply<std::string>::Read(exchange);
    reply.LogDeliveredReply(reply.Succeeded() ? "SubmitRaceResult() Success" : "SubmitRaceResult failed: {0}",
                            "SubmitRaceResult failed: {0}");
    // Stricter than the active race above: the result counts as submitted only if the reply itself
    // succeeded, not merely because it arrived.
    return WithEnvelope(reply.Succeeded(), reply);
}

GenericAsyncResponse<std::string> RaceRestAPI::ReadQuitRace(const Exchange& exchange) {
    const auto reply = BackendReply<std::string>::Read(exchange);
    reply.LogDeliveredReply(reply.Succeeded() ? "QuitRace successfully done: {0}" : "QuitRace NOT done: {0}",
                            "QuitRace fail: {0}");
    // Data is not required for success. After a refusal the response carries only the transport's
    // error; the refusal itself is in the log.
    return {reply.Succeeded(), reply.transportError, reply.Result()};
}

}  // namespace tandor
