/*
 * Works out the racers and masks of an account from its number and the seed, and gives each a
 * token address drawn from the account and the item. Since ownership is recomputed on each call,
 * `OwnsRacer` recognises the same addresses that the listings hand out. Only a racer's win and
 * race counts come from the database, looked up by that address.
 */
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
    // Capped at the length of the list, so no account gets the same entry twice. An empty list
    // gives a count of 0, and the remainder below is never taken.
    const int64_t count = std::min<int64_t>(world.Rule("newAccount/" + list), std::ssize(all.Items()));
    std::vector<Json> owned;
    for (int64_t index = 0; index < count; ++index) {
        // Account numbers start at 1, and the window wraps round at the end. With 10 items and 3
        // per account, account 1 gets items 0 to 2 and account 4 gets items 9, 0 and 1. Changing
        // the count or the length of the list therefore changes what existing accounts own.
        owned.push_back(all.At(((account.number - 1) * count + index) % std::ssize(all.Items())));
    }
    return owned;
}

// The account's id is part of the cause, so two accounts that own the same seed item hold
// different tokens. The race history is looked up by this address, so a change to the cause would
// cut a racer off from its past races.
std::string TokenAddress(const Account& account, const Json& item) {
    return DrawAddress(account.id + TextOf(item.At("id")));
}

Json RacerMetadata(World& world, const Json& racer, const std::string& tokenAddress) {
    Json metadata = Json::Object({
        {"type", racer.At("type")},
        {"faction", racer.At("faction")},
        {"background", racer.At("faction")},
        {"series", racer.At("series")},
        {"cartridge_power", ""},
    });
    // Each part in the seed is a pair, the type first and the material second.
    for (const std::string part : RACER_PARTS) {
        metadata.Set(part + "_type", racer.At(part).At(0));
        metadata.Set(part + "_material", racer.At(part).At(1));
    }
    // No client reports its knock-outs.
    metadata.Set("kos", 0);
    metadata.Set("total_race_wins",
                 world.db.Number("SELECT COUNT(*) FROM races WHERE racer = ? AND result = 'won'", {tokenAddress}));
    // Counts only races with one of these three results. A race recorded with any other result is
    // left out of the total.
    metadata.Set("total_races",
                 world.db.Number("SELECT COUNT(*) FROM races WHERE racer = ? AND result IN ('won', 'lost', 'dnf')",
                                 {tokenAddress}));
    return metadata;
}

Json Racers(const Call& call) {
    Json racers = Json::Array();
    for (const Json& racer : Owned(call.world, call.player, "racers")) {
        const std::string tokenAddress = TokenAddress(call.player, racer);
        racers.Append(Json::Object({
            {"tokenAddress", tokenAddress},
            {"name", racer.At("name")},
            {"type", racer.At("type")},
            {"rarity", racer.At("rarity")},
            {"imageUri", PictureUrl(call.world, "racers", TextOf(racer.At("id")))},
            {"metadata", RacerMetadata(call.world, racer, tokenAddress)},
        }));
    }
    return racers;
}

// The mint differs for each account and mask, while the update authority is drawn from a fixed
// cause and is the same for all masks.
Json Masks(const Call& call) {
    Json masks = Json::Array();
    for (const Json& mask : Owned(call.world, call.player, "masks")) {
        const std::string uri = MaskMetadataUrl(call.world, TextOf(mask.At("id")));
        masks.Append(Json::Object({
            {"key", 4},
            {"primarySaleHappened", 1},
            {"isMutable", 0},
            {"updateAuthority", DrawAddress("masks")},
            {"mint", TokenAddress(call.player, mask)},
            {"data", Json::Object({{"name", mask.At("name")}, {"symbol", "MASK"}, {"uri", uri}})},
        }));
    }
    return masks;
}

Json GetNfts(Call& call) {
    return Json::Object({
        {"capsules", Json::Object()},
        {"pims", Json::Array()},
        {"cartridges", Json::Array()},
        {"drivons", Racers(call)},
        {"masks", Masks(call)},
    });
}

Json GetRacers(Call& call) {
    return Json::Object({{"drivons", Racers(call)}});
}

// The player id comes from the path, not from the session, so a signed-in player can ask for the
// mask of another.
Json GetMask(Call& call) {
    return MaskInfo(call.world, call.argument);
}

// A rival's mask is drawn from the whole list by its id, without an account lookup, and stays the
// same on each call. A player wears the first mask it owns, or none if it owns none. An unknown
// player id is refused by `AccountOf`.
std::optional<Json> WornMask(World& world, const std::string& playerId) {
    if (IsRival(playerId)) {
        const Json& masks = world.Seed("/masks");
        return std::optional<Json>{std::in_place, masks.At(Draw(playerId, std::ssize(masks.Items())))};
    }
    const std::vector<Json> masks = Owned(world, AccountOf(world, playerId), "masks");
    if (masks.empty()) return std::nullopt;
    return std::optional<Json>{std::in_place, masks.front()};
}

}  // namespace

Json MaskInfo(World& world, const std::string& playerId) {
    const std::optional<Json> mask = WornMask(world, playerId);
    // Both keys are sent even without a mask, with empty texts, so the reply keeps its shape.
    if (!mask) return Json::Object({{"maskUrl", ""}, {"maskName", ""}});
    return Json::Object(
        {{"maskUrl", PictureUrl(world, "masks", TextOf(mask->At("id")))}, {"maskName", mask->At("name")}});
}

// Draws the address of each owned racer again and compares. The token's address cannot be turned
// back into an item, so this is the only way to match it.
bool OwnsRacer(const World& world, const Account& account, const std::string& tokenAddress) {
    return std::ranges::any_of(Owned(world, account, "racers"),
                               [&](const Json& racer) { return TokenAddress(account, racer) == tokenAddress; });
}

// The two listings need the caller's own wallet address in the body. The mask lookup is a GET and
// asks only for a session.
void AddCollectionOperations(Api& api) {
    api.Post("getUserNFTsEndPoint", Access::Wallet, GetNfts);
    api.Post("getDrivonsEndPoint", Access::Wallet, GetRacers);
    api.Get("maskInfoEndPoint", Access::Session, GetMask);
}

}  // namespace tandor::sandbox
