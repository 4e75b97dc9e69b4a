/*
 * Collects log lines for a test, and keeps the process-wide state that the test runner sets for
 * each test: the scratch folder and the texts of exceptions that may be logged.
 */
#include "tests/support/main/log_capture.h"

#include <algorithm>

#include "platform/base/text.h"
#include "tests/support/main/scratch_folder.h"

namespace tandor::test {
namespace {

std::vector<std::string> allowedExceptions;
std::string scratchFolder;

}  // namespace

LogCapture::LogCapture() : _listener([this](LogLevel, const std::string& line) { _lines.push_back(line); }) {}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_lines, [&](const auto& line) { return Contains(line, text); }));
}

const std::string& ScratchFolder() {
    return scratchFolder;
}

void SetScratchFolder(std::string folder) {
    scratchFolder = std::move(folder);
}

void AllowLoggedException(std::string text) {
    allowedExceptions.push_back(std::move(text));
}

// One matching text is enough, and with none registered no line is allowed.
bool IsAllowedException(const std::string& line) {
    return std::ranges::any_of(allowedExceptions, [&](const std::string& text) { return Contains(line, text); });
}

void ForgetAllowedExceptions() {
    allowedExceptions.clear();
}

}  // namespace tandor::test
