#pragma once

#include <string>

#include <boost/describe/enum.hpp>

namespace tandor {

BOOST_DEFINE_ENUM_CLASS(DevicePlatform, Linux, MacOS, Windows, IOS, Android, Browser)
BOOST_DEFINE_ENUM_CLASS(DeviceKind, Unknown, Handheld, Console, Desktop)
BOOST_DEFINE_ENUM_CLASS(NetworkReachability, NotReachable, CarrierNetwork, LocalNetwork)

/// What the client runs on.
class Device {
public:
    static DevicePlatform Platform() { return DevicePlatform::Linux; }
    static DeviceKind Kind() { return DeviceKind::Desktop; }

    /// Which kind of network is up right now; not whether any server answers. Loopback counts as a local network,
    /// because the servers may be on this machine.
    static NetworkReachability Reachability();

    /// Random, and the same in every run of a profile.
    static std::string UniqueId();
};

}  // namespace tandor
