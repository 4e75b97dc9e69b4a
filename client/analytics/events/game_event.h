#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/json/value.h"

namespace tandor {

/// One event as the analytics service reads it: its category and id, and keys of its own beside those that name the
/// device and the account of that moment. The kinds of event derive from it; a queued event is kept as this record.
class GameEvent {
public:
    /// Takes back an event that was turned into JSON.
    static GameEvent FromJson(Json keys) { return GameEvent(std::move(keys), Restored{}); }

    /// Done each time that the event is queued.
    void Stamp(std::int64_t unixSeconds, int sessionNumber);

    std::string Category() const { return _keys["category"].As<std::string>(); }
    std::string EventId() const { return _keys["event_id"].As<std::string>(); }

    const Json& ToJson() const { return _keys; }
    std::string ToString() const { return _keys.ToString(); }

protected:
    GameEvent(std::string category, std::string eventId, std::vector<JsonMember> ownKeys);

private:
    struct Restored {};
    GameEvent(Json keys, Restored) : _keys(std::move(keys)) {}

    Json _keys;
};

/// An event of the game's own design, as every event of the client is.
class DesignGameEvent : public GameEvent {
public:
    static constexpr const char* CATEGORY = "design";

    explicit DesignGameEvent(std::string eventId, std::vector<JsonMember> ownKeys = {})
        : GameEvent(CATEGORY, std::move(eventId), std::move(ownKeys)) {}
};

}  // namespace tandor
