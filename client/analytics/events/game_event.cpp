/*
 * Builds and stamps the JSON record behind each event. The constructor first lays down the common
 * keys, then adds those of the event's kind. Stamp later fills in the time and session number, so
 * it must run before the record is sent.
 */
#include "client/analytics/events/game_event.h"

#include "client/analytics/events/device_information.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "platform/base/guid.h"

namespace tandor {
namespace {

constexpr int PROTOCOL_VERSION = 2;

Json CommonKeys(std::string category, std::string eventId) {
    using Information = GameAnalyticsDeviceInformation;
    // Account and device values are read while the event is built, so a later account change does
    // not alter an event already made.
    const auto account = CustodialWalletServicesManager::CustodialWallet();
    return Json::Object({
        {"category", std::move(category)},
        {"device", Information::DeviceModel()},
        {"v", PROTOCOL_VERSION},
        {"session_num", 0},
        {"client_ts", 0},
        {"sdk_version", Information::SdkVersion},
        {"os_version", Information::OSVersion()},
        {"manufacturer", Information::DeviceManufacturer},
        {"platform", Information::BuildPlatform()},
        {"user_id", DeviceUniqueIdProvider::Get()},
        {"tandor_id", account->TandorUserId()},
        {"playfab_id", account->PlayfabId()},
        {"wallet_address", account->PubKey()},
        {"session_id", Guid::New().ToString()},
        {"event_id", std::move(eventId)},
        {"connection_type", Information::ConnectionType()},
    });
}

}  // namespace

GameEvent::GameEvent(std::string category, std::string eventId, std::vector<JsonMember> ownKeys)
    : _keys(CommonKeys(std::move(category), std::move(eventId))) {
    // Runs after the common keys are in place, so an own key should not reuse one of their names.
    for (auto& [key, value] : ownKeys) _keys.Set(key, std::move(value));
}

void GameEvent::Stamp(std::int64_t unixSeconds, int sessionNumber) {
    _keys.Set("client_ts", unixSeconds);
    _keys.Set("session_num", sessionNumber);
}

}  // namespace tandor
