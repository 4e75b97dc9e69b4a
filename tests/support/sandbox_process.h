#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

#include "tests/support/sandbox/test_sandbox.h"

namespace tandor::test {

/// The sandbox program in a process of its own, on the state folder and the port of a `TestSandbox`, so that a test
/// can kill it as a crash would, in the middle of whatever it was doing, and start it again where it was.
///
///     SandboxProcess process{sandbox};  // the test's sandbox stops, and the program takes over its state
///     process.Kill();
///     process.Start();
///     process.HandBack();  // the program ends, and the test's sandbox reads what it left
class SandboxProcess {
public:
    /// Stops `sandbox` and starts the program in its place, with relay ports of its own that it keeps. Throws when
    /// the program does not start listening.
    explicit SandboxProcess(TestSandbox& sandbox);
    SandboxProcess(const SandboxProcess&) = delete;
    ~SandboxProcess();

    /// On the same ports and state as before.
    void Start();
    /// SIGKILL: nothing is finished, saved or answered.
    void Kill();
    /// SIGSTOP: connections are still accepted, and nothing is answered until it is killed.
    void Freeze();
    bool IsRunning() const { return _pid.has_value(); }

    /// Kills the program if it runs, and starts the test's sandbox again on what it left.
    void HandBack();

    /// Everything that its last start printed, with a line for each request that it has done.
    std::string Output() const;
    /// How many requests of the route all its starts have done, each just before its answer left.
    int CountDone(const std::string& route) const;

private:
    std::string OutputFile(int start) const;

    TestSandbox& _sandbox;
    std::string _stateFolder;
    int _port = 0;
    int _relayPort = 0;
    int _starts = 0;
    std::optional<pid_t> _pid;
    bool _handedBack = false;
};

}  // namespace tandor::test
