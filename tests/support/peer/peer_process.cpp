#include "tests/support/peer/peer_process.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/base/files.h"

extern char** environ;

namespace tandor::test {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

PeerProcess::PeerProcess(const std::string& folder, const std::string& environmentFile,
                         std::vector<std::string> arguments)
    : _folder(folder) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (!std::string_view{*entry}.starts_with("XDG_")) environment.emplace_back(*entry);
    }
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        std::filesystem::create_directories(folder + "/" + name);
        environment.push_back(std::string{name} + "=" + folder + "/" + name);
    }
    arguments.insert(arguments.begin(),
                     {TANDOR_PEER, "--environment", environmentFile, "--report", folder + "/report"});

    const std::string output = folder + "/output";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int failure =
        posix_spawn(&_pid, TANDOR_PEER, &files, nullptr, Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw std::runtime_error("The peer program cannot start.");
}

PeerProcess::~PeerProcess() {
    if (Ended()) return;
    Kill();
    waitpid(_pid, nullptr, 0);
}

bool PeerProcess::Ended() {
    if (_ended) return true;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) != _pid) return false;
    _ended = true;
    if (WIFEXITED(status)) _status = WEXITSTATUS(status);
    return true;
}

void PeerProcess::Kill() {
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
