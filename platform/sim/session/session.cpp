/*
 * Drives two frames from one source of ticks. An update advances the source, alternates between
 * stepping the verified frame on confirmed input and submitting polled local input, and last
 * extends the predicted frame. They share a ring of guesses: submitting fills the local slots,
 * predicting the others, and verifying compares the result with the confirmed tick, so that a
 * difference makes the next prediction start over. Unsynced events of both frames pass through one
 * ledger, which keeps a repeated tick from delivering them twice. Handlers may stop the session
 * midway, so the loops check for that.
 */
#include "platform/sim/session/session.h"

#include <algorithm>

#include "platform/sim/session/event_dispatcher.h"
#include "platform/sim/session/event_ledger.h"
#include "platform/sim/session/forced_rollback.h"
#include "platform/sim/session/tick_source.h"

namespace tandor::sim {

Session::Session(std::unique_ptr<Frame> start, std::shared_ptr<TickSource> source, Ref<EventDispatcher> dispatcher,
                 SessionOptions options)
    : _options(std::move(options)),
      _source(std::move(source)),
      _dispatcher(std::move(dispatcher)),
      _verified(std::move(start)),
      _predicted(_verified->Clone()),
      _ledger(std::make_unique<EventLedger>()) {
    if (_options.mode == SessionMode::Spectating) _options.localPlayers.clear();
    std::erase(_options.localPlayers, PlayerSlot());
    if (_options.forcedRollbackTicks > 0)
        _forcedRollback = std::make_unique<ForcedRollback>(*_verified, _options.forcedRollbackTicks);
}

// Defined here because the header only declares the types behind the unique pointers, and deleting
// them needs their full definitions.
Session::~Session() = default;

const Frame& Session::PredictedFrame() const {
    return _predicted->Number() > _verified->Number() ? *_predicted : *_verified;
}

bool Session::IsLocal(PlayerSlot player) const {
    return std::ranges::count(_options.localPlayers, player) > 0;
}

bool Session::QueueCommand(PlayerSlot player, ByteSpan command) {
    if (_stopped || !IsLocal(player)) return false;
    auto& commands = _outboxes[player.Index()].commands;
    if (commands.size() == MAX_QUEUED_COMMANDS || command.size() > CommandBytes::CAPACITY) {
        Log::Warning("A command of player {0} was dropped: it is too long, or too many are waiting", player);
        return false;
    }
    commands.emplace_back(command);
    return true;
}

bool Session::QueueRecord(PlayerSlot player, Bytes record) {
    if (_stopped || !IsLocal(player) || record.size() > PlayerTick::MAX_RECORD_BYTES) return false;
    // A newer record replaces one that no tick has taken yet.
    _outboxes[player.Index()].record = std::move(record);
    return true;
}

void Session::Update(double seconds) {
    if (_stopped || _updating) return;
    const Pin pin = TakePin();
    _updating = true;
    Guarded([&] {
        if (!_started) Start();
        _source->Advance(seconds);

        // A local source confirms a tick as soon as it is submitted, so the two take turns.
        const int lastTick = _verified->Number() + MAX_TICKS_PER_UPDATE;
        // Submitting is tried only when no confirmed tick is ready, and the loop ends when neither
        // can go on.
        while (!_stopped && _verified->Number() < lastTick && (VerifyNextTick() || SubmitNextTick())) {
        }
        Predict();
    });
    _updating = false;
    if (!_stopped) Announce(Stage::Updated);
}

void Session::Shutdown() {
    if (std::exchange(_stopped, true)) return;
    const Pin pin = TakePin();
    Announce(Stage::Stopped);
}

void Session::Start() {
    _started = true;
    Announce(Stage::Started);
    // No step leads to the start frame, so its events are delivered here.
    Deliver(*_verified);
}

int Session::Horizon() const {
    // With tick 100 verified and a target of 160, the limit is 145.
    return std::min(_source->TargetTick(), _verified->Number() + MAX_PREDICTED_TICKS);
}

bool Session::VerifyNextTick() {
    const int tick = _verified->Number() + 1;
    if (!_source->Take(tick, _lastConfirmed)) return false;
    // A guess counts as wrong only if the predicted frame has run it. The comparison includes
    // commands and records, which are never guessed for other players, so receiving one there also
    // causes a rollback.
    if (tick <= _predicted->Number() && GuessFor(tick) != _lastConfirmed) _mispredicted = true;

    _verified->Step(_lastConfirmed);
    CheckVerifiedFrame();
    if (_dispatcher) _dispatcher->TickVerified.Raise();
    Deliver(*_verified);
    return true;
}

bool Session::SubmitNextTick() {
    const int tick = std::max(_submittedTick, _verified->Number()) + 1;
    // At most 45 + 8 = 53 ticks lie beyond the verified one, so in the ring of 54 guesses no two
    // pending ticks share a place.
    if (tick > Horizon() + std::clamp(_source->InputDelay(), 0, MAX_INPUT_DELAY_TICKS)) return false;
    if (_options.mode == SessionMode::Spectating) return false;

    TickInput& local = GuessFor(tick) = {};
    for (const PlayerSlot player : _options.localPlayers) local[player.Index()] = Poll(player, tick);
    if (_stopped) return false;
    _submittedTick = tick;
    _source->Submit(tick, local);

    // A player joins on a verified tick only, so that no racer appears and vanishes again.
    for (PlayerTick& player : local) player.record.clear();
    return true;
}

PlayerTick Session::Poll(PlayerSlot player, int tick) {
    InputPoll poll{.Player = player, .Tick = tick};
    if (_dispatcher && !_stopped) _dispatcher->PollInput.Raise(poll);

    Outbox& outbox = _outboxes[player.Index()];
    PlayerTick wish{.present = true, .input = poll.Bits, .record = std::exchange(outbox.record, {})};
    // One command goes into each tick, so three waiting commands take three ticks.
    if (!outbox.commands.empty()) {
        wish.command = outbox.commands.front();
        outbox.commands.erase(outbox.commands.begin());
    }
    return wish;
}

void Session::Predict() {
    // A horizon that moved back must not take back what the player has seen.
    const int lastTick = std::max(std::min(Horizon(), _submittedTick), _predicted->Number());
    const bool mispredicted = std::exchange(_mispredicted, false);
    _rollbacks += mispredicted;
    if (lastTick <= _verified->Number()) return;
    // The last tick was fixed before this copy. With tick 101 verified against a wrong guess and
    // the prediction at 108, the copy goes back to 101 and the loop runs at least 102 to 108
    // again; otherwise prediction continues where it stopped.
    if (mispredicted || _predicted->Number() <= _verified->Number()) _predicted->CopyFrom(*_verified);

    while (!_stopped && _predicted->Number() < lastTick) {
        TickInput& guess = GuessFor(_predicted->Number() + 1);
        for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
            // Local slots keep what was polled, so a repeated prediction uses the same local
            // input.
            if (IsLocal(PlayerSlot::FromIndex(slot))) continue;
            guess[slot] = {.present = _lastConfirmed[slot].present, .input = _lastConfirmed[slot].input};
        }
        _predicted->Step(guess, /*predicted=*/true);
        Deliver(*_predicted);
    }
}

void Session::CheckVerifiedFrame() {
    const int tick = _verified->Number();
    if (_options.mode != SessionMode::Local && _options.reportChecksums && tick % CHECKSUM_INTERVAL == 0) {
        // The eight places cover 480 ticks: tick 540 gives 9 % 8 = 1 and overwrites tick 60.
        Snapshot& snapshot = _snapshots[tick / CHECKSUM_INTERVAL % _snapshots.size()];
        snapshot.tick = tick;
        snapshot.bytes.Clear();
        _verified->Write(snapshot.bytes);
        // A rejoin catches up from the start, and what it had seen before was checked then: reporting it again
        // would only send a burst of checksums that the server has let go.
        if (tick > _options.silentThroughTick) _source->ReportChecksum(tick, ChecksumOf(snapshot.bytes.Written()));
    }
    if (_forcedRollback && !_desync) {
        _desync = _forcedRollback->Check(*_verified, _lastConfirmed);
        if (_desync) Log::Error("Simulating up to tick {0} again gave a different frame.\n{1}", tick, *_desync);
    }
}

void Session::Deliver(Frame& frame) {
    if (frame.Number() <= _options.silentThroughTick) return;
    const bool verified = &frame == _verified.get();
    const auto isHeard = [this] { return _dispatcher && !_stopped; };

    for (const EventQueue::Entry& entry : frame.Events().Entries()) {
        if (entry.awaitsVerification && !verified) continue;
        // The verified run must reach the ledger even for an event already delivered, because that
        // is what marks it confirmed.
        if (!entry.synced && !_ledger->Note(entry.key, verified)) continue;
        SimEvent& event = frame.Events().EventOf(entry);
        event.DeliveredBy = this;
        if (isHeard()) _dispatcher->Publish(event);
    }
    // This follows the loop above, since an entry settled before the verified run had noted it
    // would be reported as cancelled.
    while (const auto settled = _ledger->TakeSettled(_verified->Number())) {
        if (isHeard())
            (settled->confirmed ? _dispatcher->EventConfirmed : _dispatcher->EventCancelled).Raise(settled->key);
    }
}

ByteSpan Session::SnapshotAt(int tick) const {
    const auto found = std::ranges::find(_snapshots, tick, &Snapshot::tick);
    return found == _snapshots.end() ? ByteSpan() : found->bytes.Written();
}

std::string Session::DescribeMismatch(int tick, ByteSpan theirSnapshot) const {
    const auto restore = [this](ByteSpan snapshot) {
        SimBitStream stream(snapshot);
        std::unique_ptr<Frame> frame = _verified->Clone();
        frame->Read(stream);
        return frame;
    };
    try {
        // The qualifier is needed because the member of the same name hides the free function.
        return sim::DescribeMismatch(*restore(SnapshotAt(tick)), *restore(theirSnapshot));
    } catch (const SimError& error) {
        return Format("The frames of tick {0} cannot be compared. {1}", tick, error.what());
    }
}

}  // namespace tandor::sim
