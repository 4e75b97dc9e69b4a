/*
 * Judges the network from the system's interface list, without sending anything, and keeps a
 * random device id in the preferences, made when first asked for.
 */
#include "platform/engine/storage/device.h"

#include <memory>
#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/base/guid.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {
namespace {

constexpr std::string_view UNIQUE_ID_KEY = "device-id";

bool IsUp(const ifaddrs& interface) {
    // An entry may carry no address at all, hence the null check.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (interface.ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
}

bool IsModem(std::string_view name) {
    return name.starts_with("ww") || name.starts_with("rmnet");
}

}  // namespace

NetworkReachability Device::Reachability() {
    ifaddrs* first = nullptr;
    // Where the list is withheld, requests should still be tried.
    if (getifaddrs(&first) != 0) return NetworkReachability::LocalNetwork;
    // Frees the list on the early return below as well.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);

    auto best = NetworkReachability::NotReachable;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (!IsUp(*interface)) continue;
        if (IsModem(interface->ifa_name)) {
            // Outranks loopback in either order: `lo` and `wwan0` give CarrierNetwork whichever is
            // listed first. Any other running interface settles the answer at once.
            best = NetworkReachability::CarrierNetwork;
        } else if (!(interface->ifa_flags & IFF_LOOPBACK)) {
            return NetworkReachability::LocalNetwork;
        } else if (best == NetworkReachability::NotReachable) {
            best = NetworkReachability::LocalNetwork;
        }
    }
    return best;
}

std::string Device::UniqueId() {
    if (Preferences::GetString(UNIQUE_ID_KEY).empty()) {
        Preferences::SetString(UNIQUE_ID_KEY, Guid::New().ToString());
        // Written at once, so that a run that ends abruptly does not leave the next one to make a
        // different id.
        Preferences::Save();
    }
    return Preferences::GetString(UNIQUE_ID_KEY);
}

}  // namespace tandor
