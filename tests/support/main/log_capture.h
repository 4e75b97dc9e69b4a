#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace tandor::test {

/// Collects what is logged while it exists.
class LogCapture {
public:
    LogCapture();

    const std::vector<std::string>& Lines() const { return _lines; }
    void Forget() { _lines.clear(); }

    /// How many lines contain the text.
    int Count(std::string_view text) const;

private:
    std::vector<std::string> _lines;
    LogListener _listener;
};

/// An exception that reaches the log fails the test, unless its message contains the text given here.
void AllowLoggedException(std::string text);
bool IsAllowedException(const std::string& line);
void ForgetAllowedExceptions();

}  // namespace tandor::test
