/*
 * Shows a player's profile and lets them change their handle in two steps. ProposeHandle stores a
 * free handle beside the current one, and AcceptHandle copies it over. All three operations answer
 * with the same profile, whose ratings are counted afresh from the races table.
 */
#include "sandbox/backend/api.h"
#include "sandbox/backend/arenas.h"
#include "sandbox/backend/collection.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

// Each comparison gives 0 or 1, so a win adds one and a loss or "dnf" takes one away, while void
// races change nothing. With a start of 1000 and a step of 25, five wins, two losses and one "dnf"
// give 1000 + 2 * 25 = 1050.
Json Ratings(World& world, const std::string& playerId) {
    Json ratings = Json::Object();
    for (const Arena& arena : AllArenas(world)) {
        if (!arena.isPvp) continue;
        const int64_t lead = world.db.Number(
            "SELECT SUM((result = 'won') - (result IN ('lost', 'dnf'))) FROM races WHERE playerId = ? AND arenaId = ?",
            {playerId, arena.id});
        ratings.Set(arena.id, world.Rule("rating/start") + lead * world.Rule("rating/step"));
    }
    return ratings;
}

// The handle is passed in because it may be one that is only proposed.
Json Profile(const Call& call, const std::string& handle) {
    Json profile = Updated(Json::Object({{"playerHandle", handle}}), MaskInfo(call.world, call.player.id));
    profile.Set("mmr", Ratings(call.world, call.player.id));
    return profile;
}

Json GetProfile(Call& call) {
    return Profile(call, call.player.handle);
}

Json ProposeHandle(Call& call) {
    World& world = call.world;
    std::string handle;
    // Draws again while any account holds the handle or merely has it proposed. Each round takes a
    // new id, so it does not repeat the same draw.
    do {
        handle = DrawHandle(world, world.NewId("handle"));
    } while (world.db.First("SELECT 1 FROM accounts WHERE ? IN (handle, proposedHandle)", {handle}));
    world.db.Run("UPDATE accounts SET proposedHandle = ? WHERE playerId = ?", {handle, call.player.id});
    return Profile(call, handle);
}

Json AcceptHandle(Call& call) {
    const int accepted = call.world.db.Run(
        "UPDATE accounts SET handle = proposedHandle WHERE playerId = ? AND proposedHandle != ''", {call.player.id});
    Require(accepted == 1, ErrorCode::NotFound, "No handle has been proposed.");
    // Read back from the table, since call.player was filled before the update.
    return Profile(call, AccountOf(call.world, call.player.id).handle);
}

}  // namespace

void AddProfileOperations(Api& api) {
    api.Post("getProfileEndPoint", Access::PlayerAndWallet, GetProfile);
    api.Post("generatePlayerHandle", Access::PlayerAndWallet, ProposeHandle);
    api.Post("acceptHandleEndPoint", Access::PlayerAndWallet, AcceptHandle);
}

}  // namespace tandor::sandbox
