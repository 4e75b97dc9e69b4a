#pragma once

#include <memory>
#include <string>

#include "client/app/service_locator.h"
#include "platform/engine/objects/object.h"
#include "platform/relay/relay_client.h"

namespace tandor {

using DisconnectCause = relay::DisconnectCause;

/// Owns the client's one connection to the relay service: a new relay client for every match, serviced once a frame,
/// whose connection callbacks it raises as its own events.
class PhotonConnectionService : public Component, public relay::ConnectionCallbacks {
public:
    /// A connection was requested successfully.
    Event<> EventClientConnectionToMasterRequested;
    Event<> EventClientConnected;
    /// Raised first on reaching the master server, for those that must set up before anyone acts.
    Event<> EventClientConnectedToMasterSetup;
    Event<> EventClientConnectedToMaster;
    /// The connection request was refused at once.
    Event<> EventClientConnectionToMasterFailed;
    Event<DisconnectCause> EventClientDisconnected;

    /// Starts a new connection to the master server of the region, and raises one of the two request events before
    /// it returns. `checkHandler` moves the keep-alive to the new client; this relay's links outlast a long frame by
    /// themselves, so there is none to move.
    virtual void ConnectToMaster(std::string userId, std::string nickName, std::string selectedRegion,
                                 std::string appId, bool checkHandler);

    /// Disconnects the current client as the client itself asked for it.
    virtual void Disconnect();

    /// Raises `EventClientConnectedToMaster` alone.
    void ConnectionReady() { EventClientConnectedToMaster.Raise(); }

    /// The current client; none before the first connection. It lives on after a new connection for those that hold it.
    const std::shared_ptr<relay::RelayClient>& Client() const { return _client; }
    const relay::ClientSettings& AppSettings() const { return _appSettings; }

    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnRegionListReceived(const std::vector<relay::Region>& regions) override;

protected:
    void OnCreate() override {
        GetObject().MakePersistent();
        ServiceLocator::Register<PhotonConnectionService>(*this);
    }
    void OnDestroy() override;

private:
    Routine Service();

    std::shared_ptr<relay::RelayClient> _client;
    relay::ClientSettings _appSettings;
    bool _quit = false;
    RoutineHandle _serviceLoop;
};

}  // namespace tandor
