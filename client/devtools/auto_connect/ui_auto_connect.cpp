/*
 * Drives a relay client from the first connection to a running race. `OnStart` lists the maps,
 * mirrors the log and connects; the relay's callbacks then join a random room or create one and
 * move the state along. From there `OnUpdate` watches two room properties, the start flag and the
 * map id, which the room's master fills in, and calls `StartRace` once both are set. `StartRace`
 * offers a set-up record to the room's game, and `OnGameStarted` runs the simulation from the
 * record it is handed and loads the matching race scene.
 */
#include "client/devtools/auto_connect/ui_auto_connect.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/content/balancing/shipped_tracks.h"
#include "client/content/balancing_manager.h"
#include "client/devtools/debug_menu/debug_menu.h"
#include "client/kit/fields.h"
#include "client/race/game_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/relay/relay_settings.h"
#include "client/race/running/sim_runner.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race_view/race_scene.h"
#include "platform/base/guid.h"
#include "platform/engine/content/content.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/scroll_view.h"
#include "platform/relay/relay_tick_source.h"

namespace tandor {
namespace {

constexpr int TARGET_FRAME_RATE = 30;

/// The relay client and the ticks of its room's game, which a race holds for as long as it runs.
struct AutoConnectRelay {
    explicit AutoConnectRelay(std::shared_ptr<relay::RelayClient> relayClient)
        : client(std::move(relayClient)), ticks(*client) {}

    // Declared before `ticks`, which is built from it and must be destroyed before it.
    std::shared_ptr<relay::RelayClient> client;
    relay::RelayTickSource ticks;
};

// A property stored under another type counts as absent, so writer and reader must agree on the
// exact type: the map id is written and read as a 64-bit integer.
template <class T>
T Read(const relay::Properties& properties, const char* key, T absent) {
    const auto found = properties.find(key);
    if (found == properties.end()) return absent;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : absent;
}

const char* ColourOf(LogLevel type) {
    switch (type) {
        case LogLevel::Warning: return "yellow";
        case LogLevel::Error:
        case LogLevel::Exception: return "red";
        default: return "white";
    }
}

// Null when no shipped track uses the map. The result points into `SHIPPED_TRACKS` itself, so
// callers may keep it across a coroutine's waits.
const ShippedTrack* TrackOf(std::int64_t map) {
    for (const ShippedTrack& track : SHIPPED_TRACKS) {
        if (track.Map().Id == map) return &track;
    }
    return nullptr;
}

/// The map's race scene beside this one, run without the backend.
Task<> LoadRaceScene(const ShippedTrack* track) {
    // The content has to be there before the scene is loaded. If it cannot be fetched, the error
    // is logged and no scene is loaded.
    try {
        co_await Content::Load(std::string(track->scene));
    } catch (const ContentError& error) {
        co_return tandor::Log::Error("[UIAutoConnect] The race scene {0} cannot be fetched: {1}", track->scene,
                                     error.what());
    }
    co_await Scenes::Load(
        std::string(track->scene),
        [track](Object& scene) {
            BuildRaceScene(scene, *track);
            AddDebugMenu(scene);
            scene.GetInChildren<RaceSceneSimulationManager>(Search::All)->joinsRaceAtBackend = false;
        },
        SceneMode::Additive);
}

}  // namespace

UIAutoConnect::~UIAutoConnect() = default;

void UIAutoConnect::SetState(State state) {
    _state = state;
    tandor::Log::Info("Setting UIJoinRandom state to {0}", state);
}

// The order matters: the maps must be listed before a default is chosen, and the mirror must exist
// before `Connect` so that its messages reach the on-screen console.
void UIAutoConnect::OnStart() {
    _mainThread = std::this_thread::get_id();
    LoadMaps();
    const sim::AssetHandle<sim::Map> templateMap =
        RuntimeConfigContainer ? RuntimeConfigContainer->Map : sim::AssetHandle<sim::Map>{};
    // The template's map wins; without one, a single available map is taken. In the remaining case
    // the choice is left open, and `OnUpdate` reads an id of 0 as nothing chosen and shows the map
    // list to the master.
    if (templateMap.IsValid()) {
        _selectedMapGuid = templateMap.Id;
    } else if (_mapGuids.size() == 1) {
        _selectedMapGuid = _mapGuids.front();
    } else {
        _selectedMapGuid = templateMap.Id;
    }

    _mirror = std::make_unique<LogListener>([this](LogLevel level, const std::string& line) {
        // Lines of other threads would touch the screen from there.
        if (std::this_thread::get_id() == _mainThread) Log(line, {}, level);
    });
    Connect();
    Engine::Current().SetTargetFrameRate(TARGET_FRAME_RATE);
}

// Names and ids are added in pairs, so an index in the dropdown is also the index in `_mapGuids`.
// Tracks whose map the balancing lacks are left out, and without balancing the list is empty.
void UIAutoConnect::LoadMaps() {
    const auto balancing = ServiceLocator::TryGet<BalancingManager>();
    std::vector<std::string> names;
    for (const ShippedTrack& track : SHIPPED_TRACKS) {
        if (!balancing || !balancing->Assets().Find(track.Map())) continue;
        names.emplace_back(track.id);
        _mapGuids.push_back(track.Map().Id);
    }
    if (!MapDropdown) return;
    MapDropdown->SetOptions(std::move(names));
    MapDropdown->ValueChanged.Subscribe(*this, &UIAutoConnect::OnUIMapDropdownSelected);
}

// A missing app id or sign-in is logged but does not stop the attempt.
void UIAutoConnect::Connect() {
    relay::ClientSettings settings = RelaySettings::Project();
    if (settings.appId.empty()) tandor::Log::Error("AppId not set");
    settings.fixedRegion = FixedRegion;

    _localBalancingClient = std::make_shared<relay::RelayClient>(RelaySettings::Network());
    // Each connection gets a fresh user id, and the nickname shows its first four characters, so
    // an id starting with "3f2a" becomes "Tester 3f2a".
    _localBalancingClient->UserId = Guid::New().ToString();
    _localBalancingClient->NickName = "Tester " + _localBalancingClient->UserId.substr(0, 4);
    // A relay that checks who connects takes the tester from the signed-in session; without one it only lets it watch.
    if (const auto account = CustodialWalletServicesManager::CustodialWallet())
        _localBalancingClient->AuthToken = account->TndToken();
    if (_localBalancingClient->AuthToken.empty())
        tandor::Log::Error(
            "No one is signed in, so the relay will only let this tester watch: sign in to the game first");
    // Registered before connecting, so that no callback of this connection is missed.
    _localBalancingClient->AddCallbackTargets(*this);
    _localBalancingClient->ConnectUsingSettings(settings);
}

void UIAutoConnect::OnDestroy() {
    // The mirror's lambda holds `this`, so it goes first and no later log line can reach a
    // destroyed component. The client may be null here if `Connect` never ran.
    _mirror.reset();
    if (_localBalancingClient) _localBalancingClient->RemoveCallbackTargets(*this);
}

void UIAutoConnect::OnConnectedToMaster() {
    SetState(State::Joining);
    _localBalancingClient->OpJoinRandomRoom();
}

// Any failure to join, whatever its code, leads to opening a room of one's own.
void UIAutoConnect::OnJoinRandomFailed(int, const std::string&) {
    SetState(State::Creating);
    _localBalancingClient->OpCreateRoom(
        {.options = {
             .isVisible = true, .isOpen = true, .maxPlayers = MaxPlayers, .plugin = PhotonRoomService::PLUGIN_NAME}});
    tandor::Log::Info("Creating new room for '{0}' max players", MaxPlayers);
}

void UIAutoConnect::OnJoinedRoom() {
    SetState(State::WaitingForPlayers);
    const relay::RoomState& room = *_localBalancingClient->CurrentRoom();
    tandor::Log::Info("Connected to room '{0}' and waiting for other players (isMasterClient = {1})", room.name,
                      room.masterActorNumber == _localBalancingClient->LocalActorNumber());
}

void UIAutoConnect::OnDisconnected(relay::DisconnectCause) {
    SetState(State::Error);
}

// Only the flag is set here. The race itself starts in `OnUpdate`, once the flag is read back from
// the room and a map is set as well.
void UIAutoConnect::OnUISkipWaitingButtonClicked() {
    if (_state != State::WaitingForPlayers || !_localBalancingClient) return;
    _localBalancingClient->OpSetRoomProperties({{START, true}});
    if (SkipWaitingButton) SkipWaitingButton->GetObject().SetActive(false);
    tandor::Log::Info("Set START on the room");
}

void UIAutoConnect::OnUIMapDropdownSelected() {
    if (!MapDropdown) return;
    const int index = MapDropdown->Value();
    // An index outside the list leaves the previous choice as it was.
    if (index < 0 || index >= std::ssize(_mapGuids)) return;
    _selectedMapGuid = _mapGuids[index];
    tandor::Log::Info("Selected map '{0}' with guid '{1}'", MapDropdown->SelectedText(), _selectedMapGuid);
}

// Every member starts in the frame in which it first reads both properties; the master's own changes come back from
// the room a few frames later.
void UIAutoConnect::OnUpdate() {
    // Serviced before the state is checked, and so also after the race has started, because the
    // race's ticks run over this same client.
    if (_localBalancingClient) _localBalancingClient->Service();
    if (_state == State::Starting || !_localBalancingClient || !_localBalancingClient->InRoom()) return;

    const relay::RoomState& room = *_localBalancingClient->CurrentRoom();
    const bool started = Read(room.properties, START, false);
    const std::int64_t map = Read<std::int64_t>(room.properties, MAP_GUID, 0);

    // Whoever is master in this frame does this, so the task passes on if the room gets another
    // master. Until the room shows the new values, the same changes may be sent again in later
    // frames.
    if (room.masterActorNumber == _localBalancingClient->LocalActorNumber()) {
        relay::Properties changes;
        if (map == 0) {
            // A chosen map is published as soon as possible; the dropdown appears only while there
            // is nothing to publish.
            if (_selectedMapGuid != 0) {
                changes[MAP_GUID] = _selectedMapGuid;
            } else if (MapDropdown) {
                MapDropdown->GetObject().SetActive(true);
            }
        }
        if (!started) {
            // With `WaitForAll` and `MaxPlayers` at 2, a lone master gets the skip button, and the
            // arrival of the second player sets the flag. Without `WaitForAll` the flag is set at
            // once.
            if (!WaitForAll || std::ssize(room.players) >= MaxPlayers) {
                changes[START] = true;
            } else if (SkipWaitingButton) {
                SkipWaitingButton->GetObject().SetActive(true);
            }
        }
        if (!changes.empty()) _localBalancingClient->OpSetRoomProperties(changes);
    }

    // The flag may arrive before the map, for example while the master is still choosing; the race
    // then waits for the map.
    if (started && map != 0) StartRace(map);
}

void UIAutoConnect::StartRace(std::int64_t map) {
    // Set first, because this state is what keeps `OnUpdate` from starting the race again in the
    // next frame.
    SetState(State::Starting);
    tandor::Log::Info("### Starting game using map '{0}'", map);

    // The template is copied through its byte form, so writing the room's map into the copy leaves
    // the template untouched. Without a template, a default record is used.
    sim::RuntimeConfig config = RuntimeConfigContainer
                                    ? sim::RuntimeConfig::FromByteArray(RuntimeConfigContainer->ToByteArray())
                                    : sim::RuntimeConfig();
    config.Map.Id = map;

    // Emptied and collected anew before the game starts, since `OnGameStarted` hands these assets
    // to the simulation.
    _dynamicAssets = {};
    DynamicAssetDB.OnInitialDynamicAssetsRequested.Raise(_dynamicAssets);

    if (const auto game = ServiceLocator::TryGet<GameManager>()) game->SetMultiplayer(true);
    auto relay = std::make_shared<AutoConnectRelay>(_localBalancingClient);
    // This pointer aims at the tick source but shares ownership of the whole `AutoConnectRelay`.
    // Whoever holds the ticks, such as the runner's parameters, thereby keeps the client alive
    // too.
    _ticks = std::shared_ptr<relay::RelayTickSource>(relay, &relay->ticks);
    // The handler is in place before `Start`, so the start of the game cannot be reported before
    // anyone listens.
    _ticks->GameStarted = [this](sim::ByteSpan adopted, sim::PlayerSlot slot) { OnGameStarted(adopted, slot); };
    if (!_ticks->Start(config.ToByteArray()))
        tandor::Log::Error("[UIAutoConnect] The room's game could not be joined.");
    if (Canvas) Canvas->SetActive(false);
}

// Runs the race from the adopted record, not from the one built in `StartRace`, so the map is read
// from it again below. A record that cannot be read, or a simulation that fails to start, is
// logged and ends the attempt before any scene is loaded.
void UIAutoConnect::OnGameStarted(sim::ByteSpan adopted, sim::PlayerSlot slot) {
    const int players = _localBalancingClient->CurrentRoom() ? _localBalancingClient->CurrentRoom()->maxPlayers : 0;
    SimRunner::StartParameters parameters{.runnerId = ClientId(), .ticks = _ticks};
    try {
        parameters.config = sim::RuntimeConfig::FromByteArray(adopted);
    } catch (const std::exception& error) {
        return tandor::Log::Error("[UIAutoConnect] Unreadable set-up record: {0}", error.what());
    }
    parameters.session = {.mode = sim::SessionMode::Multiplayer, .localPlayers = {slot}};
    parameters.dynamicAssets = _dynamicAssets;
    PlayersRefContainer::SetMainPlayerRef(slot);
    tandor::Log::Info("[UIAutoConnect] Racing in slot {0} of a room for {1}", slot, players);
    try {
        SimRunner::StartGame(parameters);
    } catch (const std::exception& error) {
        return tandor::Log::Error("[UIAutoConnect] {0}", error.what());
    }
    const ShippedTrack* track = TrackOf(parameters.config.Map.Id);
    // The simulation is already running at this point; without a matching track only the scene is
    // missing.
    if (!track) return tandor::Log::Error("[UIAutoConnect] No race scene shows map {0}", parameters.config.Map.Id);
    LoadRaceScene(track);
}

// The two kinds with a GUID give a new id on each call, while the other two stay the same for the
// whole connection.
std::string UIAutoConnect::ClientId() const {
    switch (IdProvider) {
        case ClientIdKind::NickName: return _localBalancingClient->NickName;
        case ClientIdKind::UserId: return _localBalancingClient->UserId;
        case ClientIdKind::NickNamePlusGuid: return _localBalancingClient->NickName + Guid::New().ToString();
        case ClientIdKind::NewGuid:
        default: return Guid::New().ToString();
    }
}

// Appends one coloured entry and ends it with a newline, which `FitConsole` needs to find where a
// line can be cut. The stack trace is not shown.
void UIAutoConnect::Log(const std::string& message, const std::string&, LogLevel type) {
    if (!ConsoleText) return;
    std::string text = ConsoleText->Text() + Format("<color={0}>[{1}]</color> {2}\n", ColourOf(type), type, message);
    ConsoleText->SetText(std::move(text));
    FitConsole();
}

// The console keeps the newest lines that fit its content area, and shows the last of them.
void UIAutoConnect::FitConsole() {
    if (!Console || !Console->content) return;
    const float width = Console->content->Size().x;
    const float content = Console->content->Size().y;
    std::string text = ConsoleText->Text();
    // Drops one line at a time from the top and measures again, as a wrapped line can take up more
    // than one row. Text without a newline is left alone, which also ends the loop.
    while (ConsoleText->PreferredHeight(width) > content) {
        const std::size_t end = text.find('\n');
        if (end == std::string::npos) break;
        text.erase(0, end + 1);
        ConsoleText->SetText(text);
    }
    const float viewport = Console->GetBox().Size().y;
    const float height = ConsoleText->PreferredHeight(width);
    // The bar counts from 1 at the top to 0 at the bottom. With a content height of 2400, a
    // viewport of 800 and text 1600 high, it is 1 - 800 / 1600 = 0.5, so the view scrolls by half
    // of its maximum offset. Text shorter than the viewport stays at the top.
    const float bar = height < viewport ? 1 : 1 - (height - viewport) / (content - viewport);
    Console->SetOffset((1 - bar) * Console->MaxOffset());
}

}  // namespace tandor
