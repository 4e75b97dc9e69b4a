// Measures what a race of the shipped game costs on the relay's links, how soon a lane change shows, and how fast a
// rejoining racer catches up.

#include <cstdio>
#include <thread>

#include <gmock/gmock.h>

#include "platform/relay/enet_network.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/racers.h"
#include "tests/support/links/udp_link_proxy.h"
#include "tests/support/relay_race.h"

namespace tandor::relay::test {
namespace {

constexpr int SEED = 3;

/// Half of a 150 ms round trip each way, with jitter.
LinkFaults RoundTrip150() {
    LinkFaults faults;
    for (int racer = 0; racer < 2; ++racer)
        faults.links[racer] = {.delaySeconds = 0.075, .jitterSeconds = 0.03, .seed = 5u + racer};
    return faults;
}

bool IsRacing(const sim::SimGame* game) {
    const auto* state = game ? game->Predicted().FindSingleton<sim::GameplayState>() : nullptr;
    return state && state->state == sim::EGameplayState::Match;
}

/// Frames from asking for a lane change until the predicted frame shows the racer leaving its lane, for a race that is
/// run with `update` once a frame.
template <class Update>
int FramesToScreen(RaceDriver& driver, const sim::SimGame& game, sim::PlayerSlot player, Update update) {
    const auto lane = [&] { return BoxOf(game.Predicted(), *FindBot(game.Predicted(), player)).center.Y; };
    const auto before = lane();
    driver.ChangeLane();
    int frames = 0;
    for (; frames < 120 && (!driver.laneChangeTick || lane() == before); ++frames) update();
    return frames;
}

/// The same race on one machine, both players driven as over the relay.
const sim::PlayerSlot FIRST = sim::PlayerSlot::FromIndex(0);
const sim::PlayerSlot SECOND = sim::PlayerSlot::FromIndex(1);

struct LocalRace : Tracked {
    LocalRace() {
        game = std::make_shared<sim::SimGame>(sim::test::MakeSetup(sim::test::ShippedAssets(), CITY_TRACK, SEED),
                                              std::make_shared<sim::LocalTickSource>(), &dispatcher,
                                              sim::SessionOptions{.localPlayers = {FIRST, SECOND}});
        dispatcher.PollInput.Subscribe(
            *this, [this](sim::InputPoll& poll) { drivers[poll.Player.Index()].Poll(*game, poll); });
        for (const sim::PlayerSlot slot : {FIRST, SECOND}) {
            sim::RuntimePlayer record = sim::test::MakePlayer(sim::test::CardsOfDeck("alpha"), sim::EFactionTypes::All);
            game->SendPlayerData(slot, record);
        }
    }

    sim::SimDispatcher dispatcher;
    std::array<RaceDriver, 2> drivers{RaceDriver(SEED * 2), RaceDriver(SEED * 2 + 1)};
    std::shared_ptr<sim::SimGame> game;
};

/// A racer's bytes a second each way as they cross the wire: the same race over real UDP on loopback, each racer's
/// datagrams going through a proxy that holds them back by half the round trip and counts them with every header that
/// ENet, UDP and IP put on them, acknowledgements and the transport's pings included.
std::pair<double, double> WireBytesPerSecond(double seconds) {
    struct Watcher final : RoomPlugin {};
    const std::unique_ptr<Network> udp = MakeEnetNetwork();
    RelayServer server({.regions = {{"eu"}}, .plugins = [](const std::string&) -> std::unique_ptr<RoomPlugin> {
                            return std::make_unique<Watcher>();
                        }});
    server.Start();
    const LinkFaults faults = RoundTrip150();
    std::array<std::unique_ptr<UdpLinkProxy>, 2> proxies;
    std::array<std::unique_ptr<RelayRacer>, 2> racers;
    const ClientSettings settings{
        .nameServer = server.NameServerAddress(), .appId = "tandor", .appVersion = "1", .fixedRegion = "eu"};
    for (int i = 0; i < 2; ++i) {
        proxies[i] = std::make_unique<UdpLinkProxy>(*udp, faults.links[i]);
        racers[i] = std::make_unique<RelayRacer>(*proxies[i], i == 0 ? "ann" : "bob", SEED);
        racers[i]->Enter(settings, "wire");
    }
    const auto frame = [&] {
        const double until = Clock::System().Seconds() + RelayRace::FRAME;
        for (auto& racer : racers) racer->Update(RelayRace::FRAME);
        std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, until - Clock::System().Seconds())));
    };
    for (int i = 0; i < 60 * 60 && !IsRacing(racers[0]->Game()); ++i) frame();
    EXPECT_TRUE(IsRacing(racers[0]->Game()));
    for (int i = 0; i < 60; ++i) frame();
    const UdpLinkProxy::Traffic before = proxies[0]->Counted();
    const double start = Clock::System().Seconds();
    while (Clock::System().Seconds() - start < seconds) frame();
    const double elapsed = Clock::System().Seconds() - start;
    const UdpLinkProxy::Traffic after = proxies[0]->Counted();
    for (auto& racer : racers) racer.reset();
    server.Stop();
    return {static_cast<double>(after.upBytes - before.upBytes) / elapsed,
            static_cast<double>(after.downBytes - before.downBytes) / elapsed};
}

TEST(RelayBench, BytesOfOnePlayerInputToScreenAndRejoinSpeed) {
    RelayRace race({.seed = SEED, .faults = RoundTrip150()});
    RelayRacer& ann = *race.racers[0];
    for (int frame = 0; frame < 60 * 60 && !IsRacing(ann.Game()); ++frame) race.Frame();
    ASSERT_TRUE(IsRacing(ann.Game()));
    race.Run(5);
    const int relayFrames = FramesToScreen(ann.driver, *ann.Game(), *ann.slot, [&race] { race.Frame(); });

    LocalRace local;
    for (int frame = 0; frame < 60 * 60 && !IsRacing(local.game.get()); ++frame) local.game->Update();
    ASSERT_TRUE(IsRacing(local.game.get()));
    for (int frame = 0; frame < 5 * 60; ++frame) local.game->Update();
    const int localFrames = FramesToScreen(local.drivers[0], *local.game, FIRST, [&local] { local.game->Update(); });
    std::printf("relay.input_to_screen_ticks: %d (%+d against a local race)\n", relayFrames, relayFrames - localFrames);

    race.Run(30);

    // A racer that comes back is handed the whole race, and runs it as fast as its session goes.
    RelayRacer& bob = *race.racers[1];
    bob.mayRejoin = false;
    bob.unreliableTicks.emplace_back(static_cast<int>(race.watch.ticks.size()) - 30, INT_MAX);
    bob.client.Disconnect();
    race.Run(0.5);
    ASSERT_EQ(bob.Game(), nullptr);
    bob.mayRejoin = true;
    for (int frame = 0; frame < 120 && !bob.Game(); ++frame) race.Frame();
    ASSERT_NE(bob.Game(), nullptr);
    const int target = ann.Verified();
    const double start = Clock::System().Seconds();
    for (int frame = 0; frame < 10'000 && bob.Verified() < target; ++frame) race.Frame();
    const double seconds = Clock::System().Seconds() - start;
    ASSERT_GE(bob.Verified(), target);
    std::printf("relay.rejoin_speed: %.0f\n", target / static_cast<double>(sim::TICKS_PER_SECOND) / seconds);

    const RelayRaceReport report = race.RunToEnd();
    EXPECT_THAT(report.faults, testing::IsEmpty());

    const auto [up, down] = WireBytesPerSecond(30);
    std::printf("relay.bytes_per_second: %.0f (one player on the wire: %.0f up, %.0f down)\n", std::max(up, down), up,
                down);
}

}  // namespace
}  // namespace tandor::relay::test
