#include "sandbox/backend/arenas.h"

#include "sandbox/backend/api.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

Arena ReadArena(const Json& seed) {
    return {
        .id = seed.at("id"),
        .isPvp = seed.at("mode") == "PvP",
        .isOpen = seed.at("access") == "available",
        .hasGhosts = !seed.at("ghostAfterSeconds").is_null(),
        .fee = seed.at("fee"),
        .raceWinGlims = seed.at("raceWinGlims"),
        .tournamentWinGlims = seed.at("tournamentWinGlims"),
        .winsToFinish = seed.at("wins"),
        .lossesToFinish = seed.at("losses"),
        .seed = &seed,
    };
}

Json GlimsAsText(int64_t amount) {
    return {{"GLIMS", std::to_string(amount)}};
}

Json GetAccess(Call& call) {
    Json list = Json::array();
    for (const Arena& arena : AllArenas(call.world)) {
        list.push_back({{"access", arena.seed->at("access")}, {"itemId", arena.id}});
    }
    return list;
}

Json GetCatalogue(Call& call) {
    Json list = Json::array();
    for (const Arena& arena : AllArenas(call.world)) list.push_back(CatalogueEntry(arena));
    return list;
}

}  // namespace

std::vector<Arena> AllArenas(const World& world) {
    std::vector<Arena> arenas;
    for (const Json& seed : world.Seed("/arenas")) arenas.push_back(ReadArena(seed));
    return arenas;
}

Arena ArenaOf(const World& world, const std::string& id) {
    const Json* seed = world.FindSeed("/arenas", id);
    if (!seed) throw Refusal(ErrorCode::NotFound, "There is no such arena.");
    return ReadArena(*seed);
}

Arena OpenArenaOf(const World& world, const std::string& id) {
    Arena arena = ArenaOf(world, id);
    Require(arena.isOpen, ErrorCode::NotAllowed, "This arena is closed.");
    return arena;
}

Json CatalogueEntry(const Arena& arena) {
    const Json& seed = *arena.seed;
    return {
        {"itemId", arena.id},
        {"displayName", seed.at("title")},
        {"description", seed.at("description")},
        {"game_mode", seed.at("mode")},
        {"track_id", seed.at("track")},
        {"free_to_play", arena.IsFree()},
        {"scene_name", seed.at("scene")},
        {"entry_fee", GlimsAsText(arena.fee)},
        {"race_win_reward", GlimsAsText(arena.raceWinGlims)},
        {"grand_win_reward", {{"GLIMS", arena.tournamentWinGlims}, {"delta", "0"}}},
        {"tournament_win_reward", GlimsAsText(arena.tournamentWinGlims)},
        {"tournament_rules", {{"w", arena.winsToFinish}, {"l", arena.lossesToFinish}}},
        {"waitingBeforeSpinUpGhostSeconds", arena.hasGhosts ? seed.at("ghostAfterSeconds").get<int>() : 0},
        {"enableRequestGhost", arena.hasGhosts},
        {"matchmakingQueue", arena.Queue()},
    };
}

void AddArenaOperations(Api& api) {
    api.Post("getPlayersArenaAccessEndPoint", Access::PlayerAndWallet, GetAccess);
    api.Post("getArenaConfigEndPoint", Access::PlayerAndWallet, GetCatalogue);
}

}  // namespace tandor::sandbox
