#include "sandbox/backend/collection.h"

#include <algorithm>

#include "sandbox/backend/api.h"
#include "sandbox/backend/standings.h"
#include "sandbox/routes.h"
#include "sandbox/services/pictures.h"

namespace tandor::sandbox {
namespace {

/// Each account takes the next few of a list, so that two players look different.
std::vector<Json> Owned(const World& world, const Account& account, const std::string& list) {
    const Json& all = world.Seed("/" + list);
    const int64_t count = std::min<int64_t>(world.Rule("newAccount/" + list), std::ssize(all));
    std::vector<Json> owned;
    for (int64_t index = 0; index < count; ++index) {
        owned.push_back(all.at(((account.number - 1) * count + index) % std::ssize(all)));
    }
    return owned;
}

std::string TokenAddress(const Account& account, const Json& item) {
    return DrawAddress(account.id + item.at("id").get<std::string>());
}

Json RacerMetadata(World& world, const Json& racer, const std::string& tokenAddress) {
    Json metadata = {
        {"type", racer.at("type")},     {"faction", racer.at("faction")}, {"background", racer.at("faction")},
        {"series", racer.at("series")}, {"cartridge_power", ""},
    };
    for (const std::string part : RACER_PARTS) {
        metadata[part + "_type"] = racer.at(part).at(0);
        metadata[part + "_material"] = racer.at(part).at(1);
    }
    // No client reports its knock-outs.
    metadata["kos"] = 0;
    metadata["total_race_wins"] =
        world.db.Number("SELECT COUNT(*) FROM races WHERE racer = ? AND result = 'won'", {tokenAddress});
    metadata["total_races"] = world.db.Number(
        "SELECT COUNT(*) FROM races WHERE racer = ? AND result IN ('won', 'lost', 'dnf')", {tokenAddress});
    return metadata;
}

Json Racers(const Call& call) {
    Json racers = Json::array();
    for (const Json& racer : Owned(call.world, call.player, "racers")) {
        const std::string tokenAddress = TokenAddress(call.player, racer);
        racers.push_back({
            {"tokenAddress", tokenAddress},
            {"name", racer.at("name")},
            {"type", racer.at("type")},
            {"rarity", racer.at("rarity")},
            {"imageUri", PictureUrl(call.world, "racers", racer.at("id"))},
            {"metadata", RacerMetadata(call.world, racer, tokenAddress)},
        });
    }
    return racers;
}

Json Masks(const Call& call) {
    Json masks = Json::array();
    for (const Json& mask : Owned(call.world, call.player, "masks")) {
        const std::string uri = MaskMetadataUrl(call.world, mask.at("id"));
        masks.push_back({
            {"key", 4},
            {"primarySaleHappened", 1},
            {"isMutable", 0},
            {"updateAuthority", DrawAddress("masks")},
            {"mint", TokenAddress(call.player, mask)},
            {"data", {{"name", mask.at("name")}, {"symbol", "MASK"}, {"uri", uri}}},
        });
    }
    return masks;
}

Json GetNfts(Call& call) {
    return {
        {"capsules", Json::object()}, {"pims", Json::array()}, {"cartridges", Json::array()},
        {"drivons", Racers(call)},    {"masks", Masks(call)},
    };
}

Json GetRacers(Call& call) {
    return {{"drivons", Racers(call)}};
}

Json GetMask(Call& call) {
    return MaskInfo(call.world, call.argument);
}

std::optional<Json> WornMask(World& world, const std::string& playerId) {
    if (IsRival(playerId)) {
        const Json& masks = world.Seed("/masks");
        return std::optional<Json>{std::in_place, masks.at(Draw(playerId, std::ssize(masks)))};
    }
    const std::vector<Json> masks = Owned(world, AccountOf(world, playerId), "masks");
    if (masks.empty()) return std::nullopt;
    return std::optional<Json>{std::in_place, masks.front()};
}

}  // namespace

Json MaskInfo(World& world, const std::string& playerId) {
    const std::optional<Json> mask = WornMask(world, playerId);
    if (!mask) return {{"maskUrl", ""}, {"maskName", ""}};
    return {{"maskUrl", PictureUrl(world, "masks", mask->at("id"))}, {"maskName", mask->at("name")}};
}

bool OwnsRacer(const World& world, const Account& account, const std::string& tokenAddress) {
    return std::ranges::any_of(Owned(world, account, "racers"),
                               [&](const Json& racer) { return TokenAddress(account, racer) == tokenAddress; });
}

void AddCollectionOperations(Api& api) {
    api.Post("getUserNFTsEndPoint", Access::Wallet, GetNfts);
    api.Post("getDrivonsEndPoint", Access::Wallet, GetRacers);
    api.Get("maskInfoEndPoint", Access::Session, GetMask);
}

}  // namespace tandor::sandbox
