#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/relay/room_plugin.h"
#include "platform/sim/asset_database.h"

namespace tandor::sim {
class SimGame;
class SimDispatcher;
struct EventRaceEnded;
}  // namespace tandor::sim

namespace tandor::sandbox {

class RefereeFeed;

/// The name under which rooms ask for a referee.
constexpr const char* REFEREE_PLUGIN_NAME = "QuantumPlugin";

/// The events that the referee sends to the clients of its room. They carry nothing but their code.
enum class RefereeEvent : std::uint8_t { EndGameByCheat = 111, ReleaseStuckWaitingPlayers = 112 };

/// The load handshake gives a slow peer 10 s and the simulation's start 10 s more. A player record that has not come
/// when both are long over, with room for a slow link, is not coming.
constexpr double PLAYER_RECORD_WAIT_SECONDS = 30;

/// Where the verdicts go: the backend's side of a match, which has the last word and may refuse either.
struct MatchDesk {
    std::function<bool(const std::string& matchId, const std::optional<std::string>& winnerPlayerId)> reportResult;
    std::function<bool(const std::string& matchId)> cancelMatch;
    /// The player ids of a match that is not settled yet; none for any other.
    std::function<std::vector<std::string>(const std::string& matchId)> membersOf;
};

struct RefereeOptions {
    /// The balancing that the clients are served, from which every race of the server is built.
    std::shared_ptr<const sim::AssetDatabase> assets;

    /// Must be what the clients' environment allows, or a debug command would set the referee apart from both.
    bool allowDebugCommands = false;

    MatchDesk desk;
};

/// Runs a room's race as the clients do, from the confirmed ticks, and settles its match, whose id is the room's name.
///
/// Clients submit no result of a race against another player, so this is the only one. It referees only a race between
/// the two players of the match, as their records name them. A client whose checksum differs from the referee's is told
/// that it cheated. Nothing that a peer sends can make it throw: what does not fit is
/// logged, and the race goes on without it.
class Referee final : public relay::RoomPlugin, public Tracked {
public:
    explicit Referee(RefereeOptions options);
    ~Referee() override;

    void OnGameStarted(relay::RoomHost& room, sim::ByteSpan config) override;
    void OnTickConfirmed(relay::RoomHost& room, int tick, const sim::TickInput& input) override;
    void OnChecksum(relay::RoomHost& room, const relay::RoomMember& from, int tick, std::uint64_t checksum) override;
    void OnUpdate(relay::RoomHost& room, double seconds) override;
    void OnRoomClosed(relay::RoomHost& room) override;

private:
    enum class Phase { AwaitingSetUp, AwaitingPlayers, Racing, Settled };

    /// A member's checksum of a tick that the referee has not simulated yet.
    struct PendingChecksum {
        int actorNumber = 0;
        int tick = 0;
        std::uint64_t checksum = 0;
    };

    /// How the race ended: no winner means a time-out.
    struct Outcome {
        std::optional<sim::PlayerSlot> winner;
    };

    bool HaveAllPlayers() const;
    bool AreTheMatchsPlayers(relay::RoomHost& room) const;
    void OnRaceEnded(const sim::EventRaceEnded& end);
    void Start(relay::RoomHost& room, sim::ByteSpan config);
    void Step(relay::RoomHost& room, int tick, const sim::TickInput& input);
    void Check(relay::RoomHost& room, const PendingChecksum& theirs);
    void CheckWaitingChecksums(relay::RoomHost& room);
    void Settle(relay::RoomHost& room, const Outcome& outcome);
    void Cancel(relay::RoomHost& room, const char* reason);

    RefereeOptions _options;
    Phase _phase = Phase::AwaitingSetUp;
    std::shared_ptr<sim::SimDispatcher> _dispatcher;
    std::shared_ptr<RefereeFeed> _feed;
    std::shared_ptr<sim::SimGame> _game;

    double _secondsSinceStart = 0;
    int _lastTick = 0;
    std::optional<Outcome> _outcome;
    std::vector<PendingChecksum> _waitingChecksums;
    std::set<int> _cheaters;
};

}  // namespace tandor::sandbox
