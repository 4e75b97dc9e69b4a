/*
 * Sends the live event requests and turns each finished exchange into one call of the caller's
 * callback. Every request coroutine awaits the transport and hands the exchange to its static
 * reader, so a reader can also run on an exchange that came from elsewhere. The join, active and
 * by-id readers share `AnswerWithEvent` and differ just in their wording. The windows reader asks
 * for an error code instead of data and passes the whole envelope on.
 */
#include "client/backend/competition/live_event_rest_api.h"

#include "client/content/racers/drivon_data.h"

namespace tandor {
namespace {

/// The words in which one operation tells of its outcome.
struct Wording {
    // The readers fill this by position, and all four fields have the same type, so swapping two
    // of them still compiles. The first two go to the log, the last two to the callback.
    const char* successLog;
    const char* errorLog;
    const char* success;
    const char* error;
};

// Calls back after a failed exchange as well, so a caller that waits for its answer is not left
// hanging.
void AnswerWithEvent(const BaseRestAPI::Exchange& exchange, const Wording& wording,
                     const LiveEventRestAPI::EventCallback& callback) {
    auto reply = BackendReply<LiveEventData>::Read(exchange);
    // Has to come before `Succeeded()` is asked. The header promises an event on success, and no
    // later step here turns a missing event into a failure.
    reply.RequireData();
    if (reply.delivered) Log::Info(reply.LogLine(wording.successLog, wording.errorLog));
    // The callback gets its own shared copy, which may outlive `reply`. The pointer depends on the
    // data alone, not on the outcome, so a non-null event does not prove success.
    Answer(callback, reply.Succeeded(), reply.Message(wording.success, wording.error), reply.errorCode,
           reply.data ? std::make_shared<LiveEventData>(*reply.data) : nullptr);
}

}  // namespace

// The parameters are taken by value because the coroutine suspends: the callback has to live in
// its frame until the reply is there.
Task<> LiveEventRestAPI::JoinLiveEvent(std::string endpoint, JoinLiveEventRequest body, EventCallback callback) {
    ReadJoinLiveEvent(co_await CallAPIQuietly(WriteJson(body), endpoint, POST), callback);
}

Task<> LiveEventRestAPI::GetLiveEventWindows(std::string endpoint, ReplyCallback<int, Json> callback) {
    ReadLiveEventWindows(co_await CallAPIQuietly({}, endpoint, POST), callback);
}

Task<> LiveEventRestAPI::GetActiveLiveEvent(std::string endpoint, EventCallback callback) {
    ReadActiveLiveEvent(co_await CallAPIQuietly({}, endpoint, POST), callback);
}

Task<> LiveEventRestAPI::GetLiveEventById(std::string endpoint, std::string eventId, EventCallback callback) {
    ReadLiveEventById(co_await CallAPIQuietly(BodyOf("eventId", eventId), endpoint, POST), callback);
}

void LiveEventRestAPI::ReadJoinLiveEvent(const Exchange& exchange, const EventCallback& callback) {
    AnswerWithEvent(exchange,
                    {"JoinLiveEventSuccess() : {0}", "JoinLiveEventSuccess() - failed-: {0}",
                     "Join Live Event successfully done", "Join Live Event NOT done, errorCode={1}"},
                    callback);
}

void LiveEventRestAPI::ReadLiveEventWindows(const Exchange& exchange, const ReplyCallback<int, Json>& callback) {
    auto reply = BackendReply<Json>::Read(exchange);
    // The callback wants the envelope and not typed data, so an error code is what this reply must
    // have. It is required before `Succeeded()` picks the log line below.
    reply.RequireErrorCode();
    reply.LogDelivery(
        reply.Succeeded() ? "GetLiveEventWindowsSuccess() Live event is on" : "GetLiveEventWindowsSuccess()- {0}",
        "LiveEventRestAPI::GetLiveEventWindowsFail::{0}");
    // The envelope is passed whatever the outcome, so the flag has to be checked before its
    // content is used.
    Answer(callback, reply.Succeeded(),
           reply.Message("GetLiveEventWindows successful", "GetLiveEventWindows() NOT successful - errorCode ={1}"),
           reply.errorCode, reply.WholeEnvelope());
}

void LiveEventRestAPI::ReadActiveLiveEvent(const Exchange& exchange, const EventCallback& callback) {
    AnswerWithEvent(exchange,
                    {"GetActiveLiveEvent succeded", "Get Current Live Event NOT succeded - errorCode ={1}",
                     "Get Current Live Event successful", "Get Current Live Event NOT successful - errorCode ={1}"},
                    callback);
}

void LiveEventRestAPI::ReadLiveEventById(const Exchange& exchange, const EventCallback& callback) {
    AnswerWithEvent(exchange,
                    {"Get Live Event By Id succeded", "Get Live Event By Id NOT succeded - errorCode ={1}",
                     "Get Live Event By Id successful", "Get Live Event By Id NOT successful - errorCode ={1}"},
                    callback);
}

}  // namespace tandor
