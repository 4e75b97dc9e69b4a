#include "sandbox/backend/api.h"
#include "sandbox/backend/payments.h"
#include "sandbox/backend/shop.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

constexpr int64_t DAY_SECONDS = 86400;

Json ArenaLooks(const World& world) {
    Json looks = Json::array();
    for (const Json& arena : world.Seed("/arenas")) {
        looks.push_back({
            {"ArenaId", arena.at("id")},
            {"ArenaUIItemTitle", arena.at("title")},
            {"ArenaUIItemBackgroundColorHex", arena.at("colour")},
        });
    }
    return {{"ArenaConfigs", looks}};
}

/// Two entries are derived, so that they cannot disagree with what the backend does. A null in the seed drops one.
Json GetClientConfigs(Call& call) {
    Json configs = {{"arena_configs", ArenaLooks(call.world)}, {"shop_config", ShopConfig(call.world)}};
    configs.merge_patch(call.world.Seed("/configs"));

    Json entries = Json::array();
    for (const auto& entry : configs.items()) {
        entries.push_back({{"Key", entry.key()}, {"Data", entry.value()}, {"Enabled", true}});
    }
    return {{"Configs", entries}};
}

Json GetMinimumVersion(Call& call) {
    return {{"version", call.world.Seed("/rules/minimumVersion")}};
}

Json GetTime(Call& call) {
    return {{"timestamp", call.world.now}};
}

/// Reaches a day each way, so that it is open by the clock of any device.
Json GetOpenWindow(Call& call) {
    return {{"startTime", call.world.now - DAY_SECONDS}, {"endTime", call.world.now + DAY_SECONDS}};
}

Json GetPvpWindows(Call& call) {
    Json windows = Json::array();
    if (call.world.Seed("/rules/pvpOpen").get<bool>()) windows.push_back(GetOpenWindow(call));
    return {{"openWindows", windows}};
}

Json GetTreasuryWallet(Call&) {
    return {{"walletAddress", TreasuryAddress()}};
}

}  // namespace

void AddConfigurationOperations(Api& api) {
    api.Add("clientConfigs", "GET", "game-client-config/v1/client-configs", Access::Public, GetClientConfigs);
    api.Get("minVersionUrl", Access::Public, GetMinimumVersion);
    api.Get("getCurrentTime", Access::Public, GetTime);
    api.Get("alphaTestWindowEndPoint", Access::Public, GetOpenWindow);
    api.Get("getPvpOpenWindowEndPoint", Access::Public, GetPvpWindows);
    api.Post("treasuryWalletEndPoint", Access::Session, GetTreasuryWallet);
}

}  // namespace tandor::sandbox
