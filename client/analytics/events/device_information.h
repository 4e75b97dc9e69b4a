#pragma once

#include <string>

#include "platform/engine/storage/device.h"

namespace tandor {

/// The device, in the words of the analytics protocol.
class GameAnalyticsDeviceInformation {
public:
    static constexpr const char* SdkVersion = "rest api v2";
    static constexpr const char* DeviceManufacturer = "unknown";

    static std::string BuildPlatform() { return BuildPlatform(Device::Platform()); }
    static std::string BuildPlatform(DevicePlatform platform);
    static std::string OSVersion() { return BuildPlatform() + " 0.0.0"; }
    static std::string DeviceModel() { return DeviceModel(Device::Kind()); }
    static std::string DeviceModel(DeviceKind kind);
    /// Read anew each time, as the network may change.
    static std::string ConnectionType() { return ConnectionType(Device::Reachability()); }
    static std::string ConnectionType(NetworkReachability reachability);
};

/// Names the device to the analytics service.
class DeviceUniqueIdProvider {
public:
    static std::string Get();
};

}  // namespace tandor
