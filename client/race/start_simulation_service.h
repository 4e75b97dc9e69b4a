#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/app/service_locator.h"
#include "client/race/relay/relay_link.h"
#include "platform/base/run_local.h"
#include "platform/engine/objects/component.h"
#include "platform/relay/relay_client.h"
#include "platform/sim/sim_bit_stream.h"

namespace tandor::sim {
class SimGame;
}

namespace tandor {

class RelayRace;

/// Starts the simulation of a relay race on this client, hands it the local player's record once it runs, and obeys
/// the room's referee.
class StartSimulationService : public Component, public relay::EventCallbacks {
public:
    enum class PhotonEventCode : std::uint8_t { EndGameByCheat = 111, ReleaseStuckWaitingPlayers = 112 };

    static constexpr float KickFromGameDelay = 3.0f;
    /// The relay's game must have started by then.
    static constexpr double START_TIMEOUT_SECONDS = 10;
    /// How long the room of the last start may be joined again by name.
    static constexpr double RECONNECTION_RECORD_SECONDS = 5 * 60;

    /// Called just before a relay race starts.
    static Callback<>& afterEnterToRace() {
        static RunLocal<Callback<>> callback;
        return *callback;
    }

    /// The game that has started is one that this client rejoined.
    Event<> OnGameStartFromReconnection;
    /// The room's server has released the players who waited for a race that never started: the load is called off,
    /// the player has been told, and the client leaves the room right after.
    Event<> WaitingPlayersReleased;

    /// The last start was a rejoin of a game that had been running on this client.
    bool FromReconnection = false;

    /// The connection of the running session; empty without one, and in a local race.
    Ref<IRelayLink> relayLink;

    /// A relay race runs on this client, over the connection given, which `relayLink` holds from now on.
    static Event<Ref<IRelayLink>>& RelayRaceStarted();

    /// Where and as whom the last room was joined, for a plain join after a failed rejoin.
    struct ReconnectionRecord {
        std::string room, region, appVersion, userId;
        double validUntil = 0;
    };

    /// Starts the relay race of the room that the client is in. There is no runner afterwards if that failed.
    virtual void StartGame(bool isSpectator);

    /// Starts the runner once the relay's game has adopted a set-up record. A snapshot is not used: a rejoin catches
    /// up from the relay's history.
    void StartQuantumGame(bool isSpectator, bool fromReconnection, sim::Bytes frameSnapshot, int frameSnapshotNumber);

    /// Between a start and its runner, or its failure.
    bool IsStarting() const { return _starting; }

    /// The room of the last start, whose race this client had running; empty before the first.
    const std::string& StartedRoom() const { return _startedRoom; }

    /// The room that this client last joined on this connection, while the record is valid.
    std::optional<ReconnectionRecord> RecordedConnection() const;

    /// The seed of a match: a hash of the text's 16-bit code units, two at a time.
    static std::int32_t StringHash(const std::string& text);

    /// False while no service is registered.
    static bool IsRejoin() {
        const auto service = ServiceLocator::TryGet<StartSimulationService>();
        return service && service->FromReconnection;
    }

    void OnEvent(std::uint8_t code, int senderActorNumber) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SubscribeCallbacks();
    void RecordJoinedRoom();
    void OnRelayGameStarted(sim::ByteSpan config, sim::PlayerSlot slot, bool isSpectator, int silentThroughTick);
    void OnGameStarted(sim::SimGame& game);
    void SendLocalPlayer(sim::SimGame& game);
    void DisconnectAfterRace(const std::shared_ptr<RelayRace>& race);
    void ReleaseStuckWaitingPlayers();
    void StopStuckRace();
    Routine KickAfterCheat();
    Routine FailStartAfterTimeout();
    Routine SendRecordIfMissing(int throughTick);

    std::shared_ptr<relay::RelayClient> _listenedClient;
    std::shared_ptr<RelayRace> _race;
    bool _starting = false;
    RoutineHandle _startTimeout;
    std::optional<ReconnectionRecord> _record;
    std::string _startedRoom;
    /// The game of the last fresh start has started on this client, so a rejoin of its room resumes it.
    bool _gameStartedHere = false;
};

}  // namespace tandor
