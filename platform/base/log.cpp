#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace tandor {
namespace {

std::atomic<bool> logEnabled = true;
std::atomic<LogLevel> lowestLevel = LogLevel::Info;
std::atomic<LogLevel> consoleLevel = LogLevel::Info;

// The client logs from one thread, but the sandbox from many.
struct Audience {
    std::recursive_mutex mutex;
    std::vector<const LogListener::Handler*> handlers;
};

Audience& TheAudience() {
    static Audience audience;
    return audience;
}

}  // namespace

void Log::Exception(std::exception_ptr error) {
    Emit(LogLevel::Exception, ExceptionText(error));
}

void Log::SetEnabled(bool enabled) {
    logEnabled = enabled;
}

bool Log::IsEnabled() {
    return logEnabled;
}

void Log::SetLowestLevel(LogLevel level) {
    lowestLevel = level;
}

void Log::SetConsoleLevel(LogLevel level) {
    consoleLevel = level;
}

bool Log::Accepts(LogLevel level) {
    return level >= lowestLevel && logEnabled;
}

void Log::Emit(LogLevel level, const std::string& line) {
    Audience& audience = TheAudience();
    const std::scoped_lock lock(audience.mutex);
    if (logEnabled && level >= consoleLevel) std::fputs(Format("[{0}] {1}\n", level, line).c_str(), stderr);
    for (std::size_t i = 0; i < audience.handlers.size(); ++i) (*audience.handlers[i])(level, line);
}

LogListener::LogListener(Handler handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock(TheAudience().mutex);
    TheAudience().handlers.push_back(&_handler);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheAudience().mutex);
    std::erase(TheAudience().handlers, &_handler);
}

std::string ExceptionText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
        return {};
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An exception of unknown type";
    }
}

}  // namespace tandor
