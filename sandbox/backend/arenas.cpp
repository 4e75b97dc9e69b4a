/*
 * Reads the seed's arenas into `Arena` values afresh on each call and serves them as an access
 * list and a catalogue. Nothing is cached or stored. Lookups by id go through `ArenaOf`, and
 * `OpenArenaOf` adds the check that the arena may be entered.
 */
#include "sandbox/backend/arenas.h"

#include "sandbox/backend/api.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

// The result keeps a pointer to `seed`, so the argument must be an element that outlives the
// `Arena`, not a temporary. Only the exact texts "PvP" and "available" set their flags. Ghosts
// depend on `ghostAfterSeconds` not being null, so a value of 0 still means that the arena has
// them.
Arena ReadArena(const Json& seed) {
    return {
        .id = TextOf(seed.At("id")),
        .isPvp = seed.At("mode") == "PvP",
        .isOpen = seed.At("access") == "available",
        .hasGhosts = !seed.At("ghostAfterSeconds").IsNull(),
        .fee = IntegerOf(seed.At("fee")),
        .raceWinGlims = IntegerOf(seed.At("raceWinGlims")),
        .tournamentWinGlims = IntegerOf(seed.At("tournamentWinGlims")),
        .winsToFinish = IntegerOf(seed.At("wins")),
        .lossesToFinish = IntegerOf(seed.At("losses")),
        .seed = &seed,
    };
}

Json GlimsAsText(int64_t amount) {
    return Json::Object({{"GLIMS", std::to_string(amount)}});
}

// Lists closed arenas too, with the seed's own access text rather than the `isOpen` flag.
Json GetAccess(Call& call) {
    Json list = Json::Array();
    for (const Arena& arena : AllArenas(call.world)) {
        list.Append(Json::Object({{"access", arena.seed->At("access")}, {"itemId", arena.id}}));
    }
    return list;
}

Json GetCatalogue(Call& call) {
    Json list = Json::Array();
    for (const Arena& arena : AllArenas(call.world)) list.Append(CatalogueEntry(arena));
    return list;
}

}  // namespace

std::vector<Arena> AllArenas(const World& world) {
    std::vector<Arena> arenas;
    // The loop variable has to stay a reference: `ReadArena` keeps its address, and a copy would
    // be gone after the iteration.
    for (const Json& seed : world.Seed("/arenas").Items()) arenas.push_back(ReadArena(seed));
    return arenas;
}

Arena ArenaOf(const World& world, const std::string& id) {
    const Json* seed = world.FindSeed("/arenas", id);
    if (!seed) throw Refusal(ErrorCode::NotFound, "There is no such arena.");
    return ReadArena(*seed);
}

Arena OpenArenaOf(const World& world, const std::string& id) {
    // The lookup comes first, so an unknown id is refused as `NotFound` and a closed arena as
    // `NotAllowed`.
    Arena arena = ArenaOf(world, id);
    Require(arena.isOpen, ErrorCode::NotAllowed, "This arena is closed.");
    return arena;
}

// Most amounts go out as text, so a fee of 50 becomes {"GLIMS": "50"}, but the one in
// `grand_win_reward` stays a number. The ghost delay is read only if the arena has ghosts, since
// it is null otherwise, and 0 is sent instead.
Json CatalogueEntry(const Arena& arena) {
    const Json& seed = *arena.seed;
    return Json::Object({
        {"itemId", arena.id},
        {"displayName", seed.At("title")},
        {"description", seed.At("description")},
        {"game_mode", seed.At("mode")},
        {"track_id", seed.At("track")},
        {"free_to_play", arena.IsFree()},
        {"scene_name", seed.At("scene")},
        {"entry_fee", GlimsAsText(arena.fee)},
        {"race_win_reward", GlimsAsText(arena.raceWinGlims)},
        {"grand_win_reward", Json::Object({{"GLIMS", arena.tournamentWinGlims}, {"delta", "0"}})},
        {"tournament_win_reward", GlimsAsText(arena.tournamentWinGlims)},
        {"tournament_rules", Json::Object({{"w", arena.winsToFinish}, {"l", arena.lossesToFinish}})},
        {"waitingBeforeSpinUpGhostSeconds", arena.hasGhosts ? IntegerOf(seed.At("ghostAfterSeconds")) : 0},
        {"enableRequestGhost", arena.hasGhosts},
        {"matchmakingQueue", arena.Queue()},
    });
}

void AddArenaOperations(Api& api) {
    api.Post("getPlayersArenaAccessEndPoint", Access::PlayerAndWallet, GetAccess);
    api.Post("getArenaConfigEndPoint", Access::PlayerAndWallet, GetCatalogue);
}

}  // namespace tandor::sandbox
