#include "client/analytics/events/device_information.h"

#include "platform/base/text.h"
#include "platform/engine/storage/device.h"

namespace tandor {

std::string GameAnalyticsDeviceInformation::BuildPlatform() {
    switch (Device::Platform()) {
        case DevicePlatform::MacOS: return "mac_osx";
        case DevicePlatform::Windows: return "windows";
        case DevicePlatform::IOS: return "ios";
        case DevicePlatform::Android: return "android";
        case DevicePlatform::Browser: return "webgl";
        default: return "linux";
    }
}

std::string GameAnalyticsDeviceInformation::DeviceModel() {
    return ToLower(EnumName(Device::Kind()));
}

std::string GameAnalyticsDeviceInformation::ConnectionType() {
    switch (Device::Reachability()) {
        case NetworkReachability::CarrierNetwork: return "wwan";
        case NetworkReachability::LocalNetwork: return "lan";
        default: return "offline";
    }
}

std::string DeviceUniqueIdProvider::Get() {
    return Device::UniqueId();
}

}  // namespace tandor
