#pragma once

#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/json/value.h"

namespace tandor {

/// One entry of the remote configuration. It applies while MinVersion <= version < MaxVersion and From <= now < To.
struct ConfigEntry {
    std::string Key;
    Json Data;
    bool Enabled = true;
    /// Empty means no bound.
    std::string MinVersion;
    std::string MaxVersion;
    /// None, or the first moment of the year 1, means no bound.
    std::optional<DateTime> From;
    std::optional<DateTime> To;
};
BOOST_DESCRIBE_STRUCT(ConfigEntry, (), (Key, Data, Enabled, MinVersion, MaxVersion, From, To))

}  // namespace tandor
