/*
 * Opens relay connections and drives them from a single frame loop. ConnectToMaster replaces the
 * client, registers this service for its callbacks and starts the loop if none is running. The
 * loop reads the current client afresh each frame. A disconnect that the client asked for ends it,
 * while after other causes it runs on, so the same client can still be serviced during a
 * reconnection.
 */
#include "client/race/relay/photon_connection_service.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/race/connection_flow.h"
#include "client/race/relay/relay_settings.h"

namespace tandor {

void PhotonConnectionService::ConnectToMaster(std::string userId, std::string nickName, std::string selectedRegion,
                                              std::string appId, bool /*checkHandler*/) {
    _quit = false;
    _appSettings = RelaySettings::Project();

    // Others may still hold the old client, whose late callbacks must not reach this service: its
    // disconnect could otherwise stop the loop for the new one.
    if (_client) _client->RemoveCallbackTargets(*this);
    _client = std::make_shared<relay::RelayClient>(RelaySettings::Network());
    _client->UserId = userId;
    // The relay takes the player from the backend session; a spectator has none, and only watches.
    if (userId != relay::SPECTATOR_USER_ID) {
        if (const auto account = CustodialWalletServicesManager::CustodialWallet())
            _client->AuthToken = account->TndToken();
    }
    _client->AddCallbackTargets(*this);
    // Captures nothing, so it stays valid if the client outlives this service.
    _client->StateChanged = [](relay::ClientState from, relay::ClientState to) {
        Log::Info("{0} -> {1}", relay::NameOf(from), relay::NameOf(to));
    };

    // These override the project's values in the member copy, which AppSettings() hands out for
    // later reconnections.
    _appSettings.fixedRegion = selectedRegion;
    _appSettings.appId = appId;

    Log::Info("Connection with UserID/PlayfabID: {0} - Nickname: {1}", userId, nickName);
    // Logs the id up to its first dash, or all of it if there is none.
    Log::Info("Connecting to PhotonAppId: {0}", appId.substr(0, appId.find('-')));
    Log::Info("Connecting to region: {0}", selectedRegion);

    _client->NickName = nickName;
    // On a refusal the new client stays current, but no loop is started for it.
    if (!_client->ConnectUsingSettings(_appSettings)) return EventClientConnectionToMasterFailed.Raise();

    // One loop serves whichever client is current.
    if (!_serviceLoop.IsRunning()) _serviceLoop = StartRoutine(Service());
    EventClientConnectionToMasterRequested.Raise();
}

void PhotonConnectionService::Disconnect() {
    if (_client) _client->Disconnect(DisconnectCause::DisconnectByClientLogic);
}

Routine PhotonConnectionService::Service() {
    while (!_quit) {
        // A client made by a callback is serviced from the next frame on.
        const std::shared_ptr<relay::RelayClient> client = _client;
        // The local pointer keeps this client alive while it runs, even if a callback replaces the
        // member.
        client->Service();
        co_await NextFrame();
    }
}

void PhotonConnectionService::OnDestroy() {
    StopAllRoutines();
    // The client is shared and may live longer than this component.
    if (_client) _client->RemoveCallbackTargets(*this);
}

void PhotonConnectionService::OnConnected() {
    Log::Info("[PhotonConnectionService:IConnectionCallbacks]::OnConnected()");
    EventClientConnected.Raise();
}

void PhotonConnectionService::OnConnectedToMaster() {
    Log::Info("[PhotonConnectionService:IConnectionCallbacks]::OnConnectedToMaster()");
    EventClientConnectedToMasterSetup.Raise();
    EventClientConnectedToMaster.Raise();
}

void PhotonConnectionService::OnDisconnected(DisconnectCause cause) {
    Log::Info("[PhotonConnectionService:IConnectionCallbacks]::OnDisconnected()");
    Log::Info("Disconnection cause: {0}", relay::NameOf(cause));
    SendConnectionFlow("photon-connection", "disconnected-cause:" + std::string(relay::NameOf(cause)));
    // Set before the event, so a subscriber that connects again at once clears the flag and the
    // loop carries on.
    if (cause == DisconnectCause::DisconnectByClientLogic) _quit = true;
    EventClientDisconnected.Raise(cause);
}

void PhotonConnectionService::OnRegionListReceived(const std::vector<relay::Region>& regions) {
    Log::Info("[PhotonConnectionService:IConnectionCallbacks]::OnRegionListReceived()");
    std::string summary;
    // Puts the separator before every code but the first, as in "eu;us".
    for (const relay::Region& region : regions) summary += (summary.empty() ? "" : ";") + region.code;
    Log::Info("Regions: {0}", summary);
}

}  // namespace tandor
