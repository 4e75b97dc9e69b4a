#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/base/run_local.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/scratch_folder.h"

namespace tandor::test {
namespace {

std::vector<std::string> allowedExceptions;
std::string scratchFolder;

void FailOnException(LogLevel level, const std::string& line) {
    const auto allows = [&](const std::string& text) { return Contains(line, text); };
    if (level == LogLevel::Exception && std::ranges::none_of(allowedExceptions, allows)) {
        ADD_FAILURE() << "Unhandled exception: " << line;
    }
}

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        scratchFolder = std::filesystem::temp_directory_path() / "tandor-test-XXXXXX";
        if (!mkdtemp(scratchFolder.data())) throw std::runtime_error("Cannot create " + scratchFolder);
        setenv("XDG_DATA_HOME", (scratchFolder + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (scratchFolder + "/cache").c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        EndRun();
        allowedExceptions.clear();
        std::error_code ignored;
        std::filesystem::remove_all(scratchFolder, ignored);
    }
};

}  // namespace

LogCapture::LogCapture() : _listener([this](LogLevel, const std::string& line) { _lines.push_back(line); }) {}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_lines, [&](const auto& line) { return Contains(line, text); }));
}

const std::string& ScratchFolder() {
    return scratchFolder;
}

void AllowLoggedException(std::string text) {
    allowedExceptions.push_back(std::move(text));
}

}  // namespace tandor::test

int main(int argc, char** argv) {
    using namespace tandor;

    // Each test has its own cache directory, but all should share the shaders that Mesa has compiled.
    const std::string shaders = ExecutableFolder() + "/../shader-cache";
    setenv("MESA_SHADER_CACHE_DIR", shaders.c_str(), 0);

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new test::CleanSlate);
    Log::SetConsoleLevel(std::getenv("TANDOR_VERBOSE") ? LogLevel::Info : LogLevel::Warning);

    const LogListener exceptionWatch(test::FailOnException);
    return RUN_ALL_TESTS();
}
