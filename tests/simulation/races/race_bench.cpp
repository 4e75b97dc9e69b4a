// Measures the simulation on a recorded race in which both racers have the pulses to play cards all the time.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <benchmark/benchmark.h>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "simulation/model/events.h"
#include "tests/simulation/races/scripted_race.h"

namespace {

long allocations = 0;

}  // namespace

// Replaces the allocator of the whole program, so allocations made inside the standard containers
// count as well. Memory comes from malloc, which is why both forms of delete below hand it to
// free.
void* operator new(std::size_t bytes) {
    ++allocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace tandor::sim::test {
namespace {

constexpr int ROLLBACK_TICKS = 8;

/// The race from the start of its match.
struct Recording {
    std::unique_ptr<Frame> start;
    std::vector<TickInput> ticks;
    int cardsPlayed = 0;
};

Recording Record() {
    ScriptedRace race({.players = {MakePlayer(CardsOfDeck("tek"), EFactionTypes::Tek),
                                   MakePlayer(CardsOfDeck("styler"), EFactionTypes::Boff)}});
    while (race.frame.Singleton<GameplayState>().state != EGameplayState::Match) race.Step();
    // Has to happen before the clone below, so that replays start from the same raised pulses that
    // the recorded inputs were decided under.
    for (GameplayEffect& effect : race.frame.All<GameplayEffect>()) {
        if (effect.EffectType == EEffectTypeBehavior::PulsesUp) effect.Value *= 8;
    }

    // Cloned before the first recorded tick, so ticks[0] is the step that leads on from start.
    Recording recording{race.frame.Clone()};
    while (!race.IsOver()) {
        // Keeps the very input the frame is stepped with. The drivers think only here, so their
        // cost stays out of the timed replays.
        race.frame.Step(recording.ticks.emplace_back(race.Decide()));
        recording.cardsPlayed += static_cast<int>(race.frame.Events().OfType<EventCardPlayed>().size());
    }
    return recording;
}

/// The best of several rounds, since whatever else the machine does can only add time.
template <class Action>
double SecondsPerCall(int calls, Action action) {
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < 15; ++round) {
        const double start = Clock::System().Seconds();
        for (int call = 0; call < calls; ++call) {
            action();
            // Makes the compiler assume that memory was read and written, or it could drop
            // repeated copies whose result nobody uses.
            benchmark::ClobberMemory();
        }
        // Each round yields the mean time of its calls, and the lowest of these means wins.
        best = std::min(best, (Clock::System().Seconds() - start) / calls);
    }
    return best;
}

void Measure() {
    const Recording recording = Record();
    const std::size_t length = recording.ticks.size();
    const std::unique_ptr<Frame> frame = recording.start->Clone();
    // Steps through the ticks from first up to, not including, first + count. The frame passed in
    // must be the state just before tick first, or the inputs no longer fit. One working frame is
    // reused for all replays.
    const auto replay = [&](const Frame& from, std::size_t first, std::size_t count) {
        frame->CopyFrom(from);
        for (std::size_t tick = first; tick < first + count; ++tick) frame->Step(recording.ticks[tick]);
    };

    const long allocationsBefore = allocations;
    const double raceSeconds = SecondsPerCall(1, [&] { replay(*recording.start, 0, length); });
    const double allocationsPerTick =
        static_cast<double>(allocations - allocationsBefore) / static_cast<double>(length);

    // For a race of 3000 ticks this runs ticks 0 to 1499, and the rollback below replays 1500 to
    // 1507 from the clone. The race needs at least 15 ticks for those eight to exist.
    replay(*recording.start, 0, length / 2);
    const std::unique_ptr<Frame> middle = frame->Clone();
    // The same number of bytes as the frame uses, which makes a plain memcpy the yardstick for
    // CopyFrom.
    std::vector<char> from(middle->UsedBytes(), 1);
    std::vector<char> to(from.size());
    // Lets the address escape, so that ClobberMemory counts the copied bytes as used.
    benchmark::DoNotOptimize(to.data());
    const double memcpySeconds = SecondsPerCall(2000, [&] { std::memcpy(to.data(), from.data(), from.size()); });
    const double copySeconds = SecondsPerCall(2000, [&] { frame->CopyFrom(*middle); });
    const double rollbackSeconds = SecondsPerCall(200, [&] { replay(*middle, length / 2, ROLLBACK_TICKS); });

    std::printf("sim.cards_played: %d\n", recording.cardsPlayed);
    std::printf("sim.frame_bytes: %zu\n", from.size());
    // Simulated seconds per real second: 180 seconds of race replayed in 0.09 seconds give 2000.
    std::printf("sim.realtime_factor: %.0f\n", static_cast<double>(length) / TICKS_PER_SECOND / raceSeconds);
    std::printf("sim.allocations_per_tick: %g\n", allocationsPerTick);
    std::printf("sim.frame_copy_vs_memcpy: %.2f\n", copySeconds / memcpySeconds);
    // Time for the copy and eight steps as a share of one tick's length, so 0.01 is a hundredth of
    // a tick.
    std::printf("sim.rollback8_share_of_frame: %.4f\n", rollbackSeconds * TICKS_PER_SECOND);
}

}  // namespace
}  // namespace tandor::sim::test

int main() {
    tandor::Log::SetLowestLevel(tandor::LogLevel::Error);
    tandor::sim::test::Measure();
}
