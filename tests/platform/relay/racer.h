#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/relay/relay_tick_source.h"
#include "platform/relay/room_plugin.h"
#include "simulation/model/sim_dispatcher.h"
#include "simulation/model/sim_game.h"
#include "tests/platform/relay/relay_test.h"
#include "tests/support/toy_race.h"

// A toy race over the relay, and a plug-in that watches it from the server.

namespace tandor::relay::test {

/// The referee's seat: what the room's game confirms, and whether the members' checksums agree.
class WatchingPlugin : public RoomPlugin {
public:
    void OnGameStarted(RoomHost&, sim::ByteSpan config) override { configs.emplace_back(config.begin(), config.end()); }
    void OnTickConfirmed(RoomHost&, int tick, const sim::TickInput& input) override {
        EXPECT_EQ(tick, static_cast<int>(ticks.size()) + 1);
        ticks.push_back(input);
    }
    void OnMemberJoined(RoomHost& room, const RoomMember& member) override {
        if (greeting) room.SendEvent(*greeting, member.actorNumber);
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
            differing += std::ranges::any_of(byMember,
                                             [&](const auto& each) { return each.second != byMember.begin()->second; });
        }
        return {compared, differing};
    }

    /// An event for each member who joins from now on, to that member alone.
    std::optional<std::uint8_t> greeting;
    std::vector<sim::Bytes> configs;
    std::vector<sim::TickInput> ticks;
    std::map<int, std::map<std::string, std::uint64_t>> checksums;
};

/// A racer's client: its relay client, and the race that it runs over the relay once the game has started.
struct Racer : Tracked {
    explicit Racer(ClientProbe& probe) : probe(probe) {}

    void Start(int silentThroughTick = -1) {
        source = std::make_shared<RelayTickSource>(probe.client);
        source->GameStarted = [this, silentThroughTick](sim::ByteSpan, sim::PlayerSlot slot) {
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
            sim::Input input{.PlayerRef = poll.Player, .Left = beat % 37 < 4, .Right = beat % 29 == 0};
            if (braking && !brakeTick) {
                brakeTick = poll.Tick;
                input.Brake = true;
            }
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
    /// The player presses the brake, and the next tick that is polled carries it.
    bool braking = false;
    std::optional<int> brakeTick;
    sim::SimDispatcher dispatcher;
    std::shared_ptr<RelayTickSource> source;
    std::shared_ptr<sim::SimGame> game;
};

}  // namespace tandor::relay::test
