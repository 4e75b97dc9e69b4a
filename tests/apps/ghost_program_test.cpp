/*
 * Runs the ghost as a separate process against a sandbox inside the test, and judges it by its
 * exit status, its log and the requests that the sandbox counted. Two tests start it through
 * `RunGhost`, and the third through the sandbox's own launcher. Together they follow the start-up
 * from flags through sign-in to the search for a region, with a failure at each stage, and check
 * that the key stays out of the log.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "platform/base/files.h"
#include "sandbox/ghosts/ghost_launcher.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/patience.h"
#include "tests/support/sandbox/test_sandbox.h"
#include "tests/support/spawned_program.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The real program, started and reaped here, with its output in a file. It runs in real time.
struct Ghost {
    // Stays at -1 unless the process exits by itself, so one ended by a signal cannot pass for an
    // ordinary failure.
    int status = -1;
    std::string output;
};

Ghost RunGhost(std::vector<std::string> arguments) {
    const std::string folder = ScratchFolder() + "/ghost";
    const std::string log = folder + "/output";
    const std::optional<pid_t> spawned = SpawnProgram(TANDOR_GHOST, std::move(arguments), folder, log);
    if (!spawned) throw std::runtime_error("The ghost cannot start.");
    const pid_t pid = *spawned;

    Ghost ghost;
    int status = 0;
    try {
        // With `WNOHANG`, `waitpid` returns 0 while the child runs. Its process id means that it
        // was reaped and -1 means an error, and either one ends the wait.
        WaitOnTheClock([&] { return waitpid(pid, &status, WNOHANG) != 0; }, 120, "the ghost to quit");
    } catch (const TimedOut& timedOut) {
        kill(pid, SIGKILL);
        // The killed child still has to be reaped, or it would stay behind as a zombie. This call
        // may block, since the signal cannot be ignored.
        waitpid(pid, &status, 0);
        ADD_FAILURE() << timedOut.what();
    }
    if (WIFEXITED(status)) ghost.status = WEXITSTATUS(status);
    // The log is read after the process has ended, so it holds everything that was written.
    ghost.output = ReadFile(log).value_or("");
    return ghost;
}

class GhostProgram : public testing::Test {
protected:
    // Members are built in order and destroyed in reverse, so the capture is in place for the
    // sandbox's whole life.
    LogCapture log;
    TestSandbox sandbox{Clock::System()};
};

TEST_F(GhostProgram, QuitsWithAFailureAndNoRequestWhenAFlagIsMissing) {
    // Each case leaves out one of the three required flags and expects the message that names it.
    const struct {
        std::vector<std::string> arguments;
        std::string missing;
    } cases[] = {
        {{"-tandorId", "ghost-0", "-arenaId", "arena_02"}, "There's no ghostAPIKey argument"},
        {{"-arenaId", "arena_02", "-ghostAPIKey", "s3cret"}, "There's no tandorId argument"},
        {{"-tandorId", "ghost-0", "-ghostAPIKey", "s3cret"}, "There's no arenaId argument"},
    };
    for (const auto& [arguments, missing] : cases) {
        std::vector<std::string> words = arguments;
        // The environment file is always passed, so the flag under test is the only thing missing.
        words.insert(words.end(), {"--environment", sandbox.EnvironmentFile()});
        const Ghost ghost = RunGhost(words);
        EXPECT_EQ(ghost.status, EXIT_FAILURE) << missing;
        EXPECT_THAT(ghost.output, HasSubstr(missing));
        EXPECT_THAT(ghost.output, HasSubstr("not all required elements were passed in the arguments."));
        EXPECT_THAT(ghost.output, Not(HasSubstr("s3cret")));
    }
    // Checked after all the cases: none of them may get as far as signing in.
    EXPECT_EQ(sandbox.CountRequests("signInEndPoint"), 0);
}

// The sandbox starts it as it starts every ghost, and hands on its own environment.
TEST_F(GhostProgram, QuitsWithAFailureWhenTheSandboxRefusesItsKeyAndLogsNoKey) {
    const std::string storage = ScratchFolder() + "/ghosts";
    {
        // The launcher lives only in this block, so it is gone before the ghost's log is read
        // below.
        sandbox::GhostLauncher launcher(
            {.program = TANDOR_GHOST, .storageFolder = storage, .environmentFile = sandbox.EnvironmentFile()});
        const auto pid = launcher.Launch({.tandorId = "ghost-0", .arenaId = "arena_02", .apiKey = "wr0ng-k3y"});
        ASSERT_TRUE(pid);
        WaitOnTheClock([&] { return launcher.Running() == 0; }, 120, "the ghost to quit");
        EXPECT_EQ(log.Count(Format("Process {0} ended with status 1", *pid)), 1);
    }

    const std::string output = ReadFile(storage + "/ghost-0/ghost.log").value_or("");
    EXPECT_THAT(output, HasSubstr("Found flag \"ghostAPIKey\" with value *HIDDEN*."));
    EXPECT_THAT(output, HasSubstr("Found flag \"tandorId\" with value \"ghost-0\"."));
    EXPECT_THAT(output, HasSubstr("BE: signing message error: "));
    EXPECT_THAT(output, Not(HasSubstr("wr0ng-k3y")));
    // One refused sign-in is the end of it: the ghost neither tries again nor goes on to the
    // player login.
    EXPECT_EQ(sandbox.CountRequests("signInEndPoint"), 1);
    EXPECT_EQ(sandbox.CountRequests("playerLoginEndPoint"), 0);
}

// Signed in, it finds no relay to race on, and says so rather than wait for ever.
TEST_F(GhostProgram, QuitsWithAFailureWhenNoRegionCanBeReached) {
    nlohmann::json environment = nlohmann::json::parse(ReadFile(sandbox.EnvironmentFile()).value());
    // Only the relay's name server is replaced, by a local port where no relay is expected to
    // answer. The other settings still lead to the sandbox, so signing in works and the failure
    // comes from the search for a region.
    environment["RelayNameServer"] = "127.0.0.1:1";
    const std::string file = ScratchFolder() + "/environment.json";
    WriteFileAtomically(file, environment.dump());

    const Ghost ghost = RunGhost({"-tandorId", "ghost-0", "-arenaId", "arena_02", "-ghostAPIKey",
                                  sandbox.Setting("GhostApiKey"), "--environment", file});
    EXPECT_EQ(ghost.status, EXIT_FAILURE);
    EXPECT_THAT(ghost.output, HasSubstr("Ghost AI successfully logged in"));
    EXPECT_THAT(ghost.output, HasSubstr("No region"));
    EXPECT_THAT(ghost.output, Not(HasSubstr(sandbox.Setting("GhostApiKey"))));
    // Without a region, the ghost has to stop before it asks for a ticket.
    EXPECT_EQ(sandbox.CountRequests("createTicket"), 0);
}

}  // namespace
}  // namespace tandor::test
