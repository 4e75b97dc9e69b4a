/*
 * Lets a second machine follow the client under test into a room and race against it, one OnUpdate
 * at a time. The first update with a room name connects; updates go on to service the client, try
 * to join, and hand the current room to Take, which raises the count of loaded scenes and starts
 * the ticks when the room's properties call for it. Once there is a game, it is advanced and its
 * intro skipped.
 */
#include "tests/support/rival_machine.h"

#include "client/app/service_locator.h"
#include "client/race/relay/photon_room_service.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "simulation/model/commands.h"

namespace tandor::test {

sim::EGameplayState RivalMachine::State() const {
    return game->Verified().Singleton<sim::GameplayState>().state;
}

void RivalMachine::OnUpdate() {
    if (room.empty()) return;
    if (!_connecting) {
        _connecting = true;
        client->UserId = playerId;
        client->StateChanged = [](relay::ClientState, relay::ClientState to) {
            Log::Info("[RivalMachine] {0}", relay::NameOf(to));
        };
        client->ConnectUsingSettings({.nameServer = nameServer, .appId = "tandor", .fixedRegion = "eu"});
    }
    client->Service();
    // The client makes the room; until then a join finds none, and is tried again.
    if (client->State() == relay::ClientState::ConnectedToMaster &&
        ServiceLocator::Get<PhotonRoomService>()->PlayerCount() > 0) {
        client->OpJoinRoom({.roomName = room});
    }
    if (const relay::RoomState* joined = client->CurrentRoom()) Take(*joined);
    if (game) game->Update(realTime ? Time::RealDelta() : Time::Delta());
    if (game && !_skipped && State() == sim::EGameplayState::IntroCinematics) {
        _skipped = game->SendCommand(
            sim::EndedCurrentCinematicCommand{.PlayerId = static_cast<std::uint8_t>(Slot().Index()), .Skipped = true});
    }
}

void RivalMachine::Take(const relay::RoomState& joined) {
    const auto loaded = joined.properties.find("PLAYERS_WITH_LOADED_SCENE");
    if (loaded != joined.properties.end() && !_counted) {
        // Adds this machine to the stored count, so 1 becomes 2. _counted stays false if the call
        // returns false, and the next update tries again.
        _counted = client->OpSetRoomProperties({{loaded->first, std::get<std::int64_t>(loaded->second) + 1}});
    }
    if (joined.properties.contains("STARTED") && !TicksStarted()) StartTicks();
}

}  // namespace tandor::test
