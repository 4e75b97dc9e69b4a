// Measures what a relay race costs on the link, and how fast a rejoining racer catches up.

#include <cstdio>

#include "tests/platform/relay/racer.h"

namespace tandor::relay::test {
namespace {

class RelayBench : public RelayTest, public Tracked {
protected:
    RelayBench() {
        StartServer([](const std::string&) { return std::make_unique<WatchingPlugin>(); });
        for (const char* name : {"ann", "bob"}) {
            network.SetConditions(name, {.delaySeconds = 0.075, .jitterSeconds = 0.03, .seed = 5});
            RoomOptions options = Options();
            options.plugin = "referee";
            racers.push_back(std::make_unique<Racer>(InRoom(name, "race", options)));
            racers.back()->Start();
        }
    }

    void Race(double seconds) {
        for (double left = seconds; left > 1e-9; left -= FRAME) {
            Run(FRAME);
            for (auto& racer : racers) racer->Update(FRAME);
        }
    }

    std::vector<std::unique_ptr<Racer>> racers;
};

/// Frames from a press until the predicted frame holds it, for a race that is run with `update` once a frame.
template <class Update>
int FramesToScreen(const std::optional<int>& pressedTick, const sim::SimGame& game, Update update) {
    int frames = 0;
    for (; frames < 120 && (!pressedTick || game.Predicted().Number() < *pressedTick); ++frames) update();
    return frames;
}

TEST_F(RelayBench, BytesOfOnePlayerInputToScreenAndRejoinSpeed) {
    Race(5);
    Racer& ann = *racers[0];
    ann.braking = true;
    const int relayFrames = FramesToScreen(ann.brakeTick, *ann.game, [this] { Race(FRAME); });

    sim::SimDispatcher localDispatcher;
    std::optional<int> localTick;
    localDispatcher.PollInput.Subscribe(*this, [&localTick](sim::InputPoll& poll) {
        if (localTick || poll.Tick < 300) return;
        localTick = poll.Tick;
        poll.SetInput(sim::Input{.PlayerRef = poll.Player, .Brake = true});
    });
    sim::SimGame local(sim::test::ToySetup<sim::test::ToyRules>(), std::make_shared<sim::LocalTickSource>(),
                       &localDispatcher, {.localPlayers = {sim::test::FIRST}});
    while (local.Verified().Number() < 299) local.Update(FRAME);
    const int localFrames = FramesToScreen(localTick, local, [&local] { local.Update(FRAME); });
    std::printf("relay.input_to_screen_ticks: %d (%+d against a local race)\n", relayFrames, relayFrames - localFrames);

    const std::uint64_t sent = network.BytesSent("ann");
    const std::uint64_t received = network.BytesReceived("ann");
    constexpr double SECONDS = 60;
    Race(SECONDS);
    const double up = (network.BytesSent("ann") - sent) / SECONDS;
    const double down = (network.BytesReceived("ann") - received) / SECONDS;
    std::printf("relay.bytes_per_second: %.0f\n", std::max(up, down));

    // A racer that comes back is handed the whole race, and runs it as fast as its session goes.
    RelayClient& bob = racers[1]->probe.client;
    bob.Disconnect();
    Run(0.5);
    racers[1]->game->Shutdown();
    ASSERT_TRUE(bob.ReconnectAndRejoin());
    Run(1);
    ASSERT_TRUE(bob.InRoom());
    auto again = std::make_unique<Racer>(racers[1]->probe);
    again->Start(racers[1]->Verified());
    Racer& rejoined = *again;
    racers.push_back(std::move(again));
    Run(1);
    const int target = racers[0]->Verified();
    const double start = Clock::System().Seconds();
    for (int frame = 0; frame < 100'000 && rejoined.Verified() < target; ++frame) rejoined.Update(FRAME);
    const double caughtUp = static_cast<double>(target) / sim::TICKS_PER_SECOND;
    std::printf("relay.rejoin_speed: %.0f\n", caughtUp / (Clock::System().Seconds() - start));
}

}  // namespace
}  // namespace tandor::relay::test
