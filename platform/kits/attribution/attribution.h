#pragma once

#include <string>
#include <vector>

#include "platform/base/json/value.h"
#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"

namespace tandor {

/// A link that led the player to the game.
struct AttributionLink {
    std::string deeplink;
    std::string passthrough;
    /// The link was followed before the game was installed.
    bool isDeferred = false;
};

/// Hears of every link that the attribution kit resolves.
class IAttributionLinkHandler {
public:
    virtual ~IAttributionLinkHandler() = default;
    virtual void OnLinkResolved(const AttributionLink& link) = 0;
};

/// A purchase as the attribution kit counts it.
struct AttributionRevenue {
    std::string currency;
    double amount = 0;
    std::string productSku;
    std::string productName;
    std::string productCategory;
    int productQuantity = 0;
    double productPrice = 0;
};

/// The user-acquisition kit. It talks to no service: events are recorded in the player's profile.
class Attribution {
public:
    using Arguments = OrderedMap<std::string, std::string>;

    static void Event(const std::string& name, const Arguments& arguments = {});
    static void Revenue(const AttributionRevenue& revenue);

    /// Both go with every later event of this run. A property replaces an earlier one with its key.
    static void SetCustomUserId(std::string userId);
    static void SetGlobalProperty(const std::string& key, std::string value);

    static void SetLinkHandler(Ref<IAttributionLinkHandler> handler);
    static void ResolveLink(const AttributionLink& link);

    /// The profile's latest events, oldest first: {"name", "time", "arguments", "userId", "properties"}.
    static std::vector<Json> RecordedEvents();
};

}  // namespace tandor
