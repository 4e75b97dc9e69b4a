/*
 * Drives matchmaking, the relay, two-player races and live events with the requests a game client
 * would send to a sandbox backend. The helpers build on one another: a ticket is queued and
 * polled, two tickets give a match id, and both players joining the race under that id start it.
 * Results then enter through the backend's server object in the referee's place, and the tests
 * read them back from races, tournaments and pods. Race requests name a tournament, so SetUp has
 * to start one for each player first. Backend time is moved with box.Advance, while the relay
 * tests wait on the real clock.
 */
#include "platform/relay/enet_network.h"
#include "platform/relay/relay_client.h"
#include "sandbox/state/world.h"
#include "tests/sandbox/sandbox_test.h"
#include "tests/support/patience.h"

namespace tandor::test {
namespace {

class Matches : public SandboxTest {
protected:
    void SetUp() override {
        for (const SandboxPlayer& player : {ann, bob}) box.StartTournament(player.id, FREE_ARENA);
    }

    /// The odd spacing shows whether the text comes back unchanged.
    std::string DataObject(const SandboxPlayer& player) const {
        // Ann has 10 in eu and 90 in us, Bob 200 and 90. Ann alone would do best in eu, but for
        // the pair us wins both by the worse latency, 90 against 200, and by the sum, 180 against
        // 210.
        return R"({ "pi":")" + player.id + R"(",  "regions":[{"region":"eu","latency":)" +
               (player.id == ann.id ? "10" : "200") + R"(},{"region":"us","latency":90}]})";
    }

    static Json Matching(Json fields) {
        fields["QueueName"] = "arena_02_queue";
        return {{"arenaId", FREE_ARENA}, {"matchingData", fields}};
    }

    // The ticket names its member in the body, apart from the player who sends it, so a test can
    // send one player's ticket as another.
    Json NewTicket(const SandboxPlayer& member) const {
        const Json entry = {{"Entity", {{"Id", member.entityId}, {"TypeString", "title_player_account"}}},
                            {"Attributes", {{"EscapedDataObject", DataObject(member)}}}};
        return Matching({{"Members", Json::array({entry})}, {"GiveUpAfterSeconds", 120}});
    }

    // The reply's data is wrapped again as matchingData, so the returned value can be sent as it
    // is to getTicket or cancelTicket.
    Json Queue(const SandboxPlayer& player) { return Matching(Ok(player, "createTicket", NewTicket(player))["data"]); }
    Json Poll(const SandboxPlayer& player, const Json& ticket) { return Ok(player, "getTicket", ticket)["data"]; }

    // Ann's ticket is already waiting when Bob's arrives, so Bob's first poll must carry the match
    // id. The order also makes Ann member 0 and Bob member 1.
    std::string Pair() {
        Queue(ann);
        return Poll(bob, Queue(bob))["MatchId"];
    }

    // Takes the player's first tournament, the one from SetUp; at() throws if there is none. The
    // maskName comes back in the live event's list of participants.
    Json Race(const SandboxPlayer& player, const std::string& matchId) {
        return {{"initRaceTimestamp", "1"},
                {"raceId", matchId},
                {"tournamentId", box.Tournaments(player.id).at(0).id},
                {"trackId", "7"},
                {"drivon", ""},
                {"arenaId", FREE_ARENA},
                {"regionCode", "us"},
                {"customData", {{"maskName", player.handle}}}};
    }

    std::string StartRace() {
        const std::string id = Pair();
        for (const SandboxPlayer& player : {ann, bob}) Ok(player, "joinRaceEndPoint", Race(player, id));
        return id;
    }

    // Sent without a player, and returned whole, so that callers can look at either the data or
    // the errorCode.
    Json ActiveEvent() { return Read(Send("getActiveLiveEvent", Json::object())); }
};

TEST_F(Matches, ATicketHoldsNoMoreThanAClientSendsAndOnlyTheNewestReplacedOnesAreKept) {
    Json large = NewTicket(ann);
    large["matchingData"]["Members"][0]["Attributes"]["EscapedDataObject"] =
        R"({"pi":")" + ann.id + R"(","pad":")" + std::string(20000, 'x') + R"("})";
    EXPECT_EQ(Refused(ann, "createTicket", large), ErrorCode::TooLarge);

    const Json first = Queue(ann);
    // With the first and the last ticket this makes 13, of which 11 stay: the waiting one and the
    // ten replaced most recently. The first one is therefore no longer found, and the refused
    // large ticket has left no row.
    for (int replaced = 0; replaced < 11; ++replaced) Queue(ann);
    const Json last = Queue(ann);
    EXPECT_EQ(Refused(ann, "getTicket", first), ErrorCode::NotFound);
    EXPECT_EQ(Poll(ann, last)["Status"], "WaitingForMatch");
    int64_t kept = 0;
    box.Server().Transact([&](sandbox::World& world) { kept = world.db.Number("SELECT COUNT(*) FROM tickets"); });
    EXPECT_EQ(kept, 11);
}

TEST_F(Matches, TwoDifferentPlayersArePairedInTheRegionThatSuitsBoth) {
    EXPECT_EQ(Refused(bob, "createTicket", NewTicket(ann)), ErrorCode::BadTicket);
    // Ann queues twice before Bob comes. Her second ticket cancels the first instead of being
    // paired with it.
    const Json replaced = Queue(ann);
    const Json ticket = Queue(ann);
    EXPECT_EQ(Poll(ann, replaced)["Status"], "Canceled");
    EXPECT_EQ(Poll(ann, ticket)["Status"], "WaitingForMatch");

    Queue(bob);
    Json match = Ok(bob, "getMatch", Matching({{"MatchId", Poll(ann, ticket)["MatchId"]}}))["data"];
    EXPECT_EQ(match["RegionPreferences"][0], "us");
    EXPECT_EQ(match["Members"][0]["Attributes"]["EscapedDataObject"], DataObject(ann));
    EXPECT_EQ(match["Members"][1]["Entity"]["Id"], bob.entityId);
    // Once matched, a ticket can't be withdrawn, which would leave Bob with a match but no
    // opponent.
    EXPECT_EQ(Refused(ann, "cancelTicket", ticket), ErrorCode::BadTicket);
    EXPECT_EQ(Refused(box.AddPlayer(), "getMatch", Matching({{"MatchId", match["MatchId"]}})), ErrorCode::NoRace);
}

TEST_F(Matches, CancelledAndForsakenTicketsMatchNobody) {
    Ok(ann, "cancelTicket", Queue(ann));
    const Json forsaken = Queue(bob);
    // Bob's ticket has one of its 120 seconds left, so its timeout can't be what keeps Ann
    // unmatched. He has not polled it since queueing.
    box.Advance(119);
    EXPECT_EQ(Poll(ann, Queue(ann))["Status"], "WaitingForMatch");
    box.Advance(1);
    EXPECT_EQ(Poll(bob, forsaken)["CancellationReasonString"], "Timeout");
}

TEST_F(Matches, AWaitingPlayerGetsOneGhost) {
    const Json arena = {{"arenaId", FREE_ARENA}};
    EXPECT_EQ(Refused(ann, "requestAGhostUrl", arena), ErrorCode::NotAllowed);
    Queue(ann);
    // An arena id that isn't known is refused without using up the one ghost, as the valid request
    // after it still succeeds.
    EXPECT_EQ(Refused(ann, "requestAGhostUrl", {{"arenaId", "arena_02; reboot"}}), ErrorCode::NotFound);
    Ok(ann, "requestAGhostUrl", arena);
    EXPECT_EQ(Refused(ann, "requestAGhostUrl", arena), ErrorCode::NotAllowed);
    ASSERT_EQ(box.GhostOrders().size(), 1u);
    EXPECT_EQ(box.GhostOrders()[0].apiKey, box.Setting("GhostApiKey"));
}

/// The relay runs on real time, so this waits in real time.
void AwaitWhileServicing(relay::RelayClient& client, const std::function<bool()>& condition, std::string_view what) {
    WaitOnTheClock(
        [&] {
            // Servicing comes before the question, so the condition sees what this pass brought
            // in.
            client.Service();
            return condition();
        },
        20, what);
}

TEST_F(Matches, TheEnvironmentNamesTheRelayWhoseRefereeCallsOffARaceThatNeverStarted) {
    const std::string id = Pair();
    const std::string nameServer = box.Setting("RelayNameServer");
    ASSERT_TRUE(nameServer.starts_with("127.0.0.1:"));

    const std::unique_ptr<relay::Network> network = relay::MakeEnetNetwork();
    relay::RelayClient client(*network);
    client.UserId = ann.id;
    client.AuthToken = ann.cookie;
    ASSERT_TRUE(client.ConnectUsingSettings({.nameServer = {"127.0.0.1", std::stoi(nameServer.substr(10))},
                                             .appId = box.Setting("PhotonAppId"),
                                             .appVersion = "1",
                                             .fixedRegion = "us"}));
    AwaitWhileServicing(client, [&] { return client.State() == relay::ClientState::ConnectedToMaster; }, "the master");
    // The room bears the match id as its name, which ties what happens in the room to the match in
    // the backend.
    client.OpJoinOrCreateRoom({.roomName = id, .options = {.maxPlayers = 6, .plugin = "QuantumPlugin"}});
    AwaitWhileServicing(client, [&] { return client.InRoom(); }, "the room");
    EXPECT_EQ(box.Server().MatchMembers(id).size(), 2u);
    EXPECT_EQ(client.UserId, ann.id);

    client.OpLeaveRoom();
    // Ann leaves before any race has begun, so the match is cancelled and loses its members. It
    // then accepts no result, not even one naming a former member.
    AwaitWhileServicing(client, [&] { return box.Server().MatchMembers(id).empty(); }, "the match to be called off");
    EXPECT_FALSE(box.Server().ReportMatchResult(id, ann.id));

    // The relay signs players in with their backend sessions: a made-up one is sent away.
    struct Ending : relay::ConnectionCallbacks {
        void OnDisconnected(relay::DisconnectCause why) override { cause = why; }
        // Stays empty until the disconnection, which is what the wait below looks for. The object
        // is declared before the client that calls it, so it is destroyed after it.
        std::optional<relay::DisconnectCause> cause;
    } ending;
    relay::RelayClient forger(*network);
    forger.AddCallbackTarget(ending);
    forger.UserId = ann.id;
    forger.AuthToken = "tnd_session=made-up";
    // Same network, user id and settings as the client that got in, so the token is the one thing
    // that can cause the refusal.
    ASSERT_TRUE(forger.ConnectUsingSettings(client.Settings()));
    AwaitWhileServicing(forger, [&] { return ending.cause.has_value(); }, "the forger's disconnection");
    EXPECT_EQ(ending.cause, relay::DisconnectCause::CustomAuthenticationFailed);
}

// A client that read the environment before a restart still finds the relay.
TEST_F(Matches, ASandboxThatStartsAgainKeepsItsRelayWhereItWas) {
    const std::string nameServer = box.Setting("RelayNameServer");
    box.Restart();
    EXPECT_EQ(box.Setting("RelayNameServer"), nameServer);

    const std::unique_ptr<relay::Network> network = relay::MakeEnetNetwork();
    relay::RelayClient client(*network);
    client.UserId = ann.id;
    client.AuthToken = ann.cookie;
    ASSERT_TRUE(client.ConnectUsingSettings({.nameServer = {"127.0.0.1", std::stoi(nameServer.substr(10))},
                                             .appId = box.Setting("PhotonAppId"),
                                             .appVersion = "1",
                                             .fixedRegion = "eu"}));
    AwaitWhileServicing(client, [&] { return client.State() == relay::ClientState::ConnectedToMaster; }, "the master");
}

TEST_F(Matches, OnlyTheRefereeDecidesAndOnlyOnce) {
    const std::string id = StartRace();
    const Json race = {{"raceId", id}, {"raceData", {{"racePosition", 1}}}};
    EXPECT_EQ(Ok(ann, "getRaceEndPoint", race)["status"], "in_progress");
    // Unlike in solo races, a player in a match can neither submit a result nor quit; the outcome
    // has to come through ReportMatchResult.
    EXPECT_EQ(Refused(bob, "submitRaceResult", race), ErrorCode::NotAllowed);
    EXPECT_EQ(Refused(bob, "quitRaceEndpoint", race), ErrorCode::NotAllowed);

    // A winner who is not in the match is turned down and leaves it open, so the next report still
    // counts. After that the match is settled, and naming Bob changes nothing.
    EXPECT_FALSE(box.Server().ReportMatchResult(id, "stranger"));
    EXPECT_TRUE(box.Server().ReportMatchResult(id, ann.id));
    EXPECT_FALSE(box.Server().ReportMatchResult(id, bob.id));
    EXPECT_EQ(Ok(ann, "getRaceEndPoint", race)["rewardPackage"]["receiptId"], box.Pods(ann.id).back().receiptId);
    EXPECT_EQ(Ok(bob, "getRaceEndPoint", race)["rewardPackage"], nullptr);
    EXPECT_EQ(box.Tournaments(ann.id).at(0).wins, 1);
    EXPECT_EQ(box.Tournaments(bob.id).at(0).losses, 1);
    EXPECT_EQ(Ok(bob, "getProfileEndPoint")["mmr"][FREE_ARENA], 985);
}

TEST_F(Matches, ARaceThatNeverStartsCostsNothingAndATimeOutCostsBoth) {
    const std::string lonely = Pair();
    Ok(ann, "joinRaceEndPoint", Race(ann, lonely));
    EXPECT_EQ(Ok(ann, "getRaceEndPoint", {{"raceId", lonely}})["status"], "pending");
    EXPECT_EQ(Ok(bob, "getRaceEndPoint", {{"raceId", lonely}})["status"], "pending");
    // Bob never joins. After this wait Ann's join to a new match, inside StartRace, is accepted
    // again.
    box.Advance(45);
    EXPECT_TRUE(box.Server().CancelMatch(StartRace()));
    // Covers both races so far, the one Bob never joined and the cancelled one: neither counts as
    // unfinished.
    EXPECT_EQ(box.Tournaments(ann.id).at(0).dnf, 0);

    // No winner means a time-out. Unlike a cancellation, it adds one dnf to each player's
    // tournament.
    EXPECT_TRUE(box.Server().ReportMatchResult(StartRace(), std::nullopt));
    EXPECT_EQ(box.Tournaments(ann.id).at(0).dnf, 1);
    EXPECT_EQ(box.Tournaments(bob.id).at(0).dnf, 1);
}

TEST_F(Matches, ASandboxThatStartsAgainSettlesAtOnceTheMatchesWhoseRoomsWereLost) {
    // As after a crash: the relay's rooms are gone, and no referee was left to report.
    const std::string lonely = Pair();
    Ok(ann, "joinRaceEndPoint", Race(ann, lonely));
    box.Restart();
    EXPECT_EQ(box.Races(ann.id).back().result, "void");
    EXPECT_EQ(Refused(bob, "joinRaceEndPoint", Race(bob, lonely)), ErrorCode::NoRace);

    // One match has been joined by both and the other by nobody when the restart comes, so the two
    // must be treated differently.
    const std::string racing = StartRace();
    const std::string waiting = Pair();
    box.Restart();
    for (const SandboxPlayer& player : {ann, bob}) {
        EXPECT_EQ(Ok(player, "getRaceEndPoint", {{"raceId", racing}})["status"], "finished");
        EXPECT_EQ(box.Races(player.id).back().result, "dnf");
        // The count is 1 and not 2 for Ann, since her earlier void race was not counted.
        EXPECT_EQ(box.Tournaments(player.id).at(0).dnf, 1);
    }
    EXPECT_FALSE(box.Server().ReportMatchResult(racing, ann.id));
    // A match that nobody has joined yet may still be raced.
    EXPECT_EQ(box.Server().MatchMembers(waiting).size(), 2u);
}

TEST_F(Matches, ALiveEventGoesThroughItsPhasesAndPaysTheWinnerWhatItPromised) {
    const std::string id = StartRace();
    // Error 134 is the answer when there is no event, and 136 when one is scheduled but has not
    // begun. After 4 seconds the same request is accepted.
    EXPECT_EQ(Call(ann, "joinLiveEvent", Race(ann, id))["errorCode"], 134);
    const Json event = {{"liveEventId", box.Server().ScheduleLiveEvent(4)}};
    EXPECT_EQ(Call(ann, "joinLiveEvent", Race(ann, id))["errorCode"], 136);
    box.Advance(4);
    EXPECT_EQ(Ok(ann, "joinLiveEvent", Race(ann, id))["phase"], "pending");
    // The second racer's arrival moves the event from pending to prerace; 15 seconds later it is
    // racing.
    EXPECT_EQ(Ok(bob, "joinLiveEvent", Race(bob, id))["phase"], "prerace");
    EXPECT_EQ(ActiveEvent()["data"]["participantsPreRaceData"][1]["customData"]["maskName"], "Bob");

    box.Advance(15);
    EXPECT_EQ(ActiveEvent()["data"]["phase"], "racing");
    const Json roundId = Ok(ann, "getBettingRound", event)["id"];
    const int staked = Ok(ann, "getBettingSummary", {{"bettingRoundId", roundId}})[bob.id]["amount"];
    // Nobody in this test places a bet, so the stake comes from the sandbox. If it were 0, the
    // winner's share would be 0 too and the checks below would prove little.
    ASSERT_GT(staked, 0);

    box.Server().ReportMatchResult(id, ann.id);
    EXPECT_EQ(ActiveEvent()["data"]["phase"], "postrace");
    Json round = Ok(ann, "getBettingRound", event);
    EXPECT_EQ(round["bettingRoundState"], "executed");
    // The winner receives a tenth of what was staked on the loser, rounded down by integer
    // division: a stake of 1234 would pay 123.
    EXPECT_EQ(round["rewardBreakdown"][ann.id]["raceWinner"], staked / 10);
    EXPECT_EQ(box.Balance(ann.id), WELCOME_GLIMS + 10 + staked / 10);
    box.Advance(20);
    EXPECT_EQ(ActiveEvent()["errorCode"], 134);
}

TEST_F(Matches, ALiveEventGivesUpOnAMissingRacer) {
    box.Server().ScheduleLiveEvent(0);
    Ok(ann, "joinLiveEvent", Race(ann, Pair()));
    // Bob's match is a different one from Ann's, so he can't fill the free place in her event.
    // With nobody beside her the event is gone 20 seconds later.
    EXPECT_EQ(Refused(bob, "joinLiveEvent", Race(bob, Pair())), ErrorCode::LiveEventTaken);
    box.Advance(20);
    EXPECT_EQ(ActiveEvent()["errorCode"], 134);
}

}  // namespace
}  // namespace tandor::test
