/*
 * Fetches the relay's region list over a connection that is dropped as soon as the list is in, and
 * measures round trips with a separate pinger. StartClient starts a loop that polls the client;
 * the arriving list starts the first ping and sets _quit, which ends that loop. TakeResults
 * collects finished pings frame by frame, and OnPinged stores them in _regionHandler and in the
 * process-wide Regions() before it raises the event. Later pings take their regions from
 * _regionHandler and need no connection.
 */
#include "client/race/relay/photon_regions_handler.h"

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/race/relay/relay_settings.h"

namespace tandor {
namespace {

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void PhotonRegionsHandler::StartClient() {
    const auto environment = ServiceLocator::TryGet<EnvironmentSettingsProvider>();
    _appId = environment ? environment->GetPhotonAppid() : "";

    if (!_client) _client = std::make_unique<relay::RelayClient>(RelaySettings::Network());
    _client->AddCallbackTargets(*this);
    _client->StateChanged = [](relay::ClientState, relay::ClientState) {};

    relay::ClientSettings settings = RelaySettings::Project();
    settings.appId = _appId;
    settings.fixedRegion.clear();
    if (!_client->ConnectUsingSettings(settings)) {
        Log::Error("ERROR ConnectUsingSettings: {0}", "the relay client refused to connect to the name server");
    }
    StartRoutine(Service());
}

// _quit is looked at only between two waits, so after OnRegionListReceived has set it the loop may
// sleep out one more interval before the last call.
Routine PhotonRegionsHandler::Service() {
    while (!_quit) {
        _client->Service();
        co_await Delay(SERVICE_INTERVAL_SECONDS);
    }
    // Finishes the disconnect that ended the loop.
    _client->Service();
}

// Only StartClient makes the client, so a component destroyed before that has nothing to undo.
void PhotonRegionsHandler::OnDestroy() {
    if (!_client) return;
    _client->Disconnect(relay::DisconnectCause::DisconnectByClientLogic);
    _client->RemoveCallbackTargets(*this);
}

// The disconnect that follows a received list comes here too, but _regionHandler is set by then,
// so only a connection that ended without a list is logged as an error.
void PhotonRegionsHandler::OnDisconnected(relay::DisconnectCause cause) {
    // The overlay finds no ping result and says so; this tells why.
    if (!_regionHandler) Log::Error("[PhotonRegionsHandler]:No region list: {0}", relay::NameOf(cause));
}

void PhotonRegionsHandler::OnRegionListReceived(const std::vector<relay::Region>& regions) {
    // Set even for an empty list, and before the disconnect below: OnDisconnected and PingRegions
    // read it as the sign that the list has come.
    _regionHandler.emplace();
    for (const relay::Region& region : regions) _regionHandler->push_back({.region = region});
    Log::Info("[PhotonRegionsHandler]:OnRegionListReceived...");
    StartPinging(regions);

    _quit = true;
    _client->Disconnect(relay::DisconnectCause::DisconnectByClientLogic);
}

bool PhotonRegionsHandler::StartPinging(const std::vector<relay::Region>& regions) {
    if (!_pinger) _pinger = std::make_unique<relay::RegionPinger>(RelaySettings::Network());
    if (!_pinger->Ping(regions)) return false;
    // A TakeResults that is still running picks up the new ping as well, so a second one would
    // only compete with it for the same result.
    if (!_takingResults.IsRunning()) _takingResults = StartRoutine(TakeResults());
    return true;
}

void PhotonRegionsHandler::PingRegions() {
    // Covers only the one-second delay of PingAgain. A request made while a ping is being measured
    // passes here, and the pinger may refuse it a second later.
    const bool pending = _pingToRegionCoroutine.IsRunning();
    if (!_regionHandler || pending) {
        return Log::Info("[PhotonRegionsHandler]:PingRegions(): RegionHandler null? {0} ... Already pinging? {1}",
                         TrueOrFalse(!_regionHandler), TrueOrFalse(pending));
    }
    _pingToRegionCoroutine = StartRoutine(PingAgain());
}

Routine PhotonRegionsHandler::PingAgain() {
    co_await Delay(REPING_DELAY_SECONDS);
    std::vector<relay::Region> regions;
    // PingRegions has checked that the list exists, and nothing in this class clears it, so it is
    // still there after the delay.
    for (const relay::RegionPing& each : *_regionHandler) regions.push_back(each.region);
    // The pinger refuses while the last ping is still under way.
    const bool started = StartPinging(regions);
    Log::Info("[PhotonRegionsHandler]:Pinging Regions again... > could ping ? :{0}", TrueOrFalse(started));
}

Routine PhotonRegionsHandler::TakeResults() {
    // The pinger completes on a thread of its own. It stores its result before it rests, so a result is never missed.
    for (;;) {
        // Must be read before TakeCompleted. If the pinger finishes between the two calls, pinging
        // is still true and another round fetches the result; asked the other way round, the loop
        // could see no result, then no ping, and end without it.
        const bool pinging = _pinger->IsPinging();
        if (auto pinged = _pinger->TakeCompleted()) {
            OnPinged(std::move(*pinged));
        } else if (!pinging) {
            co_return;
        }
        co_await NextFrame();
    }
}

// Both stores are replaced before the event is raised, so a subscriber that reads Regions() or
// calls IsAnyRegionAvailable gets the new values.
void PhotonRegionsHandler::OnPinged(std::vector<relay::RegionPing> pinged) {
    std::vector<RegionLatency> latencies;
    for (const relay::RegionPing& each : pinged) {
        latencies.push_back({each.region.code, each.pingMs});
        Log::Info("Region Latency: {0}: {1}", each.region.code, each.pingMs);
    }
    _regionHandler = std::move(pinged);
    Regions() = std::move(latencies);
    EventRegionsReceived.Raise();
}

bool PhotonRegionsHandler::IsAnyRegionAvailable() const {
    if (!_regionHandler) {
        Log::Error("[PhotonRegionsHandler]:IsAnyRegionAvailable():There's no regionHandler. Forgot to Ping Regions?");
        return false;
    }
    for (const relay::RegionPing& each : *_regionHandler) {
        // One region at the limit is enough: with the default of 600, pings of 700 and 600 pass,
        // while 700 and 601 do not.
        if (each.pingMs <= maximumLatencyAllowed) return true;
    }
    Log::Error(
        "[PhotonRegionsHandler]:IsAnyRegionAvailable(): Check regions' latencies, they are above the maximum "
        "allowed of:{0}",
        maximumLatencyAllowed);
    return false;
}

}  // namespace tandor
