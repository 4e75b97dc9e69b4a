/*
 * Checks solo races, where the player's own client reports the result and the backend has to judge
 * whether to believe it. A player enters a tournament, joins a race with a timestamp, and after
 * the shortest possible race time submits a position with a key computed from that timestamp.
 * Results add up in the tournament, which ends after enough of them, and wins also reach balances,
 * leaderboards and the season. Joining has to come before submitting, and box.Advance supplies the
 * time between.
 */
#include "tests/sandbox/sandbox_test.h"

namespace tandor::test {
namespace {

class SoloRaces : public SandboxTest {
protected:
    // No transaction id is needed, since this arena takes no fee: balances later show the welcome
    // sum plus winnings.
    std::string Enter(const SandboxPlayer& player) {
        const Json entry = {
            {"transactionId", ""}, {"arenaId", SOLO_ARENA}, {"deckId", "alpha"}, {"deckSetup", {"nitro"}}};
        return Ok(player, "createTournamentEndPoint", entry)["tournamentId"];
    }

    // One text serves as both timestamp and race id, so Result can be given the same value twice
    // for a valid report.
    static Json Join(const std::string& tournamentId, const std::string& time, const std::string& racer = "") {
        return {{"initRaceTimestamp", time}, {"raceId", time},  {"tournamentId", tournamentId},
                {"trackId", "track_01"},     {"drivon", racer}, {"arenaId", SOLO_ARENA}};
    }

    // The key is the hex HMAC of the race's timestamp under the backend's secret. The signed time
    // is a separate argument so that a test can sign a different one, as with "1001" for race
    // "1000", and get BadRaceKey.
    Json Result(const std::string& raceId, const std::string& signedTime, int position) {
        const std::string key = ToHex(HmacSha256(box.Setting("RaceKeySecret"), signedTime));
        return {{"raceKey", key}, {"raceId", raceId}, {"raceData", {{"racePosition", position}}}};
    }

    Json Tournament(const std::string& id) { return Ok(ann, "getTournamentEndPoint", {{"tournamentId", id}}); }
};

TEST_F(SoloRaces, AWinCountsOnlyForARaceThatWasJoinedAndCouldBeOverAndOnlyOnce) {
    const std::string id = Enter(ann);
    // The key is valid here, so it is the lack of a joined race that is refused.
    EXPECT_EQ(Refused(ann, "submitRaceResult", Result("1000", "1000", 1)), ErrorCode::NoRace);
    Ok(ann, "joinRaceEndPoint", Join(id, "1000"));
    // One second short of the minimum the result is refused, but the race stays open, so the same
    // report succeeds a second later.
    box.Advance(SHORTEST_RACE_SECONDS - 1);
    EXPECT_EQ(Refused(ann, "submitRaceResult", Result("1000", "1000", 1)), ErrorCode::RaceNotOver);
    EXPECT_EQ(Tournament(id)["raceInProgress"], true);

    box.Advance(1);
    Ok(ann, "submitRaceResult", Result("1000", "1000", 1));
    EXPECT_EQ(Refused(ann, "submitRaceResult", Result("1000", "1000", 1)), ErrorCode::RaceClosed);
    EXPECT_EQ(Tournament(id)["wins"], 1);
    EXPECT_EQ(box.Balance(ann.id), WELCOME_GLIMS + 5);
}

TEST_F(SoloRaces, AResultNeedsTheKeyAndCountsOnceForItsOwnPlayer) {
    EXPECT_EQ(Call(ann, "getActiveTournamentEndPoint", {{"arenaId", SOLO_ARENA}})["errorCode"], 91);
    const std::string id = Enter(ann);
    Ok(ann, "joinRaceEndPoint", Join(id, "1000"));
    // Bob's race has the same id as Ann's. Race ids count per player, so her result must leave his
    // in progress.
    Ok(bob, "joinRaceEndPoint", Join(Enter(bob), "1000"));
    EXPECT_EQ(Ok(ann, "getActiveRaceEndPoint", {{"tournamentId", id}})["status"], "in_progress");
    EXPECT_EQ(Tournament(id)["raceInProgress"], true);
    box.Advance(SHORTEST_RACE_SECONDS);

    EXPECT_EQ(Refused(ann, "submitRaceResult", Result("1000", "1001", 1)), ErrorCode::BadRaceKey);
    Ok(ann, "submitRaceResult", Result("1000", "1000", 1));
    EXPECT_EQ(Refused(ann, "submitRaceResult", Result("1000", "1000", 1)), ErrorCode::RaceClosed);
    EXPECT_EQ(Refused(ann, "joinRaceEndPoint", Join(id, "1000")), ErrorCode::RaceClosed);

    EXPECT_EQ(Ok(ann, "getRaceEndPoint", {{"raceId", "1000"}})["status"], "finished");
    EXPECT_EQ(Tournament(id)["wins"], 1);
    EXPECT_EQ(Tournament(id)["raceInProgress"], false);
    EXPECT_EQ(box.Balance(ann.id), WELCOME_GLIMS + 5);
    EXPECT_EQ(box.Races(bob.id).at(0).status, "in_progress");
}

TEST_F(SoloRaces, LostQuitAndAbandonedRacesTogetherEndATournament) {
    const std::string id = Enter(ann);
    Ok(ann, "joinRaceEndPoint", Join(id, "1"));
    box.Advance(SHORTEST_RACE_SECONDS);
    Ok(ann, "submitRaceResult", Result("1", "1", 2));
    Ok(ann, "joinRaceEndPoint", Join(id, "2"));
    // An open race blocks both a further race and quitting the tournament, until it is submitted
    // or quit.
    EXPECT_EQ(Refused(ann, "joinRaceEndPoint", Join(id, "3")), ErrorCode::RaceOpen);
    EXPECT_EQ(Refused(ann, "quitTournamentEndPoint", {{"tournamentId", id}}), ErrorCode::RaceOpen);
    Ok(ann, "quitRaceEndpoint", {{"raceId", "2"}});
    Ok(ann, "joinRaceEndPoint", Join(id, "3"));
    // The third race is neither submitted nor quit, and after this time it counts as dnf. With one
    // loss and one quit race that makes three without a win, which ends the tournament with no
    // reward.
    box.Advance(900);

    Json tournament = Tournament(id);
    EXPECT_EQ(tournament["losses"], 1);
    EXPECT_EQ(tournament["dnf"], 2);
    EXPECT_EQ(tournament["finished"], true);
    EXPECT_EQ(tournament["raceInProgress"], false);
    EXPECT_EQ(tournament["rewardPackage"], nullptr);
    EXPECT_EQ(Ok(ann, "getAllActiveTournamentsEndPoint")["items"], Json::array());
    EXPECT_EQ(Refused(ann, "joinRaceEndPoint", Join(id, "4")), ErrorCode::NoTournament);
}

TEST_F(SoloRaces, NobodyRacesWithWhatIsSomeoneElses) {
    const std::string id = Enter(ann);
    Json racer = Ok(ann, "getUserNFTsEndPoint")["drivons"][0];
    EXPECT_EQ(Refused(bob, "joinRaceEndPoint", Join(id, "1")), ErrorCode::NoTournament);
    EXPECT_EQ(Refused(bob, "quitTournamentEndPoint", {{"tournamentId", id}}), ErrorCode::NoTournament);
    // Bob uses a tournament of his own here, so what is refused is Ann's racer.
    EXPECT_EQ(Refused(bob, "joinRaceEndPoint", Join(Enter(bob), "1", racer["tokenAddress"])), ErrorCode::NotAllowed);

    Ok(ann, "joinRaceEndPoint", Join(id, "1", racer["tokenAddress"]));
    box.Advance(SHORTEST_RACE_SECONDS);
    Ok(ann, "submitRaceResult", Result("1", "1", 1));
    EXPECT_EQ(Ok(ann, "getUserNFTsEndPoint")["drivons"][0]["metadata"]["total_race_wins"], 1);
}

TEST_F(SoloRaces, AWinMovesTheLeaderboardsAndTheSeason) {
    // Looks up the cycles anew on each call and takes the first, so after a week has passed it
    // shows the new cycle and not the old one.
    const auto ranking = [&](const char* arena) {
        const Json board = {{"arenaId", arena}};
        return Ok(ann, "getLeaderboardCycleByIdEndPoint", board,
                  Ok(ann, "getLeaderboardCyclesEndPoint", board)[0]["id"]);
    };
    const Json season = {{"seasonId", Ok(ann, "getCurrentSeason")["id"]}};
    EXPECT_EQ(ranking(SOLO_ARENA)["myranking"]["ranking"], 201);
    EXPECT_EQ(Ok(ann, "getPlayersSeasonStats", season)["tasksCompleted"], 0);

    box.AddRace(ann.id, SOLO_ARENA, RaceResult::Won);
    Json board = ranking(SOLO_ARENA);
    const int rank = board["myranking"]["ranking"];
    EXPECT_LT(rank, 201);
    EXPECT_EQ(board["myranking"]["diff"], 201 - rank);
    // Ranks start at 1 and the list at 0. At rank 150, for example, diff would be 51 and Ann's
    // entry items[149].
    EXPECT_EQ(board["items"][rank - 1], board["myranking"]);
    EXPECT_NE(Ok(ann, "maskInfoEndPoint", {}, board["items"][0]["playerId"])["maskUrl"], "");
    // The win counts in its own arena and in the campaign, but not on another arena's board.
    EXPECT_EQ(ranking(FREE_ARENA)["myranking"]["wins"], 0);
    const std::string campaign = Ok(ann, "getLeaderboardCampaignCyclesEndPoint")[0]["id"];
    EXPECT_EQ(Ok(ann, "getLeaderboardCampaignCycleWithIdEndPoint", {}, campaign)["myranking"]["wins"], 1);
    EXPECT_EQ(Ok(ann, "getPlayersSeasonStats", season)["tasksCompleted"], 1);

    // Seven days in seconds, enough for a new cycle to begin with no wins.
    box.Advance(7 * 86400);
    EXPECT_EQ(ranking(SOLO_ARENA)["myranking"]["wins"], 0);
}

TEST_F(SoloRaces, AWonPaidTournamentCarriesItsPrize) {
    // AddRace needs no Enter before it: the tournament exists afterwards and its fee has been
    // taken. The third win finishes it.
    for (int race = 0; race < 3; ++race) box.AddRace(ann.id, PAID_ARENA, RaceResult::Won);
    Json tournament = Tournament(box.Tournaments(ann.id).at(0).id);
    EXPECT_EQ(tournament["finished"], true);
    EXPECT_THAT(tournament["rewardPackage"]["supplyPodRarity"], testing::AnyOf("epic", "legendary"));
    // Three wins at 20 make 60, and the finished tournament adds 200, so Ann ends 260 up, less the
    // fee.
    EXPECT_EQ(box.Balance(ann.id), WELCOME_GLIMS - FEE + 3 * 20 + 200);
}

}  // namespace
}  // namespace tandor::test
