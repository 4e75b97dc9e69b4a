#include "tests/support/sandbox_process.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/patience.h"
#include "tests/support/spawned_program.h"

namespace tandor::test {
namespace {

/// The relay's name server and its two regions.
constexpr int RELAY_PORTS = 3;
constexpr double LONGEST_START_SECONDS = 60;

/// A bound loopback UDP socket, or -1.
int BindUdp(int port) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

/// The lowest port that the system hands out to a socket that asks for any.
int LowestEphemeralPort() {
    const std::vector<std::string> range = Split(ReadFile("/proc/sys/net/ipv4/ip_local_port_range").value_or(""), '\t');
    return ParseInt(Trim(range.front())).value_or(32768);
}

/// The first of a run of free UDP ports on the loopback. The relay listens on them again each time the sandbox program
/// starts after a kill, so they lie below the ports that the system hands out: one handed out meanwhile to a client of
/// another test would keep the relay from listening.
int FreeUdpPorts(int count) {
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> firsts(1024, std::max(1024, LowestEphemeralPort() - count));
    for (int tries = 0; tries < 200; ++tries) {
        const int port = firsts(random);
        std::vector<int> held{BindUdp(port)};
        for (int next = 1; next < count && held.back() >= 0; ++next) held.push_back(BindUdp(port + next));
        const bool free = held.back() >= 0;
        for (const int socket : held) {
            if (socket >= 0) close(socket);
        }
        if (free) return port;
    }
    throw std::runtime_error("no run of free UDP ports for the relay");
}

}  // namespace

SandboxProcess::SandboxProcess(TestSandbox& sandbox)
    : _sandbox(sandbox),
      _stateFolder(std::filesystem::path(sandbox.EnvironmentFile()).parent_path()),
      _port(std::stoi(sandbox.Url().substr(sandbox.Url().rfind(':') + 1))),
      _relayPort(FreeUdpPorts(RELAY_PORTS)) {
    _sandbox.Stop();
    Start();
}

SandboxProcess::~SandboxProcess() {
    if (!_handedBack) HandBack();
}

void SandboxProcess::Start() {
    if (_pid) throw std::logic_error("the sandbox program runs already");
    ++_starts;
    std::filesystem::remove(OutputFile(_starts));
    _pid = SpawnProgram(TANDOR_SANDBOX,
                        {"--port", std::to_string(_port), "--relay-port", std::to_string(_relayPort), "--state",
                         _stateFolder, "--verbose"},
                        ScratchFolder() + "/sandbox", OutputFile(_starts));
    if (!_pid) throw std::runtime_error("the sandbox program cannot start");

    try {
        WaitOnTheClock(
            [&] {
                if (waitpid(*_pid, nullptr, WNOHANG) != *_pid)
                    return Output().find("Listening on") != std::string::npos;
                _pid.reset();
                throw std::runtime_error("the sandbox program ended at its start:\n" + Output());
            },
            LONGEST_START_SECONDS, "the sandbox program to listen");
    } catch (const TimedOut& timedOut) {
        throw std::runtime_error(timedOut.what() + (":\n" + Output()));
    }
}

void SandboxProcess::Kill() {
    if (!_pid) return;
    kill(*_pid, SIGKILL);
    waitpid(*_pid, nullptr, 0);
    _pid.reset();
}

void SandboxProcess::Freeze() {
    if (_pid) kill(*_pid, SIGSTOP);
}

void SandboxProcess::HandBack() {
    Kill();
    _handedBack = true;
    _sandbox.Start();
}

std::string SandboxProcess::Output() const {
    return ReadFile(OutputFile(_starts)).value_or("");
}

int SandboxProcess::CountDone(const std::string& route) const {
    int done = 0;
    for (int start = 1; start <= _starts; ++start) {
        for (const std::string& line : Split(ReadFile(OutputFile(start)).value_or(""), '\n'))
            done += line.starts_with(route + " ");
    }
    return done;
}

std::string SandboxProcess::OutputFile(int start) const {
    return ScratchFolder() + "/sandbox-" + std::to_string(start) + ".txt";
}

}  // namespace tandor::test
