/*
 * Appends events as JSON text to a single table that the logs share, and reads one log back in
 * order. The endpoint checks the fields it requires and the size, then stores the whole body.
 * LogEvent does not measure, so its callers ask FitsTheLog first.
 */
#include "sandbox/backend/event_log.h"

#include "sandbox/backend/api.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

constexpr int64_t KEPT_EVENTS = 20000;
constexpr std::size_t MAX_EVENT_BYTES = 4096;

Json ReceiveEntry(Call& call) {
    // Reading a field checks it.
    call.body.FilledText("eventName");
    call.body.Object("eventInfo");
    call.body.FilledText("eventSource");
    call.body.Integer("clientTime");
    Require(FitsTheLog(call.body.Whole()), ErrorCode::TooLarge, "The event is too large to be kept.");
    LogEvent(call.world, EventLog::Backend, call.body.Whole());
    return Json::Object();
}

}  // namespace

bool FitsTheLog(const Json& event) {
    return event.ToString().size() <= MAX_EVENT_BYTES;
}

void LogEvent(World& world, EventLog log, const Json& event) {
    world.db.Run("INSERT INTO loggedEvents (log, document) VALUES (?, ?)", {static_cast<int>(log), event.ToString()});
    // The limit spans both logs together, so many events in one push out old ones of the other.
    // With a newest number of 20005, the numbers up to 5 go.
    world.db.Run("DELETE FROM loggedEvents WHERE number <= (SELECT MAX(number) FROM loggedEvents) - ?", {KEPT_EVENTS});
}

std::vector<std::string> LoggedEvents(World& world, EventLog log) {
    std::vector<std::string> events;
    for (const Row& row :
         world.db.All("SELECT * FROM loggedEvents WHERE log = ? ORDER BY number", {static_cast<int>(log)})) {
        events.push_back(row.Text("document"));
    }
    return events;
}

void AddEventLogOperations(Api& api) {
    api.Post("sendGameAnalyticsEndPoint", Access::PlayerAndWallet, ReceiveEntry);
}

}  // namespace tandor::sandbox
