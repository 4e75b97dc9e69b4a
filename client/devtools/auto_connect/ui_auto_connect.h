#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/race/scene/single_player_base_simulation_manager.h"
#include "platform/base/log.h"
#include "platform/engine/objects/component.h"
#include "platform/relay/relay_client.h"
#include "simulation/model/setup/runtime_config.h"

namespace tandor {

namespace ui {
class Button;
class Label;
class ScrollView;
}  // namespace ui
namespace kit {
class DropdownList;
}
namespace relay {
class RelayTickSource;
}

/// A developer's way into a relay race without lobby, matchmaking or backend: it connects a relay client of its own,
/// joins any open room or opens one, lets the room's master choose the map and the moment, and then starts the race
/// for everybody in the room on the map stored there. A console on the screen mirrors the log.
class UIAutoConnect : public Component, public relay::ConnectionCallbacks, public relay::MatchmakingCallbacks {
public:
    enum class State { Connecting, Error, Joining, Creating, WaitingForPlayers, Starting };

    /// How the race tells this client from the others.
    enum class ClientIdKind { NewGuid, NickName, UserId, NickNamePlusGuid };

    static constexpr const char* START = "START";
    static constexpr const char* MAP_GUID = "MAP-GUID";

    Ref<ui::ScrollView> Console;
    Ref<ui::Label> ConsoleText;
    Ref<ui::Button> SkipWaitingButton;
    Ref<kit::DropdownList> MapDropdown;
    Ref<Object> Canvas;
    std::uint8_t MaxPlayers = 1;
    bool WaitForAll = false;
    ClientIdKind IdProvider = ClientIdKind::NewGuid;
    /// The template of the set-up record; none when empty.
    std::optional<sim::RuntimeConfig> RuntimeConfigContainer;
    DynamicAssetDBSettings DynamicAssetDB;
    /// The region whose master server the client goes to.
    std::string FixedRegion = "eu";

    ~UIAutoConnect() override;

    State CurrentState() const { return _state; }
    std::int64_t SelectedMapGuid() const { return _selectedMapGuid; }
    relay::RelayClient* Client() const { return _localBalancingClient.get(); }

    void OnConnectedToMaster() override;
    void OnJoinRandomFailed(int code, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnDisconnected(relay::DisconnectCause cause) override;

    void OnUISkipWaitingButtonClicked();
    void OnUIMapDropdownSelected();

    void Log(const std::string& message, const std::string& stackTrace, LogLevel type);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetState(State state);
    void LoadMaps();
    void Connect();
    void StartRace(std::int64_t map);
    void OnGameStarted(sim::ByteSpan adopted, sim::PlayerSlot slot);
    std::string ClientId() const;
    void FitConsole();

    std::int64_t _selectedMapGuid = 0;
    std::vector<std::int64_t> _mapGuids;
    std::shared_ptr<relay::RelayClient> _localBalancingClient;
    std::shared_ptr<relay::RelayTickSource> _ticks;
    sim::AssetDatabase _dynamicAssets;
    State _state = State::Connecting;
    std::unique_ptr<LogListener> _mirror;
    std::thread::id _mainThread;
};

BOOST_DESCRIBE_ENUM(UIAutoConnect::State, Connecting, Error, Joining, Creating, WaitingForPlayers, Starting)

/// The screen with its console, skip button and map list.
void BuildLayout(UIAutoConnect& screen);

/// The tool scene of the screen, against the environment's relay.
void BuildAutoConnectScene(Object& scene);

}  // namespace tandor
