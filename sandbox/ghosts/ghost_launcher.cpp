/*
 * Runs ghosts as child processes and keeps their number within a limit. Launch clears away ended
 * children, signals overdue ones, checks the limit and then spawns, with one reaper thread for
 * each child. The reaper waits for its process without the lock and takes it only to mark the
 * child as ended; a later Launch or the destructor joins the thread. The mutex guards the list and
 * the marks in it.
 */
#include "sandbox/ghosts/ghost_launcher.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/base/log.h"

extern char** environ;

namespace tandor::sandbox {
namespace {

namespace fs = std::filesystem;

constexpr const char* XDG_FOLDERS[][2] = {
    {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_STATE_HOME", "state"}, {"XDG_CACHE_HOME", "cache"}};

/// This process's environment, with the XDG folders moved into the ghost's own.
std::vector<std::string> GhostEnvironment(const std::string& folder) {
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text{*entry};
        // The "=" makes the whole name match, so a variable whose name merely begins with one of
        // these is kept.
        const bool isXdg = std::ranges::any_of(
            XDG_FOLDERS, [&](const auto& xdg) { return text.starts_with(std::string{xdg[0]} + "="); });
        if (!isXdg) environment.emplace_back(text);
    }
    // The inherited values were left out above, so each name appears once. Creating a folder can
    // throw, which Launch catches.
    for (const auto& [name, subfolder] : XDG_FOLDERS) {
        fs::create_directories(folder + "/" + subfolder);
        environment.push_back(std::string{name} + "=" + folder + "/" + subfolder);
    }
    return environment;
}

// The pointers lead into the given strings, which must outlive them and stay unchanged. The
// closing null is how posix_spawn finds the end of the arguments and of the environment.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// The sandbox blocks its stop signals in every thread, and a child would inherit that.
void UnblockSignals(posix_spawnattr_t& attributes) {
    sigset_t none;
    sigemptyset(&none);
    sigset_t stops;
    sigemptyset(&stops);
    // An ignored signal stays ignored in a new program, so clearing the mask alone would not be
    // enough; these are set back to their default action too.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&stops, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &stops);
    // Without these flags posix_spawn would disregard both sets.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

}  // namespace

GhostLauncher::GhostLauncher(Setup setup) : _setup(std::move(setup)) {}

GhostLauncher::~GhostLauncher() {
    std::vector<std::unique_ptr<Child>> children;
    {
        const std::scoped_lock lock{_mutex};
        for (const auto& child : _children) {
            // A child marked as ended has been reaped, and the system may have given its pid to
            // another process.
            if (!child->ended) kill(child->pid, SIGTERM);
        }
        // Moving the list leaves each Child where it is, so the references held by the reapers
        // stay valid. The joins below then run without the lock and last until each process has
        // exited.
        children = std::move(_children);
    }
    // The reapers take the lock as they finish.
    for (const auto& child : children) child->reaper.join();
}

std::optional<pid_t> GhostLauncher::Launch(const GhostOrder& order) {
    const std::scoped_lock lock{_mutex};
    // Joining first frees the places of ghosts that have ended. StopOverdue only sends a signal,
    // so an overdue ghost keeps its place until it has really gone and a later call joins it.
    JoinEnded();
    StopOverdue();
    if (std::ssize(_children) >= _setup.maxRunning) {
        Log::Warning("[GhostLauncher] {0} ghosts run already, so {1} waits for another turn", _children.size(),
                     order.tandorId);
        return std::nullopt;
    }

    const std::string folder = _setup.storageFolder + "/" + order.tandorId;
    std::vector<std::string> environment;
    try {
        environment = GhostEnvironment(folder);
    } catch (const fs::filesystem_error& error) {
        Log::Error("[GhostLauncher] The storage of {0} cannot be made. {1}", order.tandorId, error.what());
        return std::nullopt;
    }
    // The program takes the key on its command line only. It never reaches a log from here.
    std::vector<std::string> arguments = {_setup.program, "-tandorId",     order.tandorId,
                                          "-arenaId",     order.arenaId,   "-ghostAPIKey",
                                          order.apiKey,   "--environment", _setup.environmentFile};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const std::string logFile = folder + "/ghost.log";
    // The folder belongs to one ghost id, so launching the same ghost again empties its earlier
    // log. The actions run in the order they are added, so standard output must be opened before
    // standard error is made a copy of it.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // Nor may it hold the sandbox's sockets and database open, which would keep its ports taken after it has gone.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    UnblockSignals(attributes);

    pid_t pid = 0;
    // The temporary pointer lists live until the call returns, and the strings behind them belong
    // to the named vectors. posix_spawn returns its error number, so failure is tested and
    // described in place of errno.
    const int failure = posix_spawn(&pid, _setup.program.c_str(), &files, &attributes, Pointers(arguments).data(),
                                    Pointers(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) {
        Log::Error("[GhostLauncher] {0} cannot start: {1}", _setup.program, std::strerror(failure));
        return std::nullopt;
    }

    Log::Info("[GhostLauncher] Ghost {0} races in {1} as process {2}", order.tandorId, order.arenaId, pid);
    // Each Child has its own allocation, so the reference given to the reaper holds while the list
    // grows.
    auto& child =
        *_children.emplace_back(std::make_unique<Child>(Child{.pid = pid, .startedAt = _setup.clock->Seconds()}));
    // The lock is still held here, so even a process that ends at once cannot be marked as ended
    // before its thread is stored in reaper.
    child.reaper = std::thread([this, &child] { Reap(child); });
    return pid;
}

void GhostLauncher::Reap(Child& child) {
    int status = 0;
    // A signal can interrupt the wait before the process has ended, so that case waits again.
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        Log::Info("[GhostLauncher] Process {0} ended with status {1}", child.pid, WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
        Log::Info("[GhostLauncher] Process {0} ended on signal {1}", child.pid, WTERMSIG(status));
    }
    const std::scoped_lock lock{_mutex};
    // The reaper's last use of the child, which may be erased once the thread has been joined.
    child.ended = true;
}

// Needs the lock held. Joining under it cannot deadlock, because ended is set in the reaper's own
// locked section, its last step; whoever sees the mark knows that the reaper is past it.
void GhostLauncher::JoinEnded() {
    std::erase_if(_children, [](const std::unique_ptr<Child>& child) {
        if (!child->ended) return false;
        child->reaper.join();
        return true;
    });
}

// Needs the lock held, and runs only when a launch is asked for, so an overdue ghost goes on until
// the next one.
void GhostLauncher::StopOverdue() {
    for (const auto& child : _children) {
        // The stopped mark keeps a ghost that is slow to exit from being signalled again. A ghost
        // started at second 100 under a limit of 600 is passed over at 699 and stopped at 700.
        if (child->ended || child->stopped || _setup.clock->Seconds() - child->startedAt < MAX_LIFE_SECONDS) continue;
        Log::Warning("[GhostLauncher] Process {0} has run too long, so it is stopped", child->pid);
        kill(child->pid, SIGTERM);
        child->stopped = true;
    }
}

int GhostLauncher::Running() const {
    const std::scoped_lock lock{_mutex};
    // Ghosts that were told to stop but have not exited yet still count as running.
    return static_cast<int>(std::ranges::count(_children, false, [](const auto& child) { return child->ended; }));
}

}  // namespace tandor::sandbox
