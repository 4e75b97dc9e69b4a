#pragma once

#include <array>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/relay/relay_client.h"
#include "platform/relay/relay_server.h"
#include "platform/relay/relay_tick_source.h"
#include "simulation/model/sim_dispatcher.h"
#include "simulation/model/sim_game.h"
#include "tests/simulation/races/scripted_race.h"
#include "tests/support/links/memory_network.h"

// A whole race of the shipped cards and tuning between two clients over the relay, refereed on the server, on an
// in-memory network and a clock that moves only when the race is run.

namespace tandor::relay::test {

/// What the links of one race suffer.
struct LinkFaults {
    /// A racer's link goes silent for long enough that its client gives up and rejoins.
    struct Cut {
        int racer = 0;
        double atSeconds = 0;
        double seconds = 0;
    };

    std::array<LinkConditions, 2> links;
    std::optional<Cut> cut;

    /// Delay, jitter, loss and reordering drawn from the seed, and now and then a cut.
    static LinkFaults Drawn(int seed);
    std::string Describe() const;
};

struct RelayRaceOptions {
    int seed = 1;
    LinkFaults faults;
    /// A race still running after this much time has gone wrong.
    double longestSeconds = 600;
};

/// How a race went. Every entry of `faults` says what went wrong, readably.
struct RelayRaceReport {
    std::vector<std::string> faults;
    /// Ticks whose checksums disagree between the clients, or that the referee found false.
    int desyncs = 0;
    /// Ticks whose checksums both clients and the referee had.
    int comparedChecksums = 0;
    /// Inputs outside the cut and the sessions' first second, and those of them that the server did not get in time.
    int checkedInputs = 0;
    int lateInputs = 0;
    int rejoins = 0;
    int rollbacks = 0;
    double raceSeconds = 0;
    std::optional<std::string> winner;
};

/// The server's view of the room: the confirmed ticks, the checksums and events that the referee saw and sent, and
/// its verdict.
struct RoomWatch {
    std::vector<sim::TickInput> ticks;
    std::vector<std::uint8_t> events;
    std::map<int, std::map<std::string, std::uint64_t>> checksums;
    std::vector<std::optional<std::string>> results;
    int cancels = 0;
};

/// Drives one player of a race from the predicted frame: ends the intro, steers, plays cards and boosts.
class RaceDriver {
public:
    explicit RaceDriver(int seed) : _driver(seed) {}

    /// For a new session of the same race.
    void Restart() { _introEnded = false; }
    void Poll(sim::SimGame& game, sim::InputPoll& poll);

    /// The next input that is polled in the race proper changes lane; its tick is kept.
    void ChangeLane() { _changingLane = true; }
    std::optional<int> laneChangeTick;

private:
    sim::test::ScriptedDriver _driver;
    bool _introEnded = false;
    bool _changingLane = false;
};

/// A player's client with its race, which it starts again as the same player after its link was lost.
class RelayRacer : public Tracked {
public:
    RelayRacer(Network& network, std::string name, int seed);
    ~RelayRacer() override;

    /// Connects and joins the match's room, whose referee starts the game.
    void Enter(const ClientSettings& settings, const std::string& room);

    /// One frame: the relay client, then the race.
    void Update(double seconds);

    /// Once the link is back, after the client gave up on it.
    bool mayRejoin = true;

    RelayClient client;
    const std::string name;
    RaceDriver driver;

    sim::SimGame* Game() const;
    int Verified() const { return Game() ? Game()->Verified().Number() : _lastVerified; }
    int Rejoins() const { return _rejoins; }
    int Rollbacks() const;

    /// What this player's sessions submitted for each tick, their checksums, and how the race ended for them.
    struct Submission {
        int tick = 0;
        /// None for a tick that was final already.
        std::optional<sim::InputBits> input;
        sim::CommandBytes command;
    };
    std::vector<Submission> submitted;
    std::map<int, std::uint64_t> checksums;
    std::optional<sim::PlayerSlot> slot;
    std::optional<std::optional<sim::PlayerSlot>> ended;
    /// Spans of ticks, from first to past the last, whose input may come too late: the first second of the race, and
    /// from just before a cut until the session that comes back has settled.
    std::vector<std::pair<int, int>> unreliableTicks;
    /// Checksums of one tick that a later session of this client computed otherwise.
    int selfDisagreements = 0;

private:
    struct Session;
    class WatchedSource;

    void StartSession();
    void OnGameStarted(sim::ByteSpan config, sim::PlayerSlot slot);
    void Poll(sim::InputPoll& poll);

    int _seed;
    std::string _room;
    sim::RuntimePlayer _record;
    std::unique_ptr<Session> _session;
    std::vector<std::unique_ptr<Session>> _ended;
    int _lastVerified = -1;
    int _rejoins = 0;
    bool _joining = false;
};

class RelayRace {
public:
    static constexpr double FRAME = 1.0 / sim::TICKS_PER_SECOND;

    explicit RelayRace(RelayRaceOptions options);
    ~RelayRace();

    /// A frame of 1/60 s for the server and both clients.
    void Frame();
    void Run(double seconds);

    bool IsOver() const;
    /// Runs until all three have seen the end, or the longest race is over; then checks everything.
    RelayRaceReport RunToEnd();
    RelayRaceReport Check() const;

    ManualClock clock;
    MemoryNetwork network{clock};
    std::unique_ptr<RelayServer> server;
    std::array<std::unique_ptr<RelayRacer>, 2> racers;
    RoomWatch watch;

private:
    void ApplyCut();
    void CheckInputs(const RelayRacer& racer, RelayRaceReport& report) const;
    void CheckChecksums(RelayRaceReport& report) const;
    void CheckEnd(RelayRaceReport& report) const;

    RelayRaceOptions _options;
    std::string _room;
    /// The last tick before all three had seen the end; ticks after it are left unchecked.
    int _endTick = INT_MAX;
    std::optional<double> _cutEnd;
};

}  // namespace tandor::relay::test
