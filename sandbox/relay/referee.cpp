/*
 * Runs the referee's own copy of a room's race from the ticks that the relay confirms, and turns
 * its end into a verdict for the match desk. The relay's callbacks drive a phase that only moves
 * forward, and Settled is final. A confirmed tick goes into the feed, the game's update takes it
 * out, and the game's own checksums come back through the same feed to be compared with the
 * clients'. After the verdict the game is shut down but kept, so that late checksums can still be
 * compared.
 */
#include "sandbox/relay/referee.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/base/log.h"
#include "platform/sim/session/tick_source.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_dispatcher.h"
#include "simulation/model/sim_game.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/system_setup.h"

namespace tandor::sandbox {

/// The room's confirmed ticks, and the referee's own checksums of them.
class RefereeFeed : public sim::TickSource {
public:
    /// Enough to compare a peer's checksum that comes half a minute after the referee's own.
    static constexpr std::size_t KEPT_CHECKSUMS = 32;

    void Append(const sim::TickInput& tick) { _ticks.push_back(tick); }

    // The tick number asked for is ignored: ticks leave in the order they came, which fits because
    // OnTickConfirmed lets through only consecutive ones. With nothing queued, `confirmed` is left
    // as it was.
    bool Take(int /*tick*/, sim::TickInput& confirmed) override {
        if (_ticks.empty()) return false;
        confirmed = std::move(_ticks.front());
        _ticks.pop_front();
        return true;
    }

    // The map is sorted by tick, so its first entry is the earliest: the 33rd checksum pushes out
    // the lowest tick. A second report of a tick replaces the first.
    void ReportChecksum(int tick, std::uint64_t checksum) override {
        _checksums[tick] = checksum;
        if (_checksums.size() > KEPT_CHECKSUMS) _checksums.erase(_checksums.begin());
    }

    // Empty both for a tick whose checksum has been dropped and for one that was never reported.
    std::optional<std::uint64_t> ChecksumAt(int tick) const {
        const auto found = _checksums.find(tick);
        return found == _checksums.end() ? std::nullopt : std::optional{found->second};
    }

    /// The earliest tick whose checksum is still kept.
    int OldestChecksumTick() const { return _checksums.empty() ? 0 : _checksums.begin()->first; }

private:
    std::deque<sim::TickInput> _ticks;
    std::map<int, std::uint64_t> _checksums;
};

namespace {

/// A checksum from further ahead than this cannot be of a tick that the room is about to confirm.
constexpr int CHECKSUM_LOOKAHEAD_TICKS = 10 * sim::TICKS_PER_SECOND;

/// So that a flood of checksums from ahead cannot fill the memory.
constexpr std::size_t MAX_WAITING_CHECKSUMS = 64;

// Tick 0 is a multiple of the interval too, so it has to be ruled out by itself, along with
// negative ticks from a peer.
bool IsChecksumTick(int tick) {
    return tick > 0 && tick % sim::Session::CHECKSUM_INTERVAL == 0;
}

}  // namespace

Referee::Referee(RefereeOptions options) : _options(std::move(options)) {}

// Settle and Cancel shut the game down without letting go of it, so this may be the second call on
// the same game.
Referee::~Referee() {
    if (_game) _game->Shutdown();
}

// Only the first record is tried, even if it failed. What Start throws on a bad record ends here
// as a cancelled match and does not reach the relay.
void Referee::OnGameStarted(relay::RoomHost& room, sim::ByteSpan config) {
    if (_phase != Phase::AwaitingSetUp) {
        Log::Warning("[Referee] Room {0} started its game again; the first set-up record stands", room.RoomName());
        return;
    }
    try {
        Start(room, config);
    } catch (const std::exception& error) {
        Log::Error("[Referee] Room {0} cannot race on its set-up record. {1}", room.RoomName(), error.what());
        Cancel(room, "its set-up record cannot run");
    }
}

// The phase changes only after everything that can throw, and a throw may leave `_game` empty,
// which Cancel allows for.
void Referee::Start(relay::RoomHost& room, sim::ByteSpan config) {
    sim::RaceSetup setup = sim::SystemSetup::CreateRace(sim::RuntimeConfig::FromByteArray(config), *_options.assets,
                                                        _options.allowDebugCommands);
    _dispatcher = std::make_shared<sim::SimDispatcher>();
    // Subscribed before the game exists, so that no end of a race goes unheard. The game gets a
    // bare pointer to the dispatcher, which this object must therefore keep alive.
    _dispatcher->On<sim::EventRaceEnded>().Subscribe(*this, &Referee::OnRaceEnded);
    _feed = std::make_shared<RefereeFeed>();
    _game = std::make_shared<sim::SimGame>(std::move(setup), _feed, _dispatcher.get(),
                                           sim::SessionOptions{.mode = sim::SessionMode::Spectating});
    _game->Update(0);
    _phase = Phase::AwaitingPlayers;
    Log::Info("[Referee] Room {0} races", room.RoomName());
}

void Referee::OnTickConfirmed(relay::RoomHost& room, int tick, const sim::TickInput& input) {
    if (_phase != Phase::AwaitingPlayers && _phase != Phase::Racing) return;
    // The feed goes by order and not by number, so a gap or a repeat would shift all later input.
    // With `_lastTick` at 7 only tick 8 passes; 7 or 9 is left out and `_lastTick` stays at 7. The
    // first tick taken is 1.
    if (tick != _lastTick + 1) {
        Log::Warning("[Referee] Room {0} confirmed tick {1} after {2}; it is left out", room.RoomName(), tick,
                     _lastTick);
        return;
    }
    _lastTick = tick;
    Step(room, tick, input);
}

// The order matters: the tick must be in the feed before the update, and the players and checksums
// are read from the verified frame that the update leaves behind.
void Referee::Step(relay::RoomHost& room, int tick, const sim::TickInput& input) {
    _feed->Append(input);
    _game->Update();
    if (_phase == Phase::AwaitingPlayers && HaveAllPlayers()) {
        // Anybody who signed in may make a room of the match's name.
        if (!AreTheMatchsPlayers(room)) {
            Log::Error("[Referee] The racers of room {0} are not the players of that match; it is not refereed",
                       room.RoomName());
            // Settled without a word to the desk, because a verdict from these strangers' room
            // would fall on the real match of that name.
            _phase = Phase::Settled;
            _game->Shutdown();
            return;
        }
        Log::Info("[Referee] Both racers of room {0} are in by tick {1}", room.RoomName(), tick);
        _phase = Phase::Racing;
    }
    CheckWaitingChecksums(room);
    // OnRaceEnded only notes the outcome. Settling waits until the update has returned, since it
    // shuts down the very game that raises the event.
    if (_outcome) Settle(room, *_outcome);
}

bool Referee::HaveAllPlayers() const {
    for (int slot = 0; slot < sim::RACER_COUNT; ++slot) {
        if (!_game->Verified().GetPlayerData(sim::PlayerSlot::FromIndex(slot))) return false;
    }
    return true;
}

// Both lists are sorted because slots and desk need not agree on the order: b, a matches a, b,
// while one player in both slots gives a, a and fails. An unknown or settled match has no members,
// so it never matches. Call it only once HaveAllPlayers is true, as the records are used without a
// null check.
bool Referee::AreTheMatchsPlayers(relay::RoomHost& room) const {
    std::vector<std::string> members = _options.desk.membersOf(room.RoomName());
    std::vector<std::string> racers;
    for (int slot = 0; slot < sim::RACER_COUNT; ++slot) {
        const sim::RuntimePlayer* record = _game->Verified().GetPlayerData(sim::PlayerSlot::FromIndex(slot));
        racers.push_back(record->playfabId.value_or(""));
    }
    std::ranges::sort(members);
    std::ranges::sort(racers);
    return members == racers;
}

// The first end stands. A time-out still sets `_outcome`, with an empty winner inside, so "ended
// without a winner" stays distinct from "not ended yet".
void Referee::OnRaceEnded(const sim::EventRaceEnded& end) {
    if (_outcome) return;
    _outcome = Outcome{.winner = end.winner.IsValid() && !end.raceTimedOut ? std::optional{end.winner.PlayerRef}
                                                                           : std::nullopt};
}

void Referee::OnChecksum(relay::RoomHost& room, const relay::RoomMember& from, int tick, std::uint64_t checksum) {
    // There is no game before the set-up record has come, or after one that could not be built,
    // and so nothing to compare with.
    if (!_game) return;
    // The clients' frames go on after the end of the race, which the referee no longer follows: they prove nothing.
    if (_phase == Phase::Settled && tick > _lastTick) return;
    const PendingChecksum theirs{.actorNumber = from.actorNumber, .tick = tick, .checksum = checksum};
    if (!IsChecksumTick(tick) || tick > _lastTick + CHECKSUM_LOOKAHEAD_TICKS) {
        Log::Warning("[Referee] Actor {0} of room {1} sent a checksum of tick {2}, which no client reports",
                     from.actorNumber, room.RoomName(), tick);
        return;
    }
    // A tick already verified is compared at once, even after the race is settled; a later one
    // waits for CheckWaitingChecksums.
    if (tick <= _game->Verified().Number()) return Check(room, theirs);
    // The limit is shared by the whole room, and a full list turns the newcomer away rather than
    // dropping an older entry.
    if (_waitingChecksums.size() == MAX_WAITING_CHECKSUMS) {
        Log::Warning("[Referee] Actor {0} of room {1} is far ahead with its checksums", from.actorNumber,
                     room.RoomName());
        return;
    }
    _waitingChecksums.push_back(theirs);
}

// Partition moves the entries still ahead to the front and gives back the rest. With 120 verified
// and 180, 60, 120 waiting, 180 stays and the other two are checked, in no promised order. They
// are copied out and erased first, so that Check runs with no iterators into the list.
void Referee::CheckWaitingChecksums(relay::RoomHost& room) {
    const int verified = _game->Verified().Number();
    const auto due =
        std::ranges::partition(_waitingChecksums, [&](const auto& theirs) { return theirs.tick > verified; });
    const std::vector<PendingChecksum> checked{due.begin(), due.end()};
    _waitingChecksums.erase(due.begin(), due.end());
    for (const PendingChecksum& theirs : checked) Check(room, theirs);
}

void Referee::Check(relay::RoomHost& room, const PendingChecksum& theirs) {
    const std::optional<std::uint64_t> ours = _feed->ChecksumAt(theirs.tick);
    if (!ours) {
        Log::Warning(
            "[Referee] Actor {0} of room {1} sent the checksum of tick {2} too late to compare (kept from {3})",
            theirs.actorNumber, room.RoomName(), theirs.tick, _feed->OldestChecksumTick());
        return;
    }
    // The comparison comes first, so that a matching checksum never enters the set. The insertion
    // fails for an actor already in it, which limits the event to one for each actor. Neither
    // phase nor outcome changes: the race goes on to its own end.
    if (*ours == theirs.checksum || !_cheaters.insert(theirs.actorNumber).second) return;
    Log::Warning("[Referee] Actor {0} of room {1} has another frame at tick {2}", theirs.actorNumber, room.RoomName(),
                 theirs.tick);
    room.SendEvent(static_cast<std::uint8_t>(RefereeEvent::EndGameByCheat), theirs.actorNumber);
}

// Time counts only between the set-up and the last player's record. Negative steps count as 0. At
// 29.9 s a step of 0.2 s gives 30.1 and calls the match off, and the Settled phase keeps that from
// happening twice.
void Referee::OnUpdate(relay::RoomHost& room, double seconds) {
    if (_phase != Phase::AwaitingPlayers) return;
    _secondsSinceStart += std::max(seconds, 0.0);
    if (_secondsSinceStart < PLAYER_RECORD_WAIT_SECONDS) return;
    Log::Warning("[Referee] Room {0} has waited {1} s for its racers' records", room.RoomName(), _secondsSinceStart);
    room.SendEvent(static_cast<std::uint8_t>(RefereeEvent::ReleaseStuckWaitingPlayers));
    Cancel(room, "a racer's record never came");
}

// Before the race the match is cancelled and counts for nobody. Once it runs, a closed room is
// reported as a race without a winner, the same verdict as a time-out.
void Referee::OnRoomClosed(relay::RoomHost& room) {
    switch (_phase) {
        case Phase::AwaitingSetUp:
        case Phase::AwaitingPlayers: return Cancel(room, "it closed before the race");
        case Phase::Racing: return Settle(room, Outcome{});
        case Phase::Settled: return;
    }
}

// The phase is set first, so that the match gets no second verdict. A refusal by the desk is
// logged and not tried again.
void Referee::Settle(relay::RoomHost& room, const Outcome& outcome) {
    _phase = Phase::Settled;
    std::optional<std::string> winner;
    if (outcome.winner) {
        const sim::RuntimePlayer* record = _game->Verified().GetPlayerData(*outcome.winner);
        // A winner whose record has no id becomes an empty string and not an empty optional, which
        // would tell the desk that nobody won.
        winner = record && record->playfabId ? *record->playfabId : "";
    }
    Log::Info("[Referee] Room {0} ends, won by {1}", room.RoomName(), winner ? *winner : "nobody");
    if (!_options.desk.reportResult(room.RoomName(), winner))
        Log::Warning("[Referee] The backend refused the result of match {0}", room.RoomName());
    if (_game) _game->Shutdown();
}

// Can run before there is a game, when the room closes early or its set-up fails, hence the check
// at the end.
void Referee::Cancel(relay::RoomHost& room, const char* reason) {
    _phase = Phase::Settled;
    Log::Info("[Referee] Match {0} is called off: {1}", room.RoomName(), reason);
    if (!_options.desk.cancelMatch(room.RoomName()))
        Log::Warning("[Referee] The backend refused to call off match {0}", room.RoomName());
    if (_game) _game->Shutdown();
}

}  // namespace tandor::sandbox
