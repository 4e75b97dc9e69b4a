/*
 * Hands unsent analytics events from one run to the next as the text of one JSON array under a
 * single preferences key. Loading takes the entry out, and storing loads it first and writes old
 * and new events back together, so repeated stores add up. Failures of either end in the log.
 */
#include "client/analytics/rest/game_analytics_events_storage.h"

#include <algorithm>

#include "client/analytics/rest/game_analytics_logger.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {

std::vector<Json> GameAnalyticsEventsStorage::Load() {
    if (!Preferences::HasKey(EVENTS_STORAGE_KEY)) return {};

    const std::string text = Preferences::GetString(EVENTS_STORAGE_KEY);
    GameAnalyticsLogger::Log("Loaded events from previous session : {0}.", text);
    try {
        const Json events = Json::Parse(text);
        // One item that is not an object refuses the whole entry; an empty array passes.
        if (!events.IsArray() || !std::ranges::all_of(events.Items(), &Json::IsObject))
            throw JsonError("expected an array of objects");
        // Comes after the parsing, so that a text which fails above stays where it is.
        Preferences::DeleteKey(EVENTS_STORAGE_KEY);
        return events.Items();
    } catch (const JsonError& error) {
        GameAnalyticsLogger::LogError("Exception has been caught on deserialization analytics events: {0}.",
                                      error.what());
        return {};
    }
}

void GameAnalyticsEventsStorage::Store(const std::vector<Json>& events) {
    try {
        std::vector<Json> all = Load();
        all.insert(all.end(), events.begin(), events.end());
        // Stored events lie in front, so the oldest go first: 3990 stored and 25 new make 4015,
        // and the first 15 are erased.
        if (all.size() > MAX_STORED_EVENTS) {
            const std::size_t dropped = all.size() - MAX_STORED_EVENTS;
            all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(dropped));
            GameAnalyticsLogger::LogError("Dropped the {0} oldest of the events not sent, as at most {1} are kept.",
                                          dropped, MAX_STORED_EVENTS);
        }

        const std::string text = Json::Array(std::move(all)).ToString();
        GameAnalyticsLogger::Log("Trying to save not sent events: {0}.", text);
        Preferences::SetString(EVENTS_STORAGE_KEY, text);
        // Thrown into the handler below, so a failed write is logged and does not reach the
        // caller.
        if (!Preferences::Save()) throw std::runtime_error("the preferences could not be written");
    } catch (const std::exception& error) {
        GameAnalyticsLogger::LogError("Exception has been caught on attempt to store analytics events: {0}.",
                                      error.what());
    }
}

}  // namespace tandor
