#include "sandbox/backend/api.h"
#include "sandbox/backend/payments.h"
#include "sandbox/backend/shop.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

constexpr int64_t DAY_SECONDS = 86400;

Json ArenaLooks(const World& world) {
    Json looks = Json::Array();
    for (const Json& arena : world.Seed("/arenas").Items()) {
        looks.Append(Json::Object({
            {"ArenaId", arena.At("id")},
            {"ArenaUIItemTitle", arena.At("title")},
            {"ArenaUIItemBackgroundColorHex", arena.At("colour")},
        }));
    }
    return Json::Object({{"ArenaConfigs", looks}});
}

/// The target with the patch laid over it: objects merge key by key, and a null in the patch removes its key.
Json MergePatched(Json target, const Json& patch) {
    if (!patch.IsObject()) return patch;
    if (!target.IsObject()) target = Json::Object();
    for (const JsonMember& member : patch.Members()) {
        if (member.value.IsNull()) {
            target.Remove(member.key);
        } else {
            target.Set(member.key, MergePatched(target[member.key], member.value));
        }
    }
    return target;
}

/// Two entries are derived, so that they cannot disagree with what the backend does. A null in the seed drops one.
Json GetClientConfigs(Call& call) {
    const Json derived =
        Json::Object({{"arena_configs", ArenaLooks(call.world)}, {"shop_config", ShopConfig(call.world)}});
    const Json configs = MergePatched(derived, call.world.Seed("/configs"));

    Json entries = Json::Array();
    for (const JsonMember& entry : configs.Members()) {
        entries.Append(Json::Object({{"Key", entry.key}, {"Data", entry.value}, {"Enabled", true}}));
    }
    return Json::Object({{"Configs", entries}});
}

Json GetMinimumVersion(Call& call) {
    return Json::Object({{"version", call.world.Seed("/rules/minimumVersion")}});
}

Json GetTime(Call& call) {
    return Json::Object({{"timestamp", call.world.now}});
}

/// Reaches a day each way, so that it is open by the clock of any device.
Json GetOpenWindow(Call& call) {
    return Json::Object({{"startTime", call.world.now - DAY_SECONDS}, {"endTime", call.world.now + DAY_SECONDS}});
}

Json GetPvpWindows(Call& call) {
    Json windows = Json::Array();
    if (FlagOf(call.world.Seed("/rules/pvpOpen"))) windows.Append(GetOpenWindow(call));
    return Json::Object({{"openWindows", windows}});
}

Json GetTreasuryWallet(Call&) {
    return Json::Object({{"walletAddress", TreasuryAddress()}});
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
