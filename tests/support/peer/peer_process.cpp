/*
 * Starts the peer program, watches whether it still runs, and reads the files it leaves in its
 * folder.
 */
#include "tests/support/peer/peer_process.h"

#include <csignal>
#include <stdexcept>

#include <sys/wait.h>

#include "platform/base/files.h"
#include "tests/support/spawned_program.h"

namespace tandor::test {

PeerProcess::PeerProcess(const std::string& folder, const std::string& environmentFile,
                         std::vector<std::string> arguments)
    : _folder(folder) {
    arguments.insert(arguments.begin(), {"--environment", environmentFile, "--report", folder + "/report"});
    const std::optional<pid_t> pid = SpawnProgram(TANDOR_PEER, std::move(arguments), folder, folder + "/output");
    if (!pid) throw std::runtime_error("The peer program cannot start.");
    _pid = *pid;
}

PeerProcess::~PeerProcess() {
    if (Ended()) return;
    Kill();
    // Waits for the killed process, so that no zombie is left behind.
    waitpid(_pid, nullptr, 0);
}

bool PeerProcess::Ended() {
    if (_ended) return true;
    int status = 0;
    // `WNOHANG` makes this a look rather than a wait: 0 means that it still runs.
    if (waitpid(_pid, &status, WNOHANG) != _pid) return false;
    _ended = true;
    // A process ended by a signal has no exit status, so `_status` stays empty.
    if (WIFEXITED(status)) _status = WEXITSTATUS(status);
    return true;
}

void PeerProcess::Kill() {
    // Once reaped, the pid may belong to another process, so it must not be signalled.
    if (!_ended) kill(_pid, SIGKILL);
}

std::optional<RaceReport> PeerProcess::Report() const {
    const std::optional<std::string> text = ReadFile(_folder + "/report");
    return text ? RaceReport::FromText(*text) : std::nullopt;
}

std::string PeerProcess::Output() const {
    return ReadFile(_folder + "/output").value_or("");
}

}  // namespace tandor::test
