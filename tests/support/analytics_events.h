#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json/value.h"
#include "tests/support/sandbox/test_sandbox.h"

namespace tandor::test {

/// The analytics events that the sandbox has received whose ids begin with the prefix, in the order they came.
inline std::vector<Json> AnalyticsEvents(TestSandbox& sandbox, std::string_view idPrefix) {
    std::vector<Json> events;
    for (const std::string& text : sandbox.AnalyticsEvents()) {
        Json event = Json::Parse(text);
        if (event["event_id"].As<std::string>().starts_with(idPrefix)) events.push_back(std::move(event));
    }
    return events;
}

/// What follows the prefix in the ids of those events.
inline std::vector<std::string> AnalyticsIds(TestSandbox& sandbox, std::string_view idPrefix) {
    std::vector<std::string> ids;
    for (const Json& event : AnalyticsEvents(sandbox, idPrefix))
        ids.push_back(event["event_id"].As<std::string>().substr(idPrefix.size()));
    return ids;
}

}  // namespace tandor::test
