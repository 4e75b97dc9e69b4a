/*
 * Starts real child processes through GhostLauncher, with small shell scripts as the ghost
 * program, and checks what they receive and what remains of them. The first script writes down its
 * arguments, folders and open files for the test to read once it has ended. The second only
 * sleeps, while a manual clock makes it overdue without real waiting. Processes still end in real
 * time, so AwaitTheEnd has to come before the results are read.
 */
#include "sandbox/ghosts/ghost_launcher.h"

#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/base/files.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/patience.h"

namespace tandor::test {
namespace {

using sandbox::GhostLauncher;
using sandbox::GhostOrder;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Writes a stand-in for the ghost program. It is run directly, like the real one.
std::string FakeGhost(const std::string& name, const std::string& body) {
    const std::string path = ScratchFolder() + "/" + name;
    WriteFileAtomically(path, "#!/bin/sh\n" + body + "\n");
    // The file is executed directly, so it needs the execute bit, and its first line names the
    // interpreter.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

/// Processes end in their own time, so this waits in real time.
void AwaitTheEnd(const GhostLauncher& launcher) {
    WaitOnTheClock([&] { return launcher.Running() == 0; }, 20, "every ghost to end");
}

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    // A missing file reads as no lines, so a ghost that wrote nothing fails a comparison in the
    // test.
    std::istringstream text{ReadFile(path).value_or("")};
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

TEST(GhostLauncher, StartsTheProgramWithoutAShellInStorageOfItsOwnAndReapsIt) {
    LogCapture log;
    const std::string storage = ScratchFolder() + "/ghosts";
    GhostLauncher launcher({.program = FakeGhost("ghost", R"(printf '%s\n' "$@" > "$XDG_STATE_HOME/arguments"
printf '%s\n' "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" > "$XDG_STATE_HOME/folders"
ls /proc/self/fd > "$XDG_STATE_HOME/files")"),
                            .storageFolder = storage,
                            .environmentFile = "/tmp/environment.json"});
    // The key holds a quote, a command substitution and backticks. A shell that parsed it would
    // change it or create a file, whereas the ghost must receive it unchanged as one argument.
    const GhostOrder order{.tandorId = "ghost-3", .arenaId = "arena_02", .apiKey = "k3y'$(touch pwned); `id`"};
    // A file of this process's own, which the ghost must not inherit.
    const int held = open("/dev/null", O_RDONLY);
    // The file was opened without O_CLOEXEC, so starting a program would pass it on by default,
    // and the launcher has to prevent that.
    const std::optional<pid_t> pid = launcher.Launch(order);
    close(held);
    ASSERT_TRUE(pid);
    AwaitTheEnd(launcher);

    // Reaped already, so no zombie is left behind.
    EXPECT_EQ(waitpid(*pid, nullptr, WNOHANG), -1);
    const std::string folder = storage + "/ghost-3/";
    EXPECT_THAT(Lines(folder + "state/arguments"),
                ElementsAre("-tandorId", "ghost-3", "-arenaId", "arena_02", "-ghostAPIKey", order.apiKey,
                            "--environment", "/tmp/environment.json"));
    EXPECT_THAT(Lines(folder + "state/folders"), ElementsAre(folder + "config", folder + "data", folder + "cache"));
    EXPECT_FALSE(std::filesystem::exists(folder + "state/pwned"));
    // The three standard ones, and the one that lists them.
    EXPECT_EQ(Lines(folder + "state/files").size(), 4u);
    // The key is handed to the ghost but must not turn up in any log line.
    for (const std::string& line : log.Lines()) EXPECT_THAT(line, Not(HasSubstr("k3y")));
}

TEST(GhostLauncher, StartsNoMoreThanItsBoundAndStopsTheOverdueAndTheRestWhenItGoes) {
    LogCapture log;
    ManualClock clock;
    std::optional<pid_t> sleeper;
    {
        // With exec the sleep takes the place of the shell, so the returned pid is the sleep
        // itself. It lasts 60 seconds and AwaitTheEnd waits 20, so an end within that time shows
        // that the launcher stopped it.
        GhostLauncher launcher({.program = FakeGhost("sleeper", "exec sleep 60"),
                                .storageFolder = ScratchFolder(),
                                .environmentFile = "",
                                .maxRunning = 1,
                                .clock = &clock});
        const std::optional<pid_t> overdue = launcher.Launch({.tandorId = "ghost-1"});
        ASSERT_TRUE(overdue);
        clock.Advance(GhostLauncher::MAX_LIFE_SECONDS - 1);
        EXPECT_FALSE(launcher.Launch({.tandorId = "ghost-2"}));
        // The ghost now reaches its full allowed life and is stopped, but it holds the only place
        // until its process has ended. That is why the next launch is still refused and the one
        // after the wait succeeds.
        clock.Advance(1);
        EXPECT_FALSE(launcher.Launch({.tandorId = "ghost-2"}));
        AwaitTheEnd(launcher);
        EXPECT_EQ(waitpid(*overdue, nullptr, WNOHANG), -1);

        sleeper = launcher.Launch({.tandorId = "ghost-2"});
        ASSERT_TRUE(sleeper);
        EXPECT_EQ(launcher.Running(), 1);
    }
    // The launcher is gone at this point. Its destructor has to stop and reap the sleeper before
    // it returns, as nothing waits here.
    EXPECT_EQ(waitpid(*sleeper, nullptr, WNOHANG), -1);

    GhostLauncher missing({.program = ScratchFolder() + "/nothing", .storageFolder = ScratchFolder()});
    EXPECT_FALSE(missing.Launch({.tandorId = "ghost-4"}));
    // A program that does not exist gives no pid and one log line. The capture spans the whole
    // test, so the refused launches above must not have logged the same words.
    EXPECT_EQ(log.Count("cannot start"), 1);
}

}  // namespace
}  // namespace tandor::test
