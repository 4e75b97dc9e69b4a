/*
 * Pairs players who wait in the same arena, using tickets that their clients poll. CreateTicket
 * stores a ticket and tries to pair it at once, and GetTicket tries again on each poll while it
 * waits, so pairing happens inside these calls. TryToPair creates the match and marks both
 * tickets, and GetMatch then builds its answer from them. A ticket leaves WaitingForMatch once,
 * for Matched or Canceled, and does not return.
 */
#include "sandbox/backend/matchmaking.h"

#include <algorithm>
#include <map>

#include "sandbox/backend/api.h"
#include "sandbox/backend/matches.h"
#include "sandbox/backend/tournaments.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

constexpr const char* ENTITY_TYPE = "title_player_account";
constexpr int64_t MAX_WAIT_SECONDS = 600;
/// The client's data object is a few hundred bytes: the player's racer, deck and latencies.
constexpr std::size_t MAX_DATA_OBJECT_BYTES = 16 << 10;
/// Of the tickets that a player has done with, only the newest are kept, to answer a late poll.
constexpr int64_t KEPT_CANCELED_TICKETS = 10;

/// The client shows a ticket error up to its first comma.
void RequireOfTicket(bool condition, const std::string& reason) {
    // The comma added here ends the part that the client shows, so a reason must not contain one
    // itself.
    Require(condition, ErrorCode::BadTicket, reason + ", so the request was refused.");
}

/// The backend passes on the matchmaker's answers inside a second envelope.
Json Relayed(const Json& data) {
    return Json::Object({{"code", 200}, {"status", "OK"}, {"data", data}});
}

/// Milliseconds by region code.
std::map<std::string, int64_t> Latencies(const std::string& dataObject) {
    const Json data = ParseJson(dataObject);
    std::map<std::string, int64_t> latencies;
    // The list is optional: without it the ticket is still valid and simply has no say in the
    // choice of region.
    if (!data.Contains("regions") || data.At("regions").IsNull()) return latencies;
    for (const Json& entry : Fields{data}.List("regions").Items()) {
        const Fields region{entry};
        // A region that is listed twice keeps its last latency.
        latencies[region.FilledText("region")] = region.Integer("latency");
    }
    return latencies;
}

/// The region in which the slower of the two links is fastest, among those that most of the two have measured.
std::string BestRegion(const World& world, const Row& first, const Row& second) {
    // For each region, how many of the two racers have not measured it, and the worst latency
    // among those who have.
    std::map<std::string, std::pair<int, int64_t>> costs;
    for (const Row* ticket : {&first, &second}) {
        for (const auto& [region, latency] : Latencies(ticket->Text("dataObject"))) {
            // A region seen for the first time starts with 2 unmeasured; for a known one
            // try_emplace changes nothing and gives the existing entry. The count is thus 1 after
            // one ticket and 0 after both.
            auto& [unmeasured, worst] = costs.try_emplace(region, RACERS_PER_MATCH, latency).first->second;
            --unmeasured;
            worst = std::max(worst, latency);
        }
    }
    // Neither racer sent latencies. The search below needs at least one entry, since its result is
    // dereferenced.
    if (costs.empty()) return TextOf(world.Seed("/rules/defaultRegion"));
    // Pairs compare by the unmeasured count first and the latency second. If A has 30 and 90 ms, B
    // 60 and 70, and C 10 from one racer only, the costs are (0, 90), (0, 70) and (1, 10), and B
    // is chosen. A tie goes to the region that sorts first by name.
    return std::ranges::min_element(costs, {}, [](const auto& entry) { return entry.second; })->first;
}

/// Pairs a waiting ticket with the oldest other one, unless its client has stopped asking or both are ghosts.
void TryToPair(World& world, const Account& player, const Row& ticket) {
    // A ticket counts only if its client polled recently: with a limit of 10 seconds at time 1000,
    // one seen at 990 still qualifies and one seen at 989 does not. Ghosts are left out only when
    // the player is a ghost too.
    const std::optional<Row> other = world.db.First(
        "SELECT tickets.* FROM tickets JOIN accounts USING (playerId) WHERE status = 'WaitingForMatch' AND arenaId = ? "
        "AND playerId != ? AND seenAt >= ? AND provider != ? ORDER BY tickets.rowid",
        {ticket.Text("arenaId"), player.id, world.now - world.Rule("ticketStaleAfterSeconds"),
         player.IsGhost() ? GHOST_PROVIDER : ""});
    // The ticket stays as it is, and the next poll of either side tries again.
    if (!other) return;

    const std::string matchId = world.NewId("match");
    world.db.Run("INSERT INTO matches (id, arenaId, region, expiresAt) VALUES (?, ?, ?, ?)",
                 {matchId, ticket.Text("arenaId"), BestRegion(world, ticket, *other),
                  world.now + world.Rule("raceLifeSeconds")});
    // One statement marks both tickets, so neither is matched without the other.
    world.db.Run("UPDATE tickets SET status = 'Matched', matchId = ? WHERE id IN (?, ?)",
                 {matchId, ticket.Text("id"), other->Text("id")});
}

/// Checks the one member of a new ticket, and gives its data object exactly as it was sent.
std::string ReadMember(const Call& call, const Json& members) {
    // Has to come first, because the next line takes the front of the list.
    RequireOfTicket(members.Items().size() == 1, "A ticket is for one player");
    const Fields member{members.Items().front()};
    const Fields entity = member.Object("Entity");
    RequireOfTicket(entity.Text("Id") == call.player.entityId && entity.Text("TypeString") == ENTITY_TYPE,
                    "The member is not the signed-in player");

    std::string dataObject = member.Object("Attributes").Text("EscapedDataObject");
    // Measured before parsing, so an oversized text is not parsed at all. The limit is 16384
    // bytes, and a text of exactly that size passes.
    Require(dataObject.size() <= MAX_DATA_OBJECT_BYTES, ErrorCode::TooLarge, "The ticket's data is too large.");
    // The parsed copy serves only the checks. The text itself is returned and stored, and GetMatch
    // hands it to both racers.
    const Json data = ParseJson(dataObject);
    RequireOfTicket(Fields{data}.Text("pi") == call.player.id, "The ticket describes another player");
    // Read now, so that a malformed list fails its own sender and not whoever is paired with it.
    Latencies(dataObject);
    return dataObject;
}

Row OwnTicket(const Call& call) {
    const Fields matching = call.body.Object("matchingData");
    // Another player's ticket gets the same answer as one that does not exist.
    Row ticket = Found(call.world.db.First("SELECT * FROM tickets WHERE id = ? AND playerId = ?",
                                           {matching.Text("TicketId"), call.player.id}),
                       ErrorCode::NotFound, "You have no such ticket.");
    RequireOfTicket(matching.Text("QueueName") == ArenaOf(call.world, ticket.Text("arenaId")).Queue(),
                    "The ticket is in another queue");
    return ticket;
}

Json CreateTicket(Call& call) {
    World& world = call.world;
    const Account& player = call.player;
    const Fields matching = call.body.Object("matchingData");
    const Arena arena = OpenArenaOf(world, call.body.Text("arenaId"));
    RequireOfTicket(arena.isPvp && matching.Text("QueueName") == arena.Queue(), "The arena has no such queue");
    // Ghosts are exempt, as they wait in an arena without a tournament of their own.
    RequireOfTicket(player.IsGhost() || FindRunningTournament(world, player.id, arena.id),
                    "You have no tournament in this arena");
    const std::string dataObject = ReadMember(call, matching.List("Members"));
    // A wait of 0 or less becomes 1 second, and one of 3600 becomes 600.
    const int64_t wait = std::clamp<int64_t>(matching.Integer("GiveUpAfterSeconds"), 1, MAX_WAIT_SECONDS);

    const std::string id = world.NewId("ticket");
    // Comes after all the checks, so a refused request leaves the earlier ticket waiting.
    // Canceling it first means that the player has just the new ticket in the queue.
    world.db.Run(
        "UPDATE tickets SET status = 'Canceled', reason = 'Replaced' WHERE playerId = ? AND status = 'WaitingForMatch'",
        {player.id});
    // Runs after the cancellation above, so the ticket just replaced is among the newest ten and
    // can still answer a poll. Matched tickets are not touched, since the members of a match are
    // read from them.
    world.db.Run(
        "DELETE FROM tickets WHERE playerId = ?1 AND status = 'Canceled' AND rowid NOT IN "
        "(SELECT rowid FROM tickets WHERE playerId = ?1 AND status = 'Canceled' ORDER BY rowid DESC LIMIT ?2)",
        {player.id, KEPT_CANCELED_TICKETS});
    world.db.Run(
        "INSERT INTO tickets (id, playerId, arenaId, dataObject, status, seenAt, expiresAt) "
        "VALUES (?, ?, ?, ?, 'WaitingForMatch', ?, ?)",
        {id, player.id, arena.id, dataObject, world.now, world.now + wait});
    TryToPair(world, player, world.db.One("SELECT * FROM tickets WHERE id = ?", {id}));
    return Relayed(Json::Object({{"TicketId", id}}));
}

Json GetTicket(Call& call) {
    Row ticket = OwnTicket(call);
    if (ticket.Text("status") == "WaitingForMatch") {
        // Keeps the ticket eligible for others. If its client stops polling, TryToPair passes it
        // over once the stale time is up, even though it still counts as waiting.
        call.world.db.Run("UPDATE tickets SET seenAt = ? WHERE id = ?", {call.world.now, ticket.Text("id")});
        TryToPair(call.world, call.player, ticket);
        // TryToPair writes to the database and not to this copy, so a match made just now shows
        // only after reading again.
        ticket = OwnTicket(call);
    }
    Json data = Json::Object({{"TicketId", ticket.Text("id")}, {"Status", ticket.Text("status")}});
    if (ticket.Text("status") == "Matched") data.Set("MatchId", ticket.Text("matchId"));
    if (ticket.Text("status") == "Canceled") data.Set("CancellationReasonString", ticket.Text("reason"));
    return Relayed(data);
}

Json CancelTicket(Call& call) {
    const Row ticket = OwnTicket(call);
    // A matched ticket cannot be withdrawn, because the other racer already counts on the match.
    // One that is already canceled passes, and the update below then changes nothing and keeps its
    // first reason.
    RequireOfTicket(ticket.Text("status") != "Matched", "The ticket has been matched");
    call.world.db.Run(
        "UPDATE tickets SET status = 'Canceled', reason = 'Requested' WHERE id = ? AND status = 'WaitingForMatch'",
        {ticket.Text("id")});
    return Relayed(Json::Object());
}

Json GetMatch(Call& call) {
    World& world = call.world;
    // Answers only a member, and only while the match is open; after its end the same request is
    // refused.
    const Row match = OwnOpenMatch(world, call.player.id, call.body.Object("matchingData").Text("MatchId"));
    Json members = Json::Array();
    // Ordering by rowid gives both clients the members in the same order.
    for (const Row& ticket :
         world.db.All("SELECT * FROM tickets WHERE matchId = ? ORDER BY rowid", {match.Text("id")})) {
        members.Append(Json::Object({
            {"TeamId", ""},
            {"Entity",
             Json::Object({{"Id", AccountOf(world, ticket.Text("playerId")).entityId}, {"TypeString", ENTITY_TYPE}})},
            {"Attributes", Json::Object({{"EscapedDataObject", ticket.Text("dataObject")}})},
        }));
    }
    return Relayed(Json::Object({
        {"MatchId", match.Text("id")},
        {"RegionPreferences", Json::Array({match.Text("region")})},
        {"ArrangementString", ""},
        {"Members", members},
    }));
}

}  // namespace

void ExpireTickets(World& world) {
    // Polling and pairing do not look at expiresAt, so a ticket past its time still counts as
    // waiting until this runs. One created at 1000 with a wait of 60 is canceled from 1060 on.
    world.db.Run(
        "UPDATE tickets SET status = 'Canceled', reason = 'Timeout' WHERE status = 'WaitingForMatch' AND expiresAt <= "
        "?",
        {world.now});
}

void AddMatchmakingOperations(Api& api) {
    // The paths of these calls differ from their names, so they use Add and not Post. The helper
    // gives all four the same prefix, method and access.
    const auto add = [&api](const char* name, const std::string& path, Api::Operation operation) {
        api.Add(name, "POST", "matchmaking/v1/" + path, Access::PlayerAndWallet, operation);
    };
    add("createTicket", "create-matchmaking-ticket", CreateTicket);
    add("getTicket", "get-matchmaking-ticket", GetTicket);
    add("cancelTicket", "cancel-matchmaking-ticket", CancelTicket);
    add("getMatch", "get-match", GetMatch);
}

}  // namespace tandor::sandbox
