#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "platform/base/clock.h"
#include "sandbox/options.h"

namespace tandor::sandbox {

/// Starts the ghost program for each ghost order, with storage of its own, and reaps it when it ends. Any thread may
/// use it. Ghosts that still run when it goes are told to stop, and waited for.
class GhostLauncher {
public:
    struct Setup {
        std::string program;
        /// Each ghost account gets a folder here, which holds its XDG folders and its log.
        std::string storageFolder;
        /// Handed on, so that the ghost finds this sandbox.
        std::string environmentFile;
        /// A ghost is a whole client, so a burst of requests must not start dozens of them.
        int maxRunning = 4;
        const Clock* clock = &Clock::System();
    };

    /// A race lapses after 15 minutes, so a ghost that runs for longer has lost its way, and its place is given up.
    static constexpr double MAX_LIFE_SECONDS = 20 * 60;

    explicit GhostLauncher(Setup setup);
    GhostLauncher(const GhostLauncher&) = delete;
    ~GhostLauncher();

    /// The ghost's process id, or none, with nothing started, when as many run as may or the program cannot start.
    /// Ghosts past their life are told to stop first.
    std::optional<pid_t> Launch(const GhostOrder& order);

    /// Those that have not ended yet.
    int Running() const;

private:
    struct Child {
        pid_t pid = 0;
        double startedAt = 0;
        bool ended = false;
        bool stopped = false;
        std::thread reaper;
    };

    void Reap(Child& child);
    void JoinEnded();
    void StopOverdue();

    Setup _setup;
    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<Child>> _children;
};

}  // namespace tandor::sandbox
