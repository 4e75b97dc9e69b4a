/*
 * Holds the authoritative course of one game: who sits in which slot, what each slot has sent, and
 * the finished ticks. `Seat` starts the clock, the `Take` methods fill one inbox a slot, and
 * `Advance` empties the inboxes into `_history` tick by tick. The length of `_history` is the
 * number of the last final tick, and entries are only ever appended.
 */
#include "platform/relay/room_game.h"

#include <algorithm>
#include <cmath>

namespace tandor::relay {

// The first call starts the clock and fixes the record, even with `racer` false; later records are
// ignored. Seats are never given up, so a user id keeps its slot for the whole game.
std::optional<sim::PlayerSlot> RoomGame::Seat(const std::string& userId, bool racer, sim::ByteSpan config, double now) {
    if (!_started) {
        _started = true;
        _startSeconds = now;
        _config.assign(config.begin(), config.end());
    }
    if (const auto slot = SlotOf(userId)) return slot;
    if (!racer || _seats.size() == sim::MAX_PLAYERS) return std::nullopt;
    _seats.push_back(userId);
    return sim::PlayerSlot::FromIndex(static_cast<int>(_seats.size()) - 1);
}

std::optional<sim::PlayerSlot> RoomGame::SlotOf(const std::string& userId) const {
    const auto seat = std::ranges::find(_seats, userId);
    if (seat == _seats.end()) return std::nullopt;
    return sim::PlayerSlot::FromIndex(seat - _seats.begin());
}

// Rounds down, so a tick counts once its whole length has passed: 2.5 ticks after the start give
// 2.
int RoomGame::ClockTick(double now) const {
    if (!_started) return 0;
    return static_cast<int>(std::floor((now - _startSeconds) * sim::TICKS_PER_SECOND));
}

bool RoomGame::TakeInputs(sim::PlayerSlot slot, const wire::Inputs& inputs) {
    if (!slot.IsValid()) return false;
    auto& waiting = _inboxes[slot.Index()].inputs;
    for (std::size_t index = 0; index < inputs.bits.size(); ++index) {
        // With 100 the last final tick, 101 to 700 are kept. A packet of three from 699 loses its
        // last entry and is still accepted; one that begins at 701 is refused.
        const int tick = inputs.firstTick + static_cast<int>(index);
        // Input is a state, not a deed: one that comes too late has been overtaken by the tick's final form.
        if (tick > LastFinalTick() && tick <= LastFinalTick() + MAX_TICKS_AHEAD) waiting[tick] = inputs.bits[index];
    }
    return inputs.firstTick <= LastFinalTick() + MAX_TICKS_AHEAD;
}

bool RoomGame::TakeCommand(sim::PlayerSlot slot, const wire::Command& command) {
    if (!slot.IsValid() || command.bytes.IsEmpty()) return false;
    auto& commands = _inboxes[slot.Index()].commands;
    if (commands.size() == MAX_WAITING_COMMANDS) return false;
    // In the order of their ticks; those for ticks gone by are due at once.
    const auto later = std::ranges::upper_bound(commands, command.tick, {}, &Waiting::tick);
    // Commands for the same tick stay in the order in which they arrived.
    commands.insert(later, {.tick = command.tick, .command = command.bytes});
    return true;
}

bool RoomGame::TakeRecord(sim::PlayerSlot slot, const wire::Record& record) {
    if (!slot.IsValid()) return false;
    Inbox& inbox = _inboxes[slot.Index()];
    // One record a slot for the whole game: `recordTaken` stays set after the first has gone into
    // a tick.
    if (inbox.recordTaken || inbox.record || record.bytes.empty()) return false;
    inbox.record = record;
    return true;
}

int RoomGame::Advance(double now, std::bitset<sim::MAX_PLAYERS> present) {
    if (!_started) return 0;
    const int first = LastFinalTick();
    while (LastFinalTick() < ClockTick(now)) {
        const int tick = LastFinalTick() + 1;
        sim::TickInput final;
        // Reads the previous tick from the back of `_history`, so it has to run before this tick
        // is appended.
        for (int slot = 0; slot < sim::MAX_PLAYERS; ++slot) final[slot] = Finalise(tick, slot, present[slot]);
        _history.push_back(std::move(final));
    }
    return LastFinalTick() - first;
}

sim::PlayerTick RoomGame::Finalise(int tick, int slot, bool present) {
    Inbox& inbox = _inboxes[slot];
    sim::PlayerTick final{.present = present};

    // Input that did not arrive in time stays what it was.
    final.input = _history.empty() ? 0 : _history.back()[slot].input;
    auto input = inbox.inputs.begin();
    for (; input != inbox.inputs.end() && input->first <= tick; ++input) final.input = input->second;
    inbox.inputs.erase(inbox.inputs.begin(), input);

    // At most one command goes into a tick. Of two that are both due at tick 5, the second goes
    // into tick 6.
    if (!inbox.commands.empty() && inbox.commands.front().tick <= tick) {
        final.command = inbox.commands.front().command;
        inbox.commands.pop_front();
    }
    if (inbox.record && inbox.record->tick <= tick) {
        final.record = std::move(inbox.record->bytes);
        inbox.record.reset();
        inbox.recordTaken = true;
    }
    return final;
}

}  // namespace tandor::relay
