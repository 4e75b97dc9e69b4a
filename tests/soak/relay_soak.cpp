// Plays many seeded races of the shipped game over the relay, each on links of its own seeded faults, and checks that
// both clients and the referee saw the same race: the same checksums, the same winner, every command and input in time.

#include <cstdio>
#include <mutex>

#include <CLI/CLI.hpp>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "tests/support/relay_race.h"
#include "tests/support/seeded_runs.h"

namespace tandor::relay::test {
namespace {

/// Warnings and errors logged by the race of this thread.
thread_local std::vector<std::string> logged;

class Soak {
public:
    void Run(int seed) {
        logged.clear();
        RelayRaceReport report;
        const LinkFaults faults = LinkFaults::Drawn(seed);
        {
            RelayRace race({.seed = seed, .faults = faults});
            report = race.RunToEnd();
        }
        for (const std::string& line : logged) {
            // A client that rejoins reports the checksums of the whole race again, older ones than the referee keeps.
            if (report.rejoins == 0 || line.find("too late to compare") == std::string::npos)
                report.faults.push_back("logged: " + line);
        }

        const std::scoped_lock lock(_mutex);
        ++_races;
        _desyncs += report.desyncs > 0;
        _rejoins += report.rejoins;
        _rollbacks += report.rollbacks;
        _lateInputs += report.lateInputs;
        _checkedInputs += report.checkedInputs;
        _seconds += report.raceSeconds;
        if (report.faults.empty()) return;
        ++_failures;
        std::string text = Format("Seed {0} fails (--seed {0} --count 1) on {1}", seed, faults.Describe());
        for (const std::string& fault : report.faults) text += "\n  " + fault;
        std::fputs((text + "\n").c_str(), stderr);
    }

    /// Returns whether all is well.
    bool Report() const {
        std::printf("soak.relay_races: %d\nsoak.desyncs: %d\n", _races, _desyncs);
        std::printf("soak.relay_failures: %d\nsoak.relay_rejoins: %d\n", _failures, _rejoins);
        if (_races > 0) {
            std::printf("soak.relay_late_inputs: %ld of %ld\n", _lateInputs, _checkedInputs);
            std::printf("soak.relay_rollbacks_per_race: %.0f\nsoak.relay_mean_race_seconds: %.0f\n",
                        1.0 * _rollbacks / _races, _seconds / _races);
        }
        return _failures == 0;
    }

private:
    std::mutex _mutex;
    int _races = 0;
    int _desyncs = 0;
    int _failures = 0;
    int _rejoins = 0;
    long _rollbacks = 0;
    long _lateInputs = 0;
    long _checkedInputs = 0;
    double _seconds = 0;
};

}  // namespace
}  // namespace tandor::relay::test

int main(int argc, char** argv) {
    using namespace tandor;

    test::SeededRuns runs{.count = 200};
    CLI::App app("Plays seeded races over the relay on faulty links, and checks that all agree on each.");
    runs.AddOptions(app);
    CLI11_PARSE(app, argc, argv);

    Log::SetLowestLevel(LogLevel::Warning);
    Log::SetConsoleLevel(LogLevel::Error);
    // The referee warns of what it cannot check, and the relay of what a peer should not have sent; the rules' own
    // warnings are of what the drivers tried.
    const LogListener listener([](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Error || line.starts_with("[Referee]") || line.starts_with("The relay"))
            relay::test::logged.push_back(line);
    });

    relay::test::Soak soak;
    runs.Play([&](int seed) { soak.Run(seed); });
    return soak.Report() ? 0 : 1;
}
