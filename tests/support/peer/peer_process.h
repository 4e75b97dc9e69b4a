#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/support/peer/race_report.h"

namespace tandor::test {

/// The peer program in a process of its own, with its XDG folders, its report and its output in one folder. It is
/// killed, if it still runs, when this goes.
class PeerProcess {
public:
    /// Throws when the program cannot start. The report's and the environment's options are added here.
    PeerProcess(const std::string& folder, const std::string& environmentFile, std::vector<std::string> arguments);
    PeerProcess(const PeerProcess&) = delete;
    ~PeerProcess();

    /// Whether it has ended, reaping it if so.
    bool Ended();
    /// Its exit status; none unless it ended by itself.
    std::optional<int> Status() const { return _status; }
    void Kill();

    /// None until the program has written a whole one.
    std::optional<RaceReport> Report() const;
    /// Everything it printed.
    std::string Output() const;

private:
    std::string _folder;
    pid_t _pid = 0;
    bool _ended = false;
    std::optional<int> _status;
};

}  // namespace tandor::test
