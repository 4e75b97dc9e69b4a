#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/time.h"

namespace tandor {

/// Where a part of the program writes its lines.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(std::string_view message) const = 0;
    virtual void LogError(std::string_view message) const = 0;
    virtual void LogWarning(std::string_view message) const = 0;
};

/// Writes to the log under a class's name, with the time. Warnings count as errors. A message with arguments is a
/// pattern of `Format`; one without is written as it is.
class EngineLogger : public ILogger {
public:
    explicit EngineLogger(std::string typeName) : _typeName(std::move(typeName)) {}

    void Log(std::string_view message) const override { Write(LogLevel::Info, message); }
    void LogError(std::string_view message) const override { Write(LogLevel::Error, message); }
    void LogWarning(std::string_view message) const override { LogError(message); }

    template <class First, class... Rest>
    void Log(std::string_view pattern, const First& first, const Rest&... rest) const {
        Log(Format(pattern, first, rest...));
    }

    template <class First, class... Rest>
    void LogError(std::string_view pattern, const First& first, const Rest&... rest) const {
        LogError(Format(pattern, first, rest...));
    }

    template <class First, class... Rest>
    void LogWarning(std::string_view pattern, const First& first, const Rest&... rest) const {
        LogWarning(Format(pattern, first, rest...));
    }

    /// Reports an exception that nothing handled, as `Log::Exception` does, in this logger's form.
    void LogException(std::exception_ptr error = std::current_exception()) const {
        tandor::Log::Exception(std::make_exception_ptr(std::runtime_error(Line(ExceptionText(error)))));
    }

private:
    void Write(LogLevel level, std::string_view message) const {
        tandor::Log::Write(level, "[{0}] ({1}) {2}", _typeName, Time::Utc(), message);
    }

    std::string Line(std::string_view message) const {
        return Format("[{0}] ({1}) {2}", _typeName, Time::Utc(), message);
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
