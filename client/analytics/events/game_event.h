#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/json/value.h"

namespace tandor {

/// One design event: its id and keys of its own, beside those that name the device and the account of that moment.
class GameEvent {
public:
    explicit GameEvent(std::string eventId, std::vector<JsonMember> ownKeys = {});

    /// Takes back an event that was turned into JSON.
    static GameEvent FromJson(Json keys) { return GameEvent(std::move(keys), Restored{}); }

    /// Done each time that the event is queued.
    void Stamp(std::int64_t unixSeconds, int sessionNumber);

    const Json& ToJson() const { return _keys; }
    std::string ToString() const { return _keys.ToString(); }

private:
    struct Restored {};
    GameEvent(Json keys, Restored) : _keys(std::move(keys)) {}

    Json _keys;
};

}  // namespace tandor
