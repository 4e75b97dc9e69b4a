#pragma once

#include <string>

#include "platform/base/log.h"
#include "platform/base/time.h"

namespace tandor {

/// Writes to the log under a class's name, with the time. Warnings count as errors.
class EngineLogger {
public:
    explicit EngineLogger(std::string typeName) : _typeName(std::move(typeName)) {}

    template <class... Args>
    void Log(std::string_view pattern, const Args&... arguments) const {
        Write(LogLevel::Info, Format(pattern, arguments...));
    }

    template <class... Args>
    void LogError(std::string_view pattern, const Args&... arguments) const {
        Write(LogLevel::Error, Format(pattern, arguments...));
    }

    template <class... Args>
    void LogWarning(std::string_view pattern, const Args&... arguments) const {
        LogError(pattern, arguments...);
    }

private:
    void Write(LogLevel level, const std::string& message) const {
        tandor::Log::Write(level, "[{0}] ({1}) {2}", _typeName, Time::Utc(), message);
    }

    std::string _typeName;
};

/// Keeps one logger for each class.
class Logs {
public:
    template <class T>
    static const EngineLogger& GetLogger() {
        static const EngineLogger logger(ClassName(typeid(T)));
        return logger;
    }
};

}  // namespace tandor
