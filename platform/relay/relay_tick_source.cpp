#include "platform/relay/relay_tick_source.h"

#include <algorithm>
#include <cmath>

namespace tandor::relay {

RelayTickSource::RelayTickSource(RelayClient& client) : _client(client) {
    _client.SetGameListener(this);
}

RelayTickSource::~RelayTickSource() {
    if (_client.GameListenerIs(this)) _client.SetGameListener(nullptr);
}

bool RelayTickSource::Start(sim::ByteSpan config, bool racer) {
    return _client.SendToGame(wire::StartGame{.racer = racer, .config = {config.begin(), config.end()}});
}

void RelayTickSource::OnGameMessage(const wire::Message& message) {
    if (const auto* started = std::get_if<wire::GameStarted>(&message)) {
        if (_started) return;
        _started = true;
        _slot = started->slot;
        _config = started->config;
        Sample(started->serverTick);
        if (GameStarted) GameStarted(_config, _slot);
    } else if (const auto* final = std::get_if<wire::FinalTicks>(&message)) {
        if (!_started) return;
        Sample(final->serverTick);
        for (std::size_t index = 0; index < final->ticks.size(); ++index) {
            // Reliable delivery keeps them in order; anything before the next one is a repeat.
            if (final->firstTick + static_cast<int>(index) != _nextFinal) continue;
            _finals.push_back(final->ticks[index]);
            ++_nextFinal;
        }
        _unconfirmed.erase(_unconfirmed.begin(), _unconfirmed.lower_bound(_nextFinal));
    }
}

void RelayTickSource::Sample(int serverTick) {
    _knownFinal = std::max(_knownFinal, serverTick);
    // The server was at this tick half a round trip ago. Jitter only ever makes a message late, so the estimate
    // follows an early one at once and a late one slowly.
    const double sample =
        serverTick + _client.RoundTripTime() / 2 * sim::TICKS_PER_SECOND - _seconds * sim::TICKS_PER_SECOND;
    // Messages that arrive in one frame are one reading of the clock, the newest: a lost one holds back those behind
    // it, and a burst of stale readings would each drag the estimate back.
    if (_sampledFrame == _frames) {
        if (sample <= _frameSample) return;
    } else {
        _sampledFrame = _frames;
        _offsetBeforeFrame = _offsetTicks;
    }
    _frameSample = sample;
    if (!_offsetBeforeFrame || sample > *_offsetBeforeFrame) {
        _offsetTicks = sample;
    } else {
        _offsetTicks = *_offsetBeforeFrame + (sample - *_offsetBeforeFrame) * 0.02;
    }
}

double RelayTickSource::ServerTick() const {
    return _offsetTicks ? _seconds * sim::TICKS_PER_SECOND + *_offsetTicks : 0.0;
}

void RelayTickSource::Advance(double seconds) {
    _seconds += std::max(0.0, seconds);
    ++_frames;
}

int RelayTickSource::TargetTick() const {
    if (!_started) return 0;
    // A tick that the server has finalised takes no more input: until all of them are here, nothing is predicted.
    if (LastFinalTick() < _knownFinal) return LastFinalTick();
    const double ahead = (_client.RoundTripTime() / 2 + MARGIN_SECONDS) * sim::TICKS_PER_SECOND;
    return std::max(LastFinalTick(), static_cast<int>(std::lround(ServerTick() + ahead)));
}

void RelayTickSource::Submit(int tick, const sim::TickInput& local) {
    if (!_slot.IsValid()) return;
    const sim::PlayerTick& mine = local[_slot.Index()];
    if (!mine.command.IsEmpty()) _client.SendToGame(wire::Command{.tick = tick, .bytes = mine.command});
    if (!mine.record.empty()) _client.SendToGame(wire::Record{.tick = tick, .bytes = mine.record});
    if (tick <= _knownFinal) return;
    _unconfirmed[tick] = mine.input;
    SendInputs();
}

void RelayTickSource::SendInputs() {
    // The newest consecutive run of unconfirmed ticks.
    wire::Inputs inputs;
    int tick = _unconfirmed.rbegin()->first;
    for (auto each = _unconfirmed.rbegin();
         each != _unconfirmed.rend() && each->first == tick && inputs.bits.size() < MAX_REPEATED_INPUTS; ++each, --tick)
        inputs.bits.push_back(each->second);
    std::ranges::reverse(inputs.bits);
    inputs.firstTick = tick + 1;
    _client.SendToGame(inputs, Channel::Unreliable);
}

bool RelayTickSource::Take(int tick, sim::TickInput& confirmed) {
    if (_finals.empty() || tick != LastFinalTick() - static_cast<int>(_finals.size()) + 1) return false;
    confirmed = std::move(_finals.front());
    _finals.pop_front();
    return true;
}

void RelayTickSource::ReportChecksum(int tick, std::uint64_t checksum) {
    _client.SendToGame(wire::Checksum{.tick = tick, .value = checksum});
}

}  // namespace tandor::relay
