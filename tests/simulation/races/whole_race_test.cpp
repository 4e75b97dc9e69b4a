/*
 * Runs complete races tick by tick and checks their course from outside: the order of the states,
 * how often and why the race ends, and how long the match lasts. WatchedRace::Watch steps the
 * frame held by its base and then reads the events of the tick just run, so they are gathered
 * before the next step. The last test drives a bare frame instead, in which the second player
 * joins long after the first.
 */
#include <gmock/gmock.h>

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/rules/racers.h"
#include "tests/simulation/races/scripted_race.h"

namespace tandor::sim::test {
namespace {

using enum EGameplayState;
using testing::ElementsAre;

constexpr int MINUTE = 60 * TICKS_PER_SECOND;

RuntimePlayer Anybody() {
    return MakePlayer(CardsOfDeck("alpha"), EFactionTypes::All);
}

EGameplayState StateOf(const SimFrame& frame) {
    return frame.Singleton<GameplayState>().state;
}

PlayerTick Braking(int slot) {
    return {.present = true, .input = Input{.PlayerRef = PlayerSlot::FromIndex(slot), .Brake = true}.Pack()};
}

/// A race with a record of how it went.
struct WatchedRace : ScriptedRace {
    explicit WatchedRace(const ShippedTrack& track)
        : ScriptedRace({.track = track, .players = {Anybody(), Anybody()}}) {}

    void Watch(const TickInput& tick) {
        frame.Step(tick);
        // A state is noted on a change, so one entered a second time would show up twice in the
        // list.
        if (StateOf(frame) != states.back()) states.push_back(StateOf(frame));
        if (StateOf(frame) == Match) ++matchTicks;
        for (const EventRaceEnded& end : frame.Events().OfType<EventRaceEnded>()) ends.push_back(end);
        warnings += frame.Events().OfType<EventRaceTimeoutWarning>().size();
    }

    // The base and its frame are built before the members, so the starting state can be read here.
    // Watch compares with back() and needs the list not to be empty.
    std::vector<EGameplayState> states{StateOf(frame)};
    std::vector<EventRaceEnded> ends;
    std::size_t warnings = 0;
    int matchTicks = 0;
};

TEST(WholeRace, PassesEveryStateAndEndsOnceByLaps) {
    for (const ShippedTrack& track : {CITY_TRACK, TEMPLE_TRACK}) {
        WatchedRace race(track);
        while (race.frame.Number() < 3 * MINUTE) race.Watch(race.Decide());

        EXPECT_THAT(race.states,
                    ElementsAre(WaitingForPlayers, PlayersSentPlayerData, IntroCinematics, Countdown, Match, MatchEnd));
        ASSERT_EQ(race.ends.size(), 1u);
        EXPECT_FALSE(race.ends[0].raceTimedOut);
        EXPECT_EQ(GetBot(race.frame, race.ends[0].winner).Lap.CurrentValue, 3);
        EXPECT_NEAR(race.matchTicks, 2 * MINUTE, MINUTE / 2);
        EXPECT_EQ(race.warnings, 0u);
    }
}

TEST(WholeRace, EndsOnceByTimeOutWhenBothStayOnTheBrakes) {
    WatchedRace race(CITY_TRACK);
    // This tick goes through the base's own Step, so Watch notes nothing of it.
    race.Step();
    while (race.frame.Number() < 6 * MINUTE) race.Watch({Braking(0), Braking(1)});

    ASSERT_EQ(race.ends.size(), 1u);
    EXPECT_TRUE(race.ends[0].raceTimedOut);
    EXPECT_FALSE(race.ends[0].winner.IsValid());
    EXPECT_NEAR(race.matchTicks, 5 * MINUTE, TICKS_PER_SECOND);
    EXPECT_EQ(race.warnings, 1u);
}

TEST(WholeRace, SteeringWhileWaitingForTheOpponentCannotFillTheFrame) {
    const PlayerTick joining{.present = true, .record = Anybody().ToByteArray()};
    PlayerTick flood = Braking(0);
    flood.command = EncodeCommand(PlayGameplayInputCommand{CardIDsStatic::MOVE_RIGHT_ID});

    SimFrame frame(MakeSetup(ShippedAssets(), CITY_TRACK, 1));
    frame.Step({joining});
    while (frame.Number() < 2 * MINUTE) frame.Step({flood});
    // After two minutes of flooding alone, the first player is joined by the second, and the race
    // must still get to its match within the third minute.
    frame.Step({flood, joining});
    while (frame.Number() < 3 * MINUTE) frame.Step({flood});
    EXPECT_EQ(StateOf(frame), Match);
}

}  // namespace
}  // namespace tandor::sim::test
