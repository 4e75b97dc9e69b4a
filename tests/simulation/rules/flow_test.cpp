#include "tests/simulation/rules/race_fixture.h"

namespace tandor::sim::test {
namespace {

using FlowTest = RaceFixture;

TEST_F(FlowTest, ARaceRunsFromTheIntroToOneFinish) {
    Start();
    EXPECT_EQ(Raised<EventCinematicIntroEnded>(), 1);
    EXPECT_EQ(Raised<EventPlayersLoaded>(), 1);
    EXPECT_EQ(Raised<EventCountdownChanged>(), 4);

    // 2800 units to go at 0.5, and the flow sees it a tick later.
    Step(5600);
    EXPECT_EQ(State(), EGameplayState::Match);

    Step();
    EXPECT_EQ(frame->Events().OfType<EventRaceEnded>().at(0).winner, RIVAL);

    const Fixed stoppedAt = Position(ME);
    Step(500);
    EXPECT_EQ(Position(ME), stoppedAt);
    EXPECT_EQ(Raised<EventRaceEnded>(), 1);
}

TEST_F(FlowTest, ARaceThatNobodyFinishesWarnsAndThenTimesOut) {
    players[0].maxSpeed = players[1].maxSpeed = 0;
    constants.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES = 0.25_fx;
    constants.RACE_INACTIVITY_TIMEOUT_MINUTES = 0.5_fx;
    Start();
    Step(16 * 60);
    EXPECT_EQ(Raised<EventRaceTimeoutWarning>(), 1);

    while (State() == EGameplayState::Match) Step();
    const EventRaceEnded end = frame->Events().OfType<EventRaceEnded>().at(0);
    EXPECT_TRUE(end.raceTimedOut);
    EXPECT_FALSE(end.winner.IsValid());
}

TEST_F(FlowTest, TheTimeOutCountsTheTickInWhichTheMatchStarts) {
    constants.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES = constants.RACE_INACTIVITY_TIMEOUT_MINUTES = 0;
    Create();
    Join(ME);
    Join(RIVAL);
    Step(3);
    Send(ME, EndedCurrentCinematicCommand{});
    while (Raised<EventGameplayLoaded>() == 0 && frame->Number() < 1000) Step();
    EXPECT_EQ(Raised<EventRaceTimeoutWarning>(), 1);
    EXPECT_EQ(Raised<EventRaceEnded>(), 0);

    Step();
    EXPECT_TRUE(frame->Events().OfType<EventRaceEnded>().at(0).raceTimedOut);
}

TEST_F(FlowTest, NobodyCanSkipTheIntroForTheOther) {
    Create();
    for (const int slot : {0, 1, 2}) Join(PlayerSlot::FromIndex(slot));
    Step(3);
    EXPECT_EQ(frame->Count<Bot>(), 2);

    Send(ME, EndedCurrentCinematicCommand{.PlayerId = 0, .Skipped = true});
    Send(ME, EndedCurrentCinematicCommand{.PlayerId = 1, .Skipped = true});
    Step(30);
    EXPECT_EQ(State(), EGameplayState::IntroCinematics);

    Send(RIVAL, EndedCurrentCinematicCommand{.PlayerId = 1, .Skipped = true});
    Step(3);
    EXPECT_EQ(State(), EGameplayState::Countdown);
}

TEST_F(FlowTest, DecksAreMadeOfKnownCardsOnly) {
    players[0].selectedDeckCardIDs = {{FILLER_CARD, 999}};
    players[1] = {.isBot = true, .durability = 100};
    Start();
    EXPECT_EQ(frame->Resolve(GetDeck(*frame, ME).cardsInHand).size(), 1);
    EXPECT_EQ(frame->GetPlayerData(RIVAL)->selectedDeckCardIDs, std::vector(2, FILLER_CARD));
}

TEST_F(FlowTest, DebugCommandsWorkOnlyWhereTheyAreAllowed) {
    for (const bool allowed : {false, true}) {
        allowDebugCommands = allowed;
        Start();
        Send(ME, DebugHelperCommand{"removebothealth", 1});
        Send(ME, DebugHelperCommand{"RemoveBotHealth", 5});
        Send(ME, DebugHelperCommand{"ToggleObstacles"});
        Send(ME, DebugHelperCommand{"0"});
        EXPECT_EQ(Health(RIVAL), allowed ? 90 : 100);
        EXPECT_EQ(Racer(ME).Lap.CurrentValue, allowed ? 2 : 0);
        EXPECT_EQ(frame->Count<Obstacle>(), 0);
    }
}

TEST_F(FlowTest, DoublingThePulseRegenerationAgainAndAgainStillFillsTheBar) {
    initialEffects.initialEffects = {{.Id = "passive-pulse",
                                      .EffectType = Type::PulsesUp,
                                      .ApplicationType = Application::InitialEffect,
                                      .Value = 0.007_fx,
                                      .TargetType = ETarget::SELF,
                                      .DurationInFrames = -1}};
    allowDebugCommands = true;
    Start();
    // Enough doublings to wrap the regeneration round, were it not held.
    for (int press = 0; press < 64; ++press) Send(ME, DebugHelperCommand{"AddPulsePipeRegen", 0});
    Send(ME, DebugHelperCommand{"SetPulseToZero", 0});
    Step(3);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, Racer(ME).Pulses.MaxValue);
}

}  // namespace

}  // namespace tandor::sim::test
