#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/sim/frame/tick_input.h"
#include "platform/sim/sim_bit_stream.h"

namespace tandor::sim {

class EventDispatcher;
class EventLedger;
class ForcedRollback;
class Frame;
class TickSource;

enum class SessionMode { Local, Multiplayer, Spectating };

/// How a session takes part in a simulation.
struct SessionOptions {
    SessionMode mode = SessionMode::Local;

    /// The slots that this machine plays; none for a spectator or a referee.
    std::vector<PlayerSlot> localPlayers;

    /// For a rejoin: the last verified tick of the earlier session, whose events the client has had already.
    int silentThroughTick = -1;

    /// For tests: when above 0, each run of this many ticks is rolled back, simulated again and compared.
    int forcedRollbackTicks = 0;

    /// Off in production. A local session never reports any.
    bool reportChecksums = true;
};

/// Runs a simulation over a source of ticks.
///
/// The verified frame follows the confirmed ticks. The predicted frame runs ahead of it on the local players' input
/// and the guess that the others keep theirs, and is rolled back when a confirmed tick proves a guess wrong.
///
/// Hold a session by a shared pointer: a handler may then shut it down, and even drop it, in the middle of an update.
class Session : public Tracked {
public:
    /// Beyond this many unconfirmed ticks the session stalls, and the input that it asks for after the stall comes
    /// late. A relay race at 150 ms round trip with jitter runs up to 27 ahead, and a lossy link that loses several
    /// resends in a row holds the final ticks back for up to 600 ms more.
    static constexpr int MAX_PREDICTED_TICKS = 45;
    static constexpr int MAX_INPUT_DELAY_TICKS = 8;

    /// Catching up is spread over several updates, so that the client goes on drawing and answering the network: two
    /// seconds of race, which a slow machine runs well within the relay's link time-out.
    static constexpr int MAX_TICKS_PER_UPDATE = 120;
    static constexpr int MAX_QUEUED_COMMANDS = 64;
    static constexpr int CHECKSUM_INTERVAL = 60;

    ~Session() override;

    /// Runs the ticks that are due and delivers their events. The first update starts the game.
    void Update(double seconds = 1.0 / TICKS_PER_SECOND);

    /// Nothing is simulated or delivered after this. The frames stay readable.
    void Shutdown();
    bool IsRunning() const { return !_stopped; }

    SessionMode Mode() const { return _options.mode; }
    const std::vector<PlayerSlot>& LocalPlayers() const { return _options.localPlayers; }

    /// How often a wrong guess made the predicted frame start over.
    int Rollbacks() const { return _rollbacks; }

    /// The first mismatch that a forced rollback found.
    const std::optional<std::string>& Desync() const { return _desync; }

    /// The verified frame of one of the last few reported checksums, as `Frame::Write` writes it; else empty.
    ByteSpan SnapshotAt(int tick) const;

    /// A readable comparison of our snapshot of a tick with a peer's.
    std::string DescribeMismatch(int tick, ByteSpan theirSnapshot) const;

protected:
    enum class Stage { Started, Updated, Stopped };

    Session(std::unique_ptr<Frame> start, std::shared_ptr<TickSource> source, Ref<EventDispatcher> dispatcher,
            SessionOptions options);

    const Frame& VerifiedFrame() const { return *_verified; }

    /// The verified frame while nothing is predicted.
    const Frame& PredictedFrame() const;

    /// Both return false, and send nothing, for a slot that is not local or when there is no room.
    bool QueueCommand(PlayerSlot player, ByteSpan command);
    bool QueueRecord(PlayerSlot player, Bytes record);

private:
    /// What a local player has sent and no tick has taken yet.
    struct Outbox {
        std::vector<CommandBytes> commands;
        Bytes record;
    };

    struct Snapshot {
        int tick = -1;
        SimBitStream bytes;
    };

    virtual void Announce(Stage stage) = 0;

    bool IsLocal(PlayerSlot player) const;
    int Horizon() const;
    TickInput& GuessFor(int tick) { return _guesses[tick % _guesses.size()]; }

    void Start();
    bool VerifyNextTick();
    bool SubmitNextTick();
    PlayerTick Poll(PlayerSlot player, int tick);
    void Predict();
    void CheckVerifiedFrame();
    void Deliver(Frame& frame);

    SessionOptions _options;
    std::shared_ptr<TickSource> _source;
    Ref<EventDispatcher> _dispatcher;
    std::unique_ptr<Frame> _verified;
    std::unique_ptr<Frame> _predicted;
    std::unique_ptr<EventLedger> _ledger;
    std::unique_ptr<ForcedRollback> _forcedRollback;

    std::array<Outbox, MAX_PLAYERS> _outboxes;
    std::array<TickInput, MAX_PREDICTED_TICKS + MAX_INPUT_DELAY_TICKS + 1> _guesses;
    TickInput _lastConfirmed;
    std::array<Snapshot, 8> _snapshots;
    std::optional<std::string> _desync;

    int _submittedTick = 0;
    int _rollbacks = 0;
    bool _mispredicted = false;
    bool _started = false;
    bool _updating = false;
    bool _stopped = false;
};

}  // namespace tandor::sim
