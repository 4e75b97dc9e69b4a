/*
 * Launches a ghost opponent for a player who is waiting in an arena. The arena, the player's
 * ticket and the count for that ticket are checked in this order, and only then is a ghost account
 * picked and the launcher called.
 */
#include "sandbox/backend/api.h"
#include "sandbox/backend/arenas.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

/// Ghost accounts are used in turn; there are enough for one to have finished long before it is called again.
constexpr int64_t GHOST_ACCOUNTS = 64;

Json RequestGhost(Call& call) {
    World& world = call.world;
    const Arena arena = OpenArenaOf(world, call.body.Text("arenaId"));
    // Also tests that a launcher is set, so the call further down has something to run.
    Require(arena.isPvp && arena.hasGhosts && world.options.launchGhost, ErrorCode::NotAllowed,
            "No ghost races in this arena.");
    const auto ticket =
        world.db.First("SELECT id FROM tickets WHERE playerId = ? AND arenaId = ? AND status = 'WaitingForMatch'",
                       {call.player.id, arena.id});
    const std::string ticketId = Found(ticket, ErrorCode::NotAllowed, "You are not waiting in this arena.").Text("id");
    Require(world.Count("ghost for " + ticketId) == 1, ErrorCode::NotAllowed, "A ghost is already on its way.");

    // The remainder keeps the number from 0 to 63: a count of 63 gives ghost-63, 64 gives ghost-0
    // and 65 gives ghost-1.
    const std::string tandorId = "ghost-" + std::to_string(world.Count("ghost") % GHOST_ACCOUNTS);
    Require(world.options.launchGhost({tandorId, arena.id, world.secrets.ghostApiKey}), ErrorCode::NotAllowed,
            "No ghost can start now.");
    return Json::Object();
}

}  // namespace

void AddGhostOperations(Api& api) {
    api.Post("requestAGhostUrl", Access::Session, RequestGhost);
}

}  // namespace tandor::sandbox
