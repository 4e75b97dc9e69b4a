/*
 * Translates the engine's platform, device kind and network state into the strings that event
 * records and the init request carry.
 */
#include "client/analytics/events/device_information.h"

#include "platform/base/text.h"

namespace tandor {

std::string GameAnalyticsDeviceInformation::BuildPlatform(DevicePlatform platform) {
    switch (platform) {
        case DevicePlatform::MacOS: return "mac_osx";
        case DevicePlatform::Windows: return "windows";
        case DevicePlatform::IOS: return "ios";
        case DevicePlatform::Android: return "android";
        case DevicePlatform::Browser: return "webgl";
        // Any platform without a case of its own is reported as Linux.
        default: return "linux";
    }
}

std::string GameAnalyticsDeviceInformation::DeviceModel(DeviceKind kind) {
    // The text follows the enumerator's name, so renaming an enumerator changes the reported
    // model.
    return ToLower(EnumName(kind));
}

std::string GameAnalyticsDeviceInformation::ConnectionType(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::CarrierNetwork: return "wwan";
        case NetworkReachability::LocalNetwork: return "lan";
        // States other than the two named count as offline.
        default: return "offline";
    }
}

std::string DeviceUniqueIdProvider::Get() {
    return Device::UniqueId();
}

}  // namespace tandor
