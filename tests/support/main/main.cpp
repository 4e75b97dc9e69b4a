#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/base/run_local.h"
#include "tests/support/main/log_capture.h"

namespace tandor::test {
namespace {

std::vector<std::string> allowedExceptions;

void FailOnException(LogLevel level, const std::string& line) {
    const auto allows = [&](const std::string& text) { return Contains(line, text); };
    if (level == LogLevel::Exception && std::ranges::none_of(allowedExceptions, allows)) {
        ADD_FAILURE() << "Unhandled exception: " << line;
    }
}

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EndRun();
        allowedExceptions.clear();
    }
};

}  // namespace

LogCapture::LogCapture() : _listener([this](LogLevel, const std::string& line) { _lines.push_back(line); }) {}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_lines, [&](const auto& line) { return Contains(line, text); }));
}

void AllowLoggedException(std::string text) {
    allowedExceptions.push_back(std::move(text));
}

}  // namespace tandor::test

int main(int argc, char** argv) {
    using namespace tandor;

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new test::CleanSlate);
    Log::SetConsoleLevel(std::getenv("TANDOR_VERBOSE") ? LogLevel::Info : LogLevel::Warning);

    const LogListener exceptionWatch(test::FailOnException);
    return RUN_ALL_TESTS();
}
