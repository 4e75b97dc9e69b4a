#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

TEST_F(RaceJourney, TheSceneJoinsTheRaceAndRunsIt) {
    StartRace({.opponentDeck = {"homer"}});
    PlayCard(OPPONENT, "homer");
    SteerTo(PLAYER, 2);
    FinishRace(PLAYER);
    EXPECT_EQ(sandbox.Races(player.id).size(), 1u);
}

}  // namespace
}  // namespace tandor::test
