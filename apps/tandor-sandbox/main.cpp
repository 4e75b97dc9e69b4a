#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <sys/resource.h>

#include "apps/command_line/command_line.h"
#include "platform/base/files.h"
#include "sandbox/ghosts/ghost_launcher.h"
#include "sandbox/sandbox.h"

namespace tandor::sandbox {
namespace {

std::string DefaultStateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state) return std::string{state} + "/tandor/sandbox";
    const char* home = std::getenv("HOME");
    return std::string{home ? home : "."} + "/.local/state/tandor/sandbox";
}

/// Names the route rather than the path, and never shows a request, as either may hold a key.
void PrintExchange(const Exchange& exchange, bool verbose) {
    const Response& response = exchange.response;
    const bool refused = response.status >= 400 || response.errorCode != 0;
    if (!verbose && response.status != 400 && response.status < 500) return;
    std::fprintf(stderr, "%s %d %s\n", exchange.route.empty() ? "(no route)" : exchange.route.c_str(), response.status,
                 refused ? response.body.c_str() : "");
}

/// Must come before any thread starts, so that they all leave these signals to `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Every connection takes a file, silent ones too: with a desktop's usual soft limit of 1,024, a flood of them would
/// leave none for the game's own requests until the flood's time ran out.
void RaiseOpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

int Run(int argc, char** argv) {
    Options options{.stateFolder = DefaultStateFolder()};
    std::optional<int> liveEventInSeconds;
    bool verbose = false;

    CommandLine line{"Stands in, on this computer, for the services that Tandor talks to."};
    line.Option("--port", options.port, "0 takes a free one").Range(0, 65535).ShowDefault();
    line.Option("--relay-port", options.relayPort, "The relay's name server; its regions take the ports after it")
        .Range(0, 65533)
        .ShowDefault();
    line.Option("--state", options.stateFolder, "The folder for accounts, keys and results").ShowDefault();
    line.Option("--live-event", liveEventInSeconds, "Schedule a live event that opens in this many seconds");
    line.Flag("--verbose", verbose, "Print a line for every request");
    if (const std::optional<int> status = line.Parse(argc, argv)) return *status;
    options.observe = [verbose](const Exchange& exchange) { PrintExchange(exchange, verbose); };

    const sigset_t stopSignals = BlockStopSignals();
    RaiseOpenFileLimit();
    GhostLauncher ghosts({.program = ExecutableFolder() + "/tandor-ghost",
                          .storageFolder = options.stateFolder + "/ghosts",
                          .environmentFile = Sandbox::EnvironmentFileIn(options.stateFolder)});
    options.launchGhost = [&ghosts](const GhostOrder& order) { return ghosts.Launch(order).has_value(); };
    Sandbox sandbox{options};
    if (liveEventInSeconds) sandbox.ScheduleLiveEvent(*liveEventInSeconds);
    std::printf("Listening on %s\nEnvironment: %s\n", sandbox.Url().c_str(), sandbox.EnvironmentFile().c_str());
    std::fflush(stdout);

    int received = 0;
    return sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace tandor::sandbox

int main(int argc, char** argv) {
    try {
        return tandor::sandbox::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The sandbox cannot start: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
