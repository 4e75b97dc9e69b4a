#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

namespace tandor::test {

/// Which seeds a soak plays, and on how many threads at once.
struct SeededRuns {
    int firstSeed = 1;
    int count = 1;
    int threads = 4;

    /// The options `--seed`, `--count` and `--threads`.
    void AddOptions(CLI::App& app) {
        app.add_option("--seed", firstSeed, "The seed of the first race; each further race takes the next");
        app.add_option("--count", count, "How many races to play");
        app.add_option("--threads", threads, "How many races to play at once")->check(CLI::PositiveNumber);
    }

    /// Calls `run` once for each seed, on the threads, and returns when all are done.
    void Play(const std::function<void(int seed)>& run) const {
        std::atomic<int> started = 0;
        std::vector<std::jthread> workers;
        for (int i = 0; i < threads; ++i) {
            workers.emplace_back([&] {
                for (int race; (race = started++) < count;) run(firstSeed + race);
            });
        }
    }
};

}  // namespace tandor::test
