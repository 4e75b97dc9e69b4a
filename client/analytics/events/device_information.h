#pragma once

#include <string>

namespace tandor {

/// The device, in the words of the analytics protocol.
class GameAnalyticsDeviceInformation {
public:
    static constexpr const char* SdkVersion = "rest api v2";
    static constexpr const char* DeviceManufacturer = "unknown";

    static std::string BuildPlatform();
    static std::string OSVersion() { return BuildPlatform() + " 0.0.0"; }
    static std::string DeviceModel();
    static std::string ConnectionType();
};

/// Names the device to the analytics service.
class DeviceUniqueIdProvider {
public:
    static std::string Get();
};

}  // namespace tandor
