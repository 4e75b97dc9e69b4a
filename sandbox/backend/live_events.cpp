/*
 * Runs live events, each of which shows one match, and reports them to racers and spectators.
 * AddLiveEvent creates the row, JoinEvent ties it to a match and starts the countdown, and the
 * other calls read the outcome. The phase is not stored: PhaseOf derives it from the event's
 * times, the end of its match and the clock. Rows given to PhaseOf, PostraceEnd or EventData have
 * to come from LiveEventOf, which adds the match's end.
 */
#include "sandbox/backend/live_events.h"

#include "sandbox/backend/api.h"
#include "sandbox/backend/matches.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

/// A match that is offered this shortly before an event opens is told to try again.
constexpr int64_t OPENS_SOON_SECONDS = 8;

// A race that has not ended has an endedAt of 0. That is passed on as 0, because adding the rule's
// seconds would make it look like a real time.
int64_t PostraceEnd(const World& world, const Row& event) {
    const int64_t raceEnd = event.Integer("endedAt");
    return raceEnd == 0 ? 0 : raceEnd + world.Rule("liveEvent/postraceSeconds");
}

/// The earliest first.
std::vector<Row> UnfinishedEvents(World& world) {
    std::vector<Row> events;
    for (const Row& row : world.db.All("SELECT id FROM liveEvents ORDER BY startAt, rowid")) {
        // Read again by id, because PhaseOf needs the end of the match, which the listing does not
        // select.
        Row event = LiveEventOf(world, row.Text("id"));
        if (PhaseOf(world, event) != "finished") events.push_back(std::move(event));
    }
    return events;
}

// Looks only at the earliest unfinished event: if that one does not start by `time`, no later one
// does. An event whose start has passed still waits until those before it are finished.
Row EventOpenBy(World& world, int64_t time) {
    const std::vector<Row> events = UnfinishedEvents(world);
    Require(!events.empty() && events.front().Integer("startAt") <= time, ErrorCode::NoLiveEvent,
            "There is no live event right now.");
    return events.front();
}

Json Participant(World& world, const Row& racer) {
    const std::string id = racer.Text("playerId");
    // The streak counts wins with a rowid above the latest lost or dnf race; without such a race
    // the bound is 0 and each win counts. The results won, lost, won, won give 4 races, 3 wins and
    // a streak of 2. Other results, such as those of void matches, count nowhere.
    const Row record = world.db.One(
        "SELECT COUNT(*) AS races, COUNT(*) FILTER (WHERE result = 'won') AS wins, COUNT(*) FILTER (WHERE rowid > "
        "(SELECT IFNULL(MAX(rowid), 0) FROM races WHERE playerId = ?1 AND result IN ('lost', 'dnf'))) AS streak "
        "FROM races WHERE playerId = ?1 AND result IN ('won', 'lost', 'dnf')",
        {id});
    return Json::Object({
        {"playerId", id},
        {"nickName", AccountOf(world, id).handle},
        {"races", record.Integer("races")},
        {"wins", record.Integer("wins")},
        {"streak", record.Integer("streak")},
        {"customData", ParseJson(racer.Text("customData"))},
    });
}

Json EventData(World& world, const Row& event) {
    Json participants = Json::Array();
    for (const Row& racer : RacersOf(world, event)) participants.Append(Participant(world, racer));
    // The race starts when the prerace ends, so both fields carry the same time. A time that is
    // not known yet is 0.
    return Json::Object({
        {"id", event.Text("id")},
        {"raceId", event.Text("matchId")},
        {"regionCode", event.Text("region")},
        {"phase", PhaseOf(world, event)},
        {"twitchStreamId", ""},
        {"eventStartAt", event.Integer("startAt")},
        {"preraceEndAt", event.Integer("preraceEndAt")},
        {"raceStartAt", event.Integer("preraceEndAt")},
        {"raceEndAt", event.Integer("endedAt")},
        {"postraceEndAt", PostraceEnd(world, event)},
        {"participantsPreRaceData", participants},
    });
}

/// The first racer claims the event for the match, and the second starts its countdown. Should the second never come,
/// the event closes, which ends the first one's wait.
Json JoinEvent(Call& call) {
    World& world = call.world;
    // Looks 8 seconds ahead so that the client can be told to retry: at time 1000, an event that
    // starts at 1005 is found here and refused as not ready, while one at 1009 is no live event
    // yet.
    const Row event = EventOpenBy(world, world.now + OPENS_SOON_SECONDS);
    Require(event.Integer("startAt") <= world.now, ErrorCode::LiveEventNotReady, "The live event is about to open.");

    const std::string id = event.Text("id");
    // Comes before the claim, so only a racer of an open match can tie the event to it.
    const std::string matchId = OwnOpenMatch(world, call.player.id, call.body.Text("raceId")).Text("id");
    // Changes a row only while the event has no match. For the second racer, or a repeated call,
    // it does nothing, so the region and the closing time stay as the first racer set them.
    world.db.Run("UPDATE liveEvents SET matchId = ?, region = ?, closesAt = ? WHERE id = ? AND matchId = ''",
                 {matchId, call.body.FilledText("regionCode"), world.now + world.Rule("liveEvent/pendingSeconds"), id});
    // Read back to learn whose claim holds. Both racers of the claiming match pass; those of
    // another match are refused.
    Require(LiveEventOf(world, id).Text("matchId") == matchId, ErrorCode::LiveEventTaken,
            "The live event shows another race.");

    world.db.Run("INSERT OR IGNORE INTO liveEventRacers VALUES (?, ?, ?)",
                 {id, call.player.id, call.body.Object("customData").Whole().ToString()});
    // `event` was read before the claim and is out of date, but RacersOf uses only its id.
    if (RacersOf(world, event).size() == RACERS_PER_MATCH) {
        // The test for 0 keeps a repeated join from pushing a running countdown back.
        world.db.Run("UPDATE liveEvents SET preraceEndAt = ? WHERE id = ? AND preraceEndAt = 0",
                     {world.now + world.Rule("liveEvent/preraceSeconds"), id});
    }
    // Reads the event afresh, so that the answer shows the claim and the countdown.
    return EventData(world, LiveEventOf(world, id));
}

// Does not look ahead as JoinEvent does, so an event shows up here only from its start on.
Json GetActiveEvent(Call& call) {
    return EventData(call.world, EventOpenBy(call.world, call.world.now));
}

Json GetEvent(Call& call) {
    return EventData(call.world, LiveEventOf(call.world, call.body.Text("eventId")));
}

Json GetWindows(Call& call) {
    Json windows = Json::Array();
    for (const Row& event : UnfinishedEvents(call.world)) {
        const int64_t start = event.Integer("startAt");
        // The end is computed from the start and not taken from closesAt, which a claim
        // overwrites.
        windows.Append(
            Json::Object({{"startTime", start}, {"endTime", start + call.world.Rule("liveEvent/windowSeconds")}}));
    }
    return Json::Object({{"liveEventWindows", windows}});
}

}  // namespace

std::string AddLiveEvent(World& world, int64_t startAt) {
    std::string id = world.NewId("liveEvent");
    // closesAt begins as the end of the window; the claim in JoinEvent replaces it with the end of
    // the wait for the second racer.
    world.db.Run("INSERT INTO liveEvents (id, startAt, closesAt) VALUES (?, ?, ?)",
                 {id, startAt, startAt + world.Rule("liveEvent/windowSeconds")});
    return id;
}

Row LiveEventOf(World& world, const std::string& id) {
    // The left join keeps an event that has no match yet, and IFNULL then turns the missing end
    // and winner into 0 and an empty text.
    return Found(world.db.First("SELECT e.*, IFNULL(endedAt, 0) AS endedAt, IFNULL(winnerId, '') AS winnerId "
                                "FROM liveEvents e LEFT JOIN matches m ON m.id = matchId WHERE e.id = ?",
                                {id}),
                 ErrorCode::NoLiveEvent, "There is no such live event.");
}

// closesAt matters only until the countdown is set; after that the end of the match decides. With
// a preraceEndAt of 100 the phase is prerace at 99 and racing at 100. If the match ends at 160 and
// the postrace lasts 30 seconds, it is postrace up to 189 and finished at 190.
std::string PhaseOf(const World& world, const Row& event) {
    const int64_t preraceEnd = event.Integer("preraceEndAt");
    if (preraceEnd == 0) return world.now < event.Integer("closesAt") ? "pending" : "finished";
    if (event.Integer("endedAt") == 0) return world.now < preraceEnd ? "prerace" : "racing";
    return world.now < PostraceEnd(world, event) ? "postrace" : "finished";
}

std::vector<Row> RacersOf(World& world, const Row& event) {
    return world.db.All("SELECT * FROM liveEventRacers WHERE eventId = ? ORDER BY rowid", {event.Text("id")});
}

void AddLiveEventOperations(Api& api) {
    api.Post("joinLiveEvent", Access::PlayerAndWallet, JoinEvent);
    // Spectators do not sign in.
    api.Post("getActiveLiveEvent", Access::Public, GetActiveEvent);
    api.Post("getLiveEvent", Access::Public, GetEvent);
    api.Post("getLiveEventWindows", Access::Public, GetWindows);
}

}  // namespace tandor::sandbox
