/*
 * Runs the tests, giving each a fresh folder and turning exceptions that reach the log into
 * failures.
 */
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

void FailOnException(LogLevel level, const std::string& line) {
    if (level == LogLevel::Exception && !IsAllowedException(line)) {
        ADD_FAILURE() << "Unhandled exception: " << line;
    }
}

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::string folder = std::filesystem::temp_directory_path() / "tandor-test-XXXXXX";
        // `mkdtemp` replaces the X's in place, so `folder` then holds the real name.
        if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot create " + folder);
        setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
        SetScratchFolder(std::move(folder));
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Comes first, while the test's allowed exceptions and its folder are still there.
        EndRun();
        ForgetAllowedExceptions();
        std::error_code ignored;
        // A folder that cannot be removed does not fail the test.
        std::filesystem::remove_all(ScratchFolder(), ignored);
    }
};

}  // namespace

}  // namespace tandor::test

int main(int argc, char** argv) {
    using namespace tandor;

    // Each test has its own cache directory, but all should share the shaders that Mesa has compiled.
    const std::string shaders = ExecutableFolder() + "/../shader-cache";
    // The final 0 keeps a directory that the environment already names.
    setenv("MESA_SHADER_CACHE_DIR", shaders.c_str(), 0);

    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new test::CleanSlate);
    Log::SetConsoleLevel(std::getenv("TANDOR_VERBOSE") ? LogLevel::Info : LogLevel::Warning);

    // Has to live until the tests have run, as it is what watches the log.
    const LogListener exceptionWatch(test::FailOnException);
    return RUN_ALL_TESTS();
}
