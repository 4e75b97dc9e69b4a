#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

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
    };

    explicit GhostLauncher(Setup setup);
    GhostLauncher(const GhostLauncher&) = delete;
    ~GhostLauncher();

    /// The ghost's process id, or none, with nothing started, when as many run as may or the program cannot start.
    std::optional<pid_t> Launch(const GhostOrder& order);

    /// Those that have not ended yet.
    int Running() const;

private:
    struct Child {
        pid_t pid = 0;
        bool ended = false;
        std::thread reaper;
    };

    void Reap(Child& child);
    void JoinEnded();

    Setup _setup;
    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<Child>> _children;
};

}  // namespace tandor::sandbox
