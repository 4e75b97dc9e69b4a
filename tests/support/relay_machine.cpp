/*
 * Puts a further player of a networked race into the test process. StartTicks makes a tick source
 * over the relay client and sends the runtime configuration; when the source reports the start,
 * Race builds a multiplayer simulation for the slot it was given and sends in the racer's bot
 * data. playerId has to name a known racer by then, since the result of the lookup is
 * dereferenced.
 */
#include "tests/support/relay_machine.h"

#include <vector>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/participants/runtime_player_helper.h"
#include "platform/relay/enet_network.h"
#include "simulation/rules/system_setup.h"

namespace tandor::test {

RelayMachine::RelayMachine()
    : network(relay::MakeEnetNetwork()), client(std::make_unique<relay::RelayClient>(*network)) {}

RelayMachine::~RelayMachine() {
    // The race holds the tick source, which holds the client.
    game.reset();
    _source.reset();
}

void RelayMachine::StartTicks() {
    if (_source) return;
    _source = std::make_shared<relay::RelayTickSource>(*client);
    // Set before Start, so that the handler is in place for whatever Start brings about. It
    // captures this, so the machine must outlive the source's calls.
    _source->GameStarted = [this](sim::ByteSpan config, sim::PlayerSlot slot) { Race(config, slot); };
    _source->Start(ServiceLocator::Get<sim::RuntimeConfig>()->ToByteArray());
}

void RelayMachine::Race(sim::ByteSpan config, sim::PlayerSlot slot) {
    sim::RaceSetup setup{.Config = sim::RuntimeConfig::FromByteArray(config),
                         .Assets = ServiceLocator::Get<BalancingManager>()->Assets(),
                         .Systems = sim::SystemSetup::CreateSystems(),
                         .AllowDebugCommands = true};
    game = std::make_shared<sim::SimGame>(
        std::move(setup), _source, nullptr,
        sim::SessionOptions{.mode = sim::SessionMode::Multiplayer, .localPlayers = {slot}});
    const auto racer = ServiceLocator::Get<PlayersDataManager>()->GetBotData(playerId);
    game->SendPlayerData(
        slot, RuntimePlayerHelper::GetLocalRuntimePlayerData(playerId, *racer, slot, std::vector<int>{101, 102}));
}

}  // namespace tandor::test
