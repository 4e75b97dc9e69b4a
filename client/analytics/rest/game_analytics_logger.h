/*
 * Fills in a caller's pattern and passes the finished text to the platform log as information or
 * as an error.
 */
#pragma once

#include "platform/base/log.h"
#include "platform/base/time.h"

namespace tandor {

/// Writes the analytics client's log lines, each with its time.
class GameAnalyticsLogger {
public:
    template <class... Args>
    static void Log(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Info, Format(pattern, arguments...));
    }

    template <class... Args>
    static void LogError(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Error, Format(pattern, arguments...));
    }

private:
    static void Write(LogLevel level, const std::string& message) {
        // The message goes in as an argument, not as part of the pattern, so braces in logged JSON
        // are not taken for placeholders.
        tandor::Log::Write(level, "[GameAnalytics][{0}] {1}", Time::Utc(), message);
    }
};

}  // namespace tandor
