#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace tandor {

enum class LogLevel { Debug, Info, Warning, Error, Exception };
BOOST_DESCRIBE_ENUM(LogLevel, Debug, Info, Warning, Error, Exception)

/// The process's log. Lines take the patterns of `Format`, and go to the console and to every listener.
class Log {
public:
    template <class... Args>
    static void Debug(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Debug, pattern, arguments...);
    }

    template <class... Args>
    static void Info(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Info, pattern, arguments...);
    }

    template <class... Args>
    static void Warning(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Warning, pattern, arguments...);
    }

    template <class... Args>
    static void Error(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Error, pattern, arguments...);
    }

    /// A line that nobody will read is not even formatted.
    template <class... Args>
    static void Write(LogLevel level, std::string_view pattern, const Args&... arguments) {
        if (Accepts(level)) Emit(level, Format(pattern, arguments...));
    }

    /// Reports an exception that nothing handled. Listeners hear of it even while the log is switched off.
    static void Exception(std::exception_ptr error = std::current_exception());

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Lines below this level are dropped; `Info` unless set.
    static void SetLowestLevel(LogLevel level);

    /// Lines below this level reach the listeners only; `Info` unless set.
    static void SetConsoleLevel(LogLevel level);

private:
    static bool Accepts(LogLevel level);
    static void Emit(LogLevel level, const std::string& line);
};

/// Hears every log line for as long as it exists, on the thread that wrote the line.
class LogListener {
public:
    using Handler = std::function<void(LogLevel level, const std::string& line)>;

    explicit LogListener(Handler handler);
    LogListener(const LogListener&) = delete;
    ~LogListener();

private:
    Handler _handler;
};

/// The message that an exception carries.
std::string ExceptionText(std::exception_ptr error = std::current_exception());

/// Runs `action`, and logs an exception that leaves it instead of passing it on.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Log::Exception();
    }
}

}  // namespace tandor
