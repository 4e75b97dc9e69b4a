/*
 * Turns the room this client is in into a running relay race. StartQuantumGame offers the relay a
 * set-up record made from the registered config, a seed and the room's map; the record that the
 * relay's game adopts comes back through OnRelayGameStarted, which starts the SimRunner on the
 * race's tick source. Once the simulation runs, OnGameStarted sends the player's data, announces a
 * rejoin or makes the spectator's view. The current attempt lives in _race, while _starting and a
 * timeout cover the gap before the runner exists; a failure in that gap drops _race.
 */
#include "client/race/start_simulation_service.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/competition/decks_service.h"
#include "client/race/connection_flow.h"
#include "client/race/game_manager.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/participants/runtime_player_helper.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/running/sim_runner.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "platform/base/time.h"
#include "platform/relay/relay_tick_source.h"
#include "simulation/model/sim_game.h"

namespace tandor {

/// A relay race's tick source, with the client that it runs over, which must outlive it.
class RelayRace final : public Tracked, public IRelayLink {
public:
    explicit RelayRace(std::shared_ptr<relay::RelayClient> client)
        : _client(std::move(client)), _ticks(std::make_unique<relay::RelayTickSource>(*_client)) {}

    relay::RelayTickSource& Ticks() { return *_ticks; }
    relay::RelayClient& Client() { return *_client; }

    bool IsConnected() const override { return _client->InRoom(); }
    // Scaled by 1000 and cut to a whole number, so 0.25 becomes 250.
    int RoundTripTime() const override { return static_cast<int>(_client->RoundTripTime() * 1000); }
    std::string CloudRegion() const override { return _client->CloudRegion(); }

private:
    // Declared before _ticks on purpose: members are built in this order and destroyed in reverse,
    // so the tick source is made from a live client and goes before it.
    std::shared_ptr<relay::RelayClient> _client;
    std::unique_ptr<relay::RelayTickSource> _ticks;
};

namespace {

constexpr const char* RUNNER_ID = "Multiplayer";
constexpr const char* STUCK_TITLE = "CAUTION!";
constexpr const char* STUCK_TEXT = "Your opponent has disconnected";

void Report(const std::string& step) {
    SendConnectionFlow("quantum", step);
}

Ref<PhotonConnectionService> Connection() {
    return ServiceLocator::TryGet<PhotonConnectionService>();
}

std::shared_ptr<relay::RelayClient> CurrentClient() {
    const auto connection = Connection();
    return connection ? connection->Client() : nullptr;
}

/// The selected deck, or when there is none a deck of the game's own, so that the race is never played empty-handed.
std::vector<int> LocalDeckIds() {
    const SharedDeck selected = DecksService::SelectedDeck();
    if (selected && !selected->CardIntIds.empty()) return selected->CardIntIds;
    const DeckList& decks = DecksService::LocalDBDecks();
    // Without any local deck either, the list holds the single id 0 and is still not empty.
    return decks.empty() ? std::vector<int>{0} : decks.front()->CardIntIds;
}

// With no game manager registered, the race counts as a local one.
bool IsMultiplayer() {
    const auto game = ServiceLocator::TryGet<GameManager>();
    return game && game->IsMultiplayer();
}

}  // namespace

Event<Ref<IRelayLink>>& StartSimulationService::RelayRaceStarted() {
    static RunLocal<Event<Ref<IRelayLink>>> event;
    return *event;
}

// Decodes the UTF-8 text into UTF-16 units, then hashes even and odd positions in two separate
// lanes that are joined at the end. Clients must agree on the result, since it seeds the match, so
// a change here would give different seeds to clients that run different builds.
std::int32_t StartSimulationService::StringHash(const std::string& text) {
    // The code units of the text as UTF-16.
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte, and each following byte adds six more.
        // For the bytes C3 A9, the lead gives 3 and the result is (3 << 6) | 0x29 = 0xE9.
        std::uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
        i += length;
        // Points beyond 16 bits become a surrogate pair: 0x1F600 leaves 0xF600 after the
        // subtraction, which splits into 0xD83D and 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(point));
        }
    }

    // The lanes are unsigned so that overflow wraps; in signed arithmetic it would be undefined.
    std::uint32_t a = 5381;
    std::uint32_t b = 5381;
    // A zero unit ends the text in either lane, and so does its end. For "a", the first lane
    // becomes (5381 * 33) ^ 97 = 177604, the second stays 5381, and the function returns
    // 372029373.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        a = (a * 33) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        b = (b * 33) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(a + b * 1566083941u);
}

void StartSimulationService::OnCreate() {
    GetObject().MakePersistent();
    // The first instance keeps the registration; a later one does not replace it.
    if (!ServiceLocator::ContainsInstanceOf<StartSimulationService>())
        ServiceLocator::Register<StartSimulationService>(*this);
}

void StartSimulationService::OnStart() {
    if (const auto connection = Connection()) {
        connection->EventClientConnectedToMasterSetup.Subscribe(*this, &StartSimulationService::SubscribeCallbacks);
        // A new connection is for another match: the last one's room is no way back into it.
        connection->EventClientConnectionToMasterRequested.Subscribe(*this, [this] { _record.reset(); });
    }
    // The way back is the room that this client is in, whether or not a race has started there.
    if (const auto room = ServiceLocator::TryGet<PhotonRoomService>())
        room->EventJoinedRoom.Subscribe(*this, &StartSimulationService::RecordJoinedRoom);
    RaceDispatcher().GameStarted.Subscribe(*this, &StartSimulationService::OnGameStarted);
}

void StartSimulationService::OnDestroy() {
    if (const auto connection = Connection()) {
        connection->EventClientConnectedToMasterSetup.Unsubscribe(*this);
        connection->EventClientConnectionToMasterRequested.Unsubscribe(*this);
    }
    if (const auto room = ServiceLocator::TryGet<PhotonRoomService>()) room->EventJoinedRoom.Unsubscribe(*this);
    // The relay client is shared and may live on after this component, so it must not keep a
    // callback target that is gone.
    if (_listenedClient) _listenedClient->RemoveCallbackTargets(*this);
    if (ServiceLocator::TryGet<StartSimulationService>().Get() == this) ServiceLocator::Unregister(*this);
}

void StartSimulationService::SubscribeCallbacks() {
    const std::shared_ptr<relay::RelayClient> client = CurrentClient();
    // The same client can be reported more than once, and adding this object again would register
    // it twice. For a different client, the old registration is removed first, so events arrive
    // from one client at a time.
    if (!client || client == _listenedClient) return;
    if (_listenedClient) _listenedClient->RemoveCallbackTargets(*this);
    _listenedClient = client;
    _listenedClient->AddCallbackTargets(*this);
}

void StartSimulationService::StartGame(bool isSpectator) {
    const std::shared_ptr<relay::RelayClient> client = CurrentClient();
    const relay::RoomState* room = client ? client->CurrentRoom() : nullptr;
    // Only the room's master writes the shared properties, so the other clients skip this and go
    // straight to their own start.
    if (room && room->masterActorNumber == client->LocalActorNumber()) {
        client->OpSetRoomProperties({{PhotonRoomService::STARTED, true}});
        const auto hide = room->properties.find(PhotonRoomService::HIDE_ROOM);
        if (hide != room->properties.end()) {
            if (const bool* visible = std::get_if<bool>(&hide->second)) client->OpSetRoomVisible(*visible);
        }
    }
    // Runs before StartQuantumGame has checked anything, so it is also called for a start that
    // then fails.
    if (afterEnterToRace()) afterEnterToRace()();
    StartQuantumGame(isSpectator, false, {}, 0);
}

void StartSimulationService::StartQuantumGame(bool isSpectator, bool fromReconnection, sim::Bytes /*frameSnapshot*/,
                                              int /*frameSnapshotNumber*/) {
    Log::Info("[StartSimulationService]::StartQuantumGame()");
    Report("start-quantum-game:request");
    // Only a game that had started on this client is taken up again. One that the link lost before it started here
    // had sent no record, joined nothing at the backend and shown nothing, so it starts as any other.
    if (!fromReconnection) _gameStartedHere = false;
    // A fresh start has just cleared _gameStartedHere, so this is true only for a rejoin of a game
    // that OnGameStarted has seen. A link lost before that point gives false, and the player's
    // data is then sent in the normal way.
    FromReconnection = fromReconnection && _gameStartedHere;

    const auto registered = ServiceLocator::TryGet<sim::RuntimeConfig>();
    if (!registered) return Log::Error("Missing config during start");

    const std::shared_ptr<relay::RelayClient> client = CurrentClient();
    const relay::RoomState* room = client ? client->CurrentRoom() : nullptr;
    // The spectated room is named by the match id, so a spectator's seed is the racers' own.
    const auto spectate = ServiceLocator::TryGet<SpectateService>();
    const std::string matchName = isSpectator ? (spectate ? spectate->RoomName : (room ? room->name : ""))
                                              : ServiceLocator::Get<MatchmakingService>()->MatchId();
    // Clients of one match hash the same name and so offer the same seed without having to
    // exchange it.
    const std::int32_t seed = StringHash(matchName);

    // Stays null when there is no room, when the property is missing, or when it holds another
    // type than a 64-bit integer; the check below treats these alike.
    const std::int64_t* map = nullptr;
    if (room) {
        const auto found = room->properties.find(PhotonRoomService::MAP_GUID);
        if (found != room->properties.end()) map = std::get_if<std::int64_t>(&found->second);
    }
    if (!map) {
        Log::Error("Failed to read the map guid during start");
        if (client) client->Disconnect(relay::DisconnectCause::DisconnectByClientLogic);
        return;
    }

    // The round trip through bytes gives this start a copy of its own, so the seed and map of one
    // match are not written into the registered config.
    sim::RuntimeConfig config = sim::RuntimeConfig::FromByteArray(registered->ToByteArray());
    config.Seed = seed;
    config.Map.Id = *map;

    // The client and room need no check from here on: a map can only have been read from a room,
    // and a room only from a client.
    Log::Warning("Client id: {0}", client->UserId);
    Log::Warning("Local actor: {0}", client->LocalActorNumber());
    Log::Warning("Room: {0}", room->name);
    Log::Warning("Nickname: {0}", client->NickName);

    // The session of a rejoin has had the events of every tick that its predecessor verified.
    const int silentThroughTick = FromReconnection ? SimRunner::LastVerifiedTick().value_or(-1) : -1;
    _race = std::make_shared<RelayRace>(client);
    // Installed before Start so that the game's start cannot be missed. The values are captured by
    // copy because the handler can run after this function has returned. If tick 900 was the last
    // one verified before a rejoin, it passes on 900; any other start passes on -1.
    _race->Ticks().GameStarted = [this, isSpectator, silentThroughTick](sim::ByteSpan adopted, sim::PlayerSlot slot) {
        OnRelayGameStarted(adopted, slot, isSpectator, silentThroughTick);
    };
    if (!_race->Ticks().Start(config.ToByteArray(), !isSpectator)) {
        _race.reset();
        return Log::Error("[StartSimulationService]::StartQuantumGame() => The relay's game could not be joined.");
    }
    _starting = true;
    // An earlier start's timer must not reach into this one. Begun 8 seconds ago, it would fire 2
    // seconds from now, find _starting true and drop the new race.
    _startTimeout.Stop();
    _startTimeout = StartRoutine(FailStartAfterTimeout());

    // Set only once the relay has accepted the start, so a start that fails earlier leaves the
    // previous room's name in place.
    _startedRoom = room->name;
}

// Each join replaces the record and begins a new period of validity: a room joined at second 1000
// can be returned to by name up to and including second 1300. RecordedConnection checks the limit
// when asked, so nothing has to clear an expired record.
void StartSimulationService::RecordJoinedRoom() {
    const std::shared_ptr<relay::RelayClient> client = CurrentClient();
    const relay::RoomState* room = client ? client->CurrentRoom() : nullptr;
    if (!room) return;
    _record = ReconnectionRecord{.room = room->name,
                                 .region = client->CloudRegion(),
                                 .appVersion = client->Settings().appVersion,
                                 .userId = client->UserId,
                                 .validUntil = Time::RealNow() + RECONNECTION_RECORD_SECONDS};
}

Routine StartSimulationService::FailStartAfterTimeout() {
    co_await RealDelay(START_TIMEOUT_SECONDS);
    if (!_starting) co_return;
    _starting = false;
    // Until a runner exists, _race is the only owner, so this destroys the tick source together
    // with its GameStarted handler, and a late start cannot arrive.
    _race.reset();
    Log::Error("[StartSimulationService]::StartQuantumGame() => The relay's game did not start in time.");
}

// Runs when the relay's game has adopted a record, which need not be the one this client offered;
// the runner is therefore configured from the adopted bytes.
void StartSimulationService::OnRelayGameStarted(sim::ByteSpan adopted, sim::PlayerSlot slot, bool isSpectator,
                                                int silentThroughTick) {
    _starting = false;
    _startTimeout.Stop();
    // A share of its own keeps the race alive in this function even after a failure below resets
    // _race.
    const std::shared_ptr<RelayRace> race = _race;

    // The tick pointer shares ownership of the whole RelayRace while pointing at its tick source.
    // As long as the runner holds it, the relay client underneath stays alive too, even if _race
    // is replaced.
    SimRunner::StartParameters parameters{.runnerId = RUNNER_ID,
                                          .ticks = std::shared_ptr<sim::TickSource>(race, &race->Ticks())};
    try {
        parameters.config = sim::RuntimeConfig::FromByteArray(adopted);
        // The deck database never travels; the client's own is the one the record was made from.
        parameters.config.DeckDatabase = ServiceLocator::Get<sim::RuntimeConfig>()->DeckDatabase;
    } catch (const std::exception& error) {
        _race.reset();
        return Log::Error("[StartSimulationService]::StartQuantumGame() => Unreadable set-up record: {0}",
                          error.what());
    }
    // Checksums are reported unless a registered manager has turned them off.
    const auto manager = ServiceLocator::TryGet<GameManager>();
    parameters.session = {.mode = isSpectator ? sim::SessionMode::Spectating : sim::SessionMode::Multiplayer,
                          .silentThroughTick = silentThroughTick,
                          .reportChecksums = !manager || manager->ChecksumsEnabled()};
    // A spectator controls no slot, so its session has no local players and the main player
    // reference stays untouched.
    if (!isSpectator) {
        parameters.session.localPlayers = {slot};
        PlayersRefContainer::SetMainPlayerRef(slot);
    }
    Ref<SimRunner> runner;
    try {
        runner = SimRunner::StartGame(parameters);
    } catch (const std::exception& error) {
        _race.reset();
        return Log::Error("[StartSimulationService]::StartQuantumGame() => {0}", error.what());
    }
    // A player's connection ends with its race, so that the player leaves the finished room. A spectator's session
    // leaves its room through the spectating service.
    if (!isSpectator) runner->Stopped.Subscribe(*this, [this, race] { DisconnectAfterRace(race); });
    // Assigned before the event is raised, so a listener that reads relayLink from this service
    // already finds the new connection.
    relayLink = *race;
    RelayRaceStarted().Raise(relayLink);
    // Only a resumed game has a tick of 0 or above here. OnGameStarted sends no player data for
    // it, which leaves a gap if the earlier session was lost before sending its own.
    if (silentThroughTick >= 0) StartRoutine(SendRecordIfMissing(silentThroughTick));
}

void StartSimulationService::DisconnectAfterRace(const std::shared_ptr<RelayRace>& race) {
    // A runner that a later start on the same client replaces leaves that client to the new race. One stopped by a
    // lost link finds its client disconnected already, which is then left to the reconnection.
    if (race != _race) return;
    Log::Info("[StartSimulationService] The race has stopped; leaving the relay.");
    race->Client().Disconnect(relay::DisconnectCause::DisconnectByClientLogic);
}

std::optional<StartSimulationService::ReconnectionRecord> StartSimulationService::RecordedConnection() const {
    if (!_record || Time::RealNow() > _record->validUntil) return std::nullopt;
    return _record;
}

// Reached for every game that the dispatcher announces, so local races are turned away before they
// can mark a relay game as started.
void StartSimulationService::OnGameStarted(sim::SimGame& game) {
    if (!IsMultiplayer()) return;
    _gameStartedHere = true;
    Log::Info("[StartSimulationService]::OnGameStart()");
    Report("start-quantum-game:started");
    // The mere presence of the service marks a spectator client, so the function returns without
    // sending player data even when IsSpectating is false.
    if (const auto spectate = ServiceLocator::TryGet<SpectateService>()) {
        if (spectate->IsSpectating) spectate->CreateSpectatorEntity();
        return;
    }
    if (FromReconnection) return OnGameStartFromReconnection.Raise();
    SendLocalPlayer(game);
}

void StartSimulationService::SendLocalPlayer(sim::SimGame& game) {
    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    if (!players) return;
    const std::string playfabId = CustodialWalletServicesManager::CustodialWallet()->PlayfabId();
    const std::shared_ptr<BotData> racer = players->GetBotData(playfabId);
    // Without a racer there is nothing to build the record from, so the game goes on with none
    // sent from here.
    if (!racer) return Log::Error("[StartSimulationService]::OnGameStart() => No racer for {0}", playfabId);
    for (const sim::PlayerSlot slot : game.LocalPlayers()) {
        game.SendPlayerData(slot,
                            RuntimePlayerHelper::GetLocalRuntimePlayerData(playfabId, *racer, slot, LocalDeckIds()));
        Report("start-quantum-game:send-player-data");
    }
}

// Waits, frame by frame, until the rejoined game has verified the tick that the earlier session
// had reached, then sends the player data if no local slot has any. With throughTick at 900 and
// 640 verified, it keeps waiting; a check at that point could miss a record that lies in later
// ticks.
Routine StartSimulationService::SendRecordIfMissing(int throughTick) {
    // Only once the history is in is it known whether the earlier session had sent the record.
    for (;;) {
        // Looked up anew each frame, because the runner may be stopped or replaced while this
        // routine is suspended.
        const Ref<sim::SimGame> game = SimRunner::DefaultGame();
        if (!game || !game->IsRunning()) co_return;
        if (game->Verified().Number() >= throughTick) break;
        co_await NextFrame();
    }
    // Nothing suspends between the loop's last check and this line, so the game found there still
    // exists.
    sim::SimGame& game = *SimRunner::DefaultGame();
    for (const sim::PlayerSlot slot : game.LocalPlayers()) {
        if (game.Verified().GetPlayerData(slot)) co_return;
    }
    Log::Info("[StartSimulationService] The earlier session never sent its player record; sending it now.");
    SendLocalPlayer(game);
}

void StartSimulationService::OnEvent(std::uint8_t code, int senderActorNumber) {
    // Only the room's server may end a game; a peer that sends these is ignored.
    if (senderActorNumber != 0) return;
    if (code == static_cast<std::uint8_t>(PhotonEventCode::EndGameByCheat)) {
        Log::Error("Received PhotonEventCode.EndGameByCheat from the plugin");
        // Deferred to a routine, since the message can arrive while the race scene is still
        // loading and has nothing to shut down.
        StartRoutine(KickAfterCheat());
    } else if (code == static_cast<std::uint8_t>(PhotonEventCode::ReleaseStuckWaitingPlayers)) {
        ReleaseStuckWaitingPlayers();
    }
}

Routine StartSimulationService::KickAfterCheat() {
    co_await WaitUntil([] { return ServiceLocator::ContainsInstanceOf<RaceSceneSimulationManager>(); });
    co_await Delay(KickFromGameDelay);
    Report("player-cheated");
    // Looked up again because the player may have left the race during the delay.
    if (const auto race = ServiceLocator::TryGet<RaceSceneSimulationManager>()) race->ShutDownAllAndReturnToMenu();
}

// Handles the server's release according to where the player is. During a live event it only
// reports; inside the race scene it shows a popup whose callback stops the race; on the way into a
// race it tries to call off the load and return the player to the lobby.
void StartSimulationService::ReleaseStuckWaitingPlayers() {
    Report("server-plugin-timedout");
    const auto backend = ServiceLocator::TryGet<BackendCaches>();
    if (backend && backend->LiveEventData) return Report("server-plugin-timedout:live-event-ongoing");

    if (ServiceLocator::ContainsInstanceOf<RaceSceneSimulationManager>()) {
        Log::Error("[StartSimulationService]: ReleaseStuckWaitingPlayers() > Inside Race Scene");
        const Callback<> stop = {*this, [this] { StopStuckRace(); }};
        ServiceLocator::Get<AlertService>()->ShowPopupWithAutoHide(STUCK_TITLE, STUCK_TEXT, stop, IconStates::Error);
        return Report("server-plugin-timedout:show-popup");
    }

    const auto loader = ServiceLocator::TryGet<LoadRaceHelper>();
    if (!loader) return;
    // This call does the cancelling as well as the test. False means the race has loaded too far,
    // and the player is left to enter it.
    if (!loader->CancelLoadRace()) {
        Log::Error(
            "[StartSimulationService]: ReleaseStuckWaitingPlayers() > Inside VS Screen, can't cancel, race "
            "already loaded.");
        return Report("server-plugin-timedout:cant-cancel-going-to-race");
    }
    Log::Error("[StartSimulationService]: ReleaseStuckWaitingPlayers() > Inside VS Screen, going to Arena Lobby.");
    Report("server-plugin-timedout:vs-screen:go-to-lobby");
    // The order matters to listeners: when WaitingPlayersReleased is raised, the load is
    // cancelled, the runners are shut down and the popup has been requested. The connection
    // service is told to disconnect after that.
    SimRunner::ShutdownAll();
    ServiceLocator::Get<AlertService>()->ShowPopup(STUCK_TITLE, STUCK_TEXT, {}, IconStates::Error);
    WaitingPlayersReleased.Raise();
    if (const auto connection = Connection()) connection->Disconnect();
}

void StartSimulationService::StopStuckRace() {
    Report("server-plugin-timedout:stop-quantum-game");
    if (const auto race = ServiceLocator::TryGet<RaceSceneSimulationManager>()) race->ShutDownAllAndReturnToMenu();
}

}  // namespace tandor
