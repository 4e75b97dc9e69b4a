/*
 * Adapts the general session to a race: the set-up becomes the first frame, typed commands and
 * player records are queued as bytes, and stage changes are raised as dispatcher events.
 */
#include "simulation/model/sim_game.h"

#include "simulation/model/sim_dispatcher.h"

namespace tandor::sim {

SimGame::SimGame(RaceSetup setup, std::shared_ptr<TickSource> source, SimDispatcher* dispatcher, SessionOptions options)
    : Session(std::make_unique<SimFrame>(std::move(setup)), std::move(source), dispatcher, std::move(options)),
      _listeners(dispatcher) {}

bool SimGame::SendCommand(PlayerSlot player, const SimCommand& command) {
    // One stream serves each call, so the previous command must be cleared out before the next is
    // written.
    _commandStream.Clear();
    WriteCommand(_commandStream, command);
    return QueueCommand(player, _commandStream.Written());
}

bool SimGame::SendCommand(const SimCommand& command) {
    // Without a local player the list has no front to read, so the command counts as dropped.
    return !LocalPlayers().empty() && SendCommand(LocalPlayers().front(), command);
}

bool SimGame::SendPlayerData(PlayerSlot player, const RuntimePlayer& record) {
    return QueueRecord(player, record.ToByteArray());
}

void SimGame::Announce(Stage stage) {
    if (!_listeners) return;
    switch (stage) {
        case Stage::Started: return _listeners->GameStarted.Raise(*this);
        case Stage::Updated: return _listeners->GameUpdated.Raise(*this);
        case Stage::Stopped: return _listeners->GameStopped.Raise(*this);
    }
}

}  // namespace tandor::sim
