#pragma once

#include <string>

#include "client/app/service_locator.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// Why the connection ended.
enum class DisconnectCause { None = 0, DisconnectByClientLogic = 17, ClientTimeout, ServerTimeout, Exception };

/// Owns the client's one connection to the relay service.
///
/// Without a relay client behind it every connection request is refused.
class PhotonConnectionService : public Component {
public:
    /// A connection was requested successfully.
    Event<> EventClientConnectionToMasterRequested;
    /// Raised first on reaching the master server, for those that must set up before anyone acts.
    Event<> EventClientConnectedToMasterSetup;
    Event<> EventClientConnectedToMaster;
    /// The connection request was refused at once.
    Event<> EventClientConnectionToMasterFailed;
    Event<DisconnectCause> EventClientDisconnected;

    /// Starts a new connection to the master server of the region, and raises one of the two request events before
    /// it returns. `checkHandler` moves the keep-alive to the new client.
    virtual void ConnectToMaster(std::string userId, std::string nickName, std::string selectedRegion,
                                 std::string appId, bool checkHandler) {
        (void)userId, (void)nickName, (void)selectedRegion, (void)appId, (void)checkHandler;
        EventClientConnectionToMasterFailed.Raise();
    }

    /// Disconnects the current client as the client itself asked for it.
    virtual void Disconnect() {}

protected:
    void OnCreate() override {
        GetObject().MakePersistent();
        ServiceLocator::Register<PhotonConnectionService>(*this);
    }
    void OnDestroy() override { StopAllRoutines(); }
};

}  // namespace tandor
