#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/app/service_locator.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_room_service.h"
#include "platform/engine/objects/object.h"

namespace tandor::test {

/// Regions that answer as the test says.
class FakeRegions : public PhotonRegionsHandler {
public:
    bool available = true;
    /// The first pings are under way.
    bool pinging = false;
    int pings = 0;

    void PingRegions() override { ++pings; }
    bool IsAnyRegionAvailable() const override { return available; }
    bool IsPinging() const override { return pinging; }

    int starts = 0;
    void StartClient() override {
        ++starts;
        PhotonRegionsHandler::StartClient();
    }
};

/// What a call of `ConnectToMaster` was given.
struct Connection {
    std::string userId, nickName, region, appId;
    bool checkHandler = false;
};

/// A relay that takes every connection at once, unless told to refuse.
class FakeConnection : public PhotonConnectionService {
public:
    std::vector<Connection> connections;
    int disconnects = 0;
    bool refuses = false;

    void ConnectToMaster(std::string userId, std::string nickName, std::string selectedRegion, std::string appId,
                         bool checkHandler) override {
        connections.push_back({userId, nickName, selectedRegion, appId, checkHandler});
        if (refuses) return EventClientConnectionToMasterFailed.Raise();
        EventClientConnectionToMasterRequested.Raise();
        EventClientConnectedToMasterSetup.Raise();
        EventClientConnectedToMaster.Raise();
    }

    void Disconnect() override {
        ++disconnects;
        EventClientDisconnected.Raise(DisconnectCause::DisconnectByClientLogic);
    }
};

/// A room that holds as many players as the test says, or refuses as it says.
class FakeRoom : public PhotonRoomService {
public:
    std::vector<std::string> joins;
    int players = 2;
    /// The join request cannot be sent.
    bool unsendable = false;
    /// The code with which the relay refuses the join, if it does.
    std::optional<std::int16_t> refusal;

    bool CreateOrJoinRoom() override {
        if (unsendable) return false;
        joins.push_back(RoomName);
        refusal ? EventJoinRoomFailed.Raise(*refusal) : EventJoinedRoom.Raise();
        return true;
    }
    int PlayerCount() const override { return joins.empty() ? 0 : players; }

    bool master = true;
    std::map<std::string, int> properties;

    bool IsMasterClient() const override { return master; }
    std::optional<int> IntProperty(const std::string& key) const override {
        const auto found = properties.find(key);
        return found == properties.end() ? std::nullopt : std::optional(found->second);
    }
    void SetIntProperty(const std::string& key, int value) override { properties[key] = value; }
};

/// The three relay services of a running client, replaced by fakes. Install it before the overlay first opens.
struct FakeRelay {
    Ref<FakeRegions> regions = Install<PhotonRegionsHandler, FakeRegions>();
    Ref<FakeConnection> connection = Install<PhotonConnectionService, FakeConnection>();
    Ref<FakeRoom> room = Install<PhotonRoomService, FakeRoom>();

    FakeRelay() { PhotonRegionsHandler::Regions() = {{{"eu", 40}, {"us", 120}}}; }

    template <class Service, class Fake>
    static Ref<Fake> Install() {
        ServiceLocator::Unregister<Service>();
        const Ref<Fake> fake = Object::Create(ClassName(typeid(Fake)))->Add<Fake>();
        // A connection service registers itself.
        if (!ServiceLocator::ContainsInstanceOf<Service>()) ServiceLocator::Register<Service>(Ref<Service>(fake));
        return fake;
    }
};

}  // namespace tandor::test
