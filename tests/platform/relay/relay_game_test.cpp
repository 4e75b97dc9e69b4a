#include <map>

#include "platform/relay/relay_tick_source.h"
#include "platform/relay/wire.h"
#include "simulation/model/sim_dispatcher.h"
#include "simulation/model/sim_game.h"
#include "tests/platform/relay/relay_test.h"
#include "tests/support/toy_race.h"

namespace tandor::relay::test {
namespace {

using sim::PlayerSlot;
using testing::Contains;
using testing::ElementsAre;
using testing::Gt;

/// The referee's seat: what the room's game confirms, and whether the members' checksums agree.
class WatchingPlugin : public RoomPlugin {
public:
    void OnGameStarted(RoomHost&, sim::ByteSpan config) override { configs.emplace_back(config.begin(), config.end()); }
    void OnTickConfirmed(RoomHost&, int tick, const sim::TickInput& input) override {
        EXPECT_EQ(tick, static_cast<int>(ticks.size()) + 1);
        ticks.push_back(input);
    }
    void OnChecksum(RoomHost&, const RoomMember& from, int tick, std::uint64_t checksum) override {
        checksums[tick][from.userId] = checksum;
    }

    /// Ticks that more than one member reported, and how many of them disagree.
    std::pair<int, int> Agreement() const {
        int compared = 0;
        int differing = 0;
        for (const auto& [tick, byMember] : checksums) {
            if (byMember.size() < 2) continue;
            ++compared;
            differing += std::ranges::any_of(byMember, [&](const auto& each) {
                return each.second != byMember.begin()->second;
            });
        }
        return {compared, differing};
    }

    std::vector<sim::Bytes> configs;
    std::vector<sim::TickInput> ticks;
    std::map<int, std::map<std::string, std::uint64_t>> checksums;
};

/// A racer's client: its relay client, and the race that it runs over the relay once the game has started.
struct Racer : Tracked {
    explicit Racer(ClientProbe& probe) : probe(probe) {}

    void Start(int silentThroughTick = -1) {
        source = std::make_shared<RelayTickSource>(probe.client);
        source->GameStarted = [this, silentThroughTick](sim::ByteSpan, PlayerSlot slot) {
            game = std::make_shared<sim::SimGame>(sim::test::ToySetup<sim::test::ToyRules>(), source, &dispatcher,
                                                  sim::SessionOptions{.mode = sim::SessionMode::Multiplayer,
                                                                      .localPlayers = {slot},
                                                                      .silentThroughTick = silentThroughTick});
            if (silentThroughTick < 0) game->SendPlayerData(slot, sim::RuntimePlayer{.playfabId = probe.client.UserId});
        };
        const sim::Bytes config = {1, 2, 3};
        EXPECT_TRUE(source->Start(config));
        dispatcher.PollInput.Subscribe(*this, [this](sim::InputPoll& poll) {
            const int beat = poll.Tick + 11 * source->Slot().Index();
            const sim::Input input{.PlayerRef = poll.Player, .Left = beat % 37 < 4, .Right = beat % 29 == 0};
            poll.SetInput(input);
            polled[poll.Tick] = input.Pack();
            if (beat % 90 == 0) game->SendCommand(poll.Player, sim::PlayCardCommand{.UniqueCardId = poll.Tick});
        });
    }

    void Update(double seconds) {
        if (game && game->IsRunning()) game->Update(seconds);
    }

    int Verified() const { return game ? game->Verified().Number() : 0; }

    /// How many ticks after `from` the server finalised with other input than this racer gave.
    int LateInputs(const std::vector<sim::TickInput>& final, int from) const {
        int late = 0;
        for (const auto& [tick, bits] : polled) {
            if (tick > from && tick <= static_cast<int>(final.size()))
                late += final[tick - 1][source->Slot().Index()].input != bits;
        }
        return late;
    }

    ClientProbe& probe;
    std::map<int, sim::InputBits> polled;
    sim::SimDispatcher dispatcher;
    std::shared_ptr<RelayTickSource> source;
    std::shared_ptr<sim::SimGame> game;
};

class RelayGameTest : public RelayTest {
protected:
    RelayGameTest() {
        StartServer([this](const std::string& name) -> std::unique_ptr<RoomPlugin> {
            if (name != "referee") return nullptr;
            auto made = std::make_unique<WatchingPlugin>();
            plugin = made.get();
            return made;
        });
    }

    Racer& AddRacer(const std::string& name) {
        RoomOptions options = Options();
        options.plugin = "referee";
        racers.push_back(std::make_unique<Racer>(InRoom(name, "race", options)));
        racers.back()->Start();
        return *racers.back();
    }

    /// Frames of the clients: the server, the relay and every race in turn.
    void Race(double seconds) {
        for (double left = seconds; left > 1e-9; left -= FRAME) {
            Run(FRAME);
            for (auto& racer : racers) racer->Update(FRAME);
        }
    }

    WatchingPlugin* plugin = nullptr;
    std::vector<std::unique_ptr<Racer>> racers;
};

TEST_F(RelayGameTest, TwoSessionsAgreeOnEveryTickOverALossyJitteryLink) {
    const LinkConditions link{.delaySeconds = 0.075, .jitterSeconds = 0.03, .loss = 0.05, .reordering = 0.1};
    network.SetConditions("ann", {link.delaySeconds, link.jitterSeconds, link.loss, link.reordering, 11});
    network.SetConditions("bob", {link.delaySeconds, link.jitterSeconds, link.loss, link.reordering, 12});
    Racer& ann = AddRacer("ann");
    Racer& bob = AddRacer("bob");
    Race(20);

    ASSERT_TRUE(ann.game && bob.game);
    EXPECT_EQ(ann.source->Slot(), PlayerSlot::FromIndex(0));
    EXPECT_EQ(bob.source->Slot(), PlayerSlot::FromIndex(1));
    EXPECT_THAT(plugin->configs, ElementsAre(sim::Bytes{1, 2, 3}));
    const auto [compared, differing] = plugin->Agreement();
    EXPECT_GE(compared, 15);
    EXPECT_EQ(differing, 0);
    for (Racer* racer : {&ann, &bob}) {
        EXPECT_GT(racer->game->Rollbacks(), 0);
        EXPECT_GT(racer->Verified(), 20 * 60 - 30);
        EXPECT_TRUE(racer->game->Verified().IsPlayerPresent(PlayerSlot::FromIndex(1)));
        // Once the race runs, input arrives before its tick's deadline, however lossy the way.
        EXPECT_EQ(racer->LateInputs(plugin->ticks, 3 * 60), 0);
    }
}

}  // namespace
}  // namespace tandor::relay::test
