#include "client/backend/competition/live_event_rest_api.h"

#include "client/content/racers/drivon_data.h"

namespace tandor {
namespace {

/// The words in which one operation tells of its outcome.
struct Wording {
    const char* successLog;
    const char* errorLog;
    const char* success;
    const char* error;
};

void AnswerWithEvent(BackendReply<LiveEventData> reply, const Wording& wording,
                     const LiveEventRestAPI::EventCallback& callback) {
    reply.RequireData();
    if (reply.delivered) Log::Info(reply.LogLine(wording.successLog, wording.errorLog));
    Answer(callback, reply.Succeeded(), reply.Message(wording.success, wording.error), reply.errorCode,
           reply.data ? std::make_shared<LiveEventData>(*reply.data) : nullptr);
}

}  // namespace

Task<> LiveEventRestAPI::JoinLiveEvent(std::string endpoint, JoinLiveEventRequest body, EventCallback callback) {
    AnswerWithEvent(co_await RequestQuietly<LiveEventData>(endpoint, WriteJson(body)),
                    {"JoinLiveEventSuccess() : {0}", "JoinLiveEventSuccess() - failed-: {0}",
                     "Join Live Event successfully done", "Join Live Event NOT done, errorCode={1}"},
                    callback);
}

Task<> LiveEventRestAPI::GetLiveEventWindows(std::string endpoint, ReplyCallback<int, Json> callback) {
    auto reply = co_await RequestQuietly<Json>(endpoint);
    reply.RequireErrorCode();
    reply.LogDelivery(
        reply.Succeeded() ? "GetLiveEventWindowsSuccess() Live event is on" : "GetLiveEventWindowsSuccess()- {0}",
        "LiveEventRestAPI::GetLiveEventWindowsFail::{0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("GetLiveEventWindows successful", "GetLiveEventWindows() NOT successful - errorCode ={1}"),
           reply.errorCode, reply.WholeEnvelope());
}

Task<> LiveEventRestAPI::GetActiveLiveEvent(std::string endpoint, EventCallback callback) {
    AnswerWithEvent(co_await RequestQuietly<LiveEventData>(endpoint),
                    {"GetActiveLiveEvent succeded", "Get Current Live Event NOT succeded - errorCode ={1}",
                     "Get Current Live Event successful", "Get Current Live Event NOT successful - errorCode ={1}"},
                    callback);
}

}  // namespace tandor
