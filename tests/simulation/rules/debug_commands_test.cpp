/*
 * Sends debug commands by name and checks what they change on the racers, the pads and the running
 * effects. Order sends each as my command together with a number, which for most commands picks
 * the racer, 0 for me and 1 for my rival, and for StopBots means on or off. Debug speed and pulse
 * regeneration live in GameplayEffects, so the helpers look there for them.
 */
#include "simulation/model/databases/card_ids_static.h"
#include "simulation/rules/track/obstacles.h"
#include "tests/simulation/rules/race_fixture.h"
#include "tests/support/main/log_capture.h"

namespace tandor::sim::test {
namespace {

class DebugCommandsTest : public RaceFixture {
protected:
    DebugCommandsTest() { allowDebugCommands = true; }

    void Order(std::string_view command, int value = 0) { Send(ME, DebugHelperCommand{std::string(command), value}); }

    /// The value of the player's debug speed-up, or none.
    std::optional<Fixed> DebugSpeed(PlayerSlot player) {
        std::optional<Fixed> speed;
        for (const GameplayEffect& effect : frame->All<GameplayEffect>()) {
            if (effect.CardId == CardIDsStatic::DEBUG_SPEED_MODE && effect.Target == player) speed = effect.Value;
        }
        return speed;
    }

    GameplayEffect* PassivePulse(PlayerSlot player) {
        // The pointer leads to the effect in the frame itself and is null when the racer has none,
        // so the tests fetch it anew after each step.
        for (GameplayEffect& effect : frame->All<GameplayEffect>()) {
            if (effect.CardEffectId == "passive-pulse" && effect.Target == player) return &effect;
        }
        return nullptr;
    }
};

TEST_F(DebugCommandsTest, WorkOnlyWhereTheyAreAllowed) {
    for (const bool allowed : {false, true}) {
        allowDebugCommands = allowed;
        Start();
        const tandor::test::LogCapture log;
        // Names are matched whatever their case, so this takes 10 from the rival. The next command
        // names racer 5, who does not exist, and changes nobody's health.
        Order("removebothealth", 1);
        Order("RemoveBotHealth", 5);
        Order("ToggleObstacles");
        // A number is accepted as a command too. The lap of 2 expected below is the one
        // SendPlayersToEndOfRace leaves.
        Order("0");
        Order("MakeMeWin");
        EXPECT_EQ(Health(RIVAL), allowed ? 90 : 100);
        EXPECT_EQ(Racer(ME).Lap.CurrentValue, allowed ? 2 : 0);
        EXPECT_EQ(frame->Count<Obstacle>(), 0);
        EXPECT_EQ(frame->IsEnabled<ObstacleSystem>(), allowed);
        // Where debug commands are not allowed, an unknown name is not even logged.
        EXPECT_EQ(log.Count("Invalid Debug Command: MakeMeWin"), allowed ? 1 : 0);
    }
}

TEST_F(DebugCommandsTest, SpeedStepsByATenthAndSlowMotionStaysBetweenAStandstillAndNone) {
    Start();
    for (int press = 0; press < 3; ++press) Order("IncreaseBotSpeed", 0);
    // Three presses add up 3 * 6553 = 19659 raw units, as the tenth is cut to a raw value before
    // it is added.
    EXPECT_EQ(DebugSpeed(ME), Fixed::FromRaw(19659));
    for (int press = 0; press < 30; ++press) Order("DecreaseBotSpeed", 0);
    // Thirty presses would go far below -1, but the speed is held there. A reset removes the
    // effect altogether, which is not the same as a speed of 0.
    EXPECT_EQ(DebugSpeed(ME), -1);
    Order("ResetBotSpeed", 0);
    EXPECT_EQ(DebugSpeed(ME), std::nullopt);

    // Only my racer has a debug speed yet: mine goes down by a tenth, and my rival's starts at a tenth down.
    Order("IncreaseBotSpeed", 0);
    Order("IncreaseSlowMotion");
    EXPECT_EQ(DebugSpeed(ME), 0);
    EXPECT_EQ(DebugSpeed(RIVAL), -0.1_fx);
    for (int press = 0; press < 3; ++press) Order("DecreaseSlowMotion");
    // Slow motion is held at 0 from above, so my racer stays there while the rival climbs from
    // -0.1 to 0. The plain speed command has no such limit at 0.
    EXPECT_EQ(DebugSpeed(ME), 0);
    EXPECT_EQ(DebugSpeed(RIVAL), 0);
    for (int press = 0; press < 30; ++press) Order("IncreaseSlowMotion");
    EXPECT_EQ(DebugSpeed(RIVAL), -1);
}

TEST_F(DebugCommandsTest, LapsChangeForEveryRacerButNeverBelowOne) {
    Start();
    Order("IncreaseLaps");
    EXPECT_EQ(Racer(ME).Lap.MaxValue, 4);
    EXPECT_EQ(Racer(RIVAL).Lap.MaxValue, 4);
    // Each racer raises one such event for its ordinary move in the tick, and the command adds a
    // second for each.
    EXPECT_EQ(frame->Events().OfType<EventBotPositionChanged>().size(), RACER_COUNT + RACER_COUNT);

    Order("DecreaseLaps");
    EXPECT_EQ(Racer(ME).Lap.MaxValue, 3);
    for (int press = 0; press < 5; ++press) Order("DecreaseLaps");
    EXPECT_EQ(Racer(ME).Lap.MaxValue, 1);
    EXPECT_EQ(Racer(RIVAL).Lap.MaxValue, 1);
}

TEST_F(DebugCommandsTest, TheEndOfTheRaceIsNearTheLineOfTheLastLapOnLanesSideBySide) {
    Start();
    // The rival usually starts in lane 2, so placing it in mine shows that the lanes 0 and 1 below
    // come from the command.
    Place(RIVAL, 200, 0);
    Order("SendPlayersToEndOfRace");
    const QTransform& mine = Racer(ME).GetTransform(*frame);
    const QTransform& theirs = Racer(RIVAL).GetTransform(*frame);
    EXPECT_EQ(Racer(ME).Lap.CurrentValue, 2);
    EXPECT_EQ(Racer(RIVAL).Lap.CurrentValue, 2);
    EXPECT_EQ(mine.Lane.CurrentValue, 0);
    EXPECT_EQ(theirs.Lane.CurrentValue, 1);
    constexpr Fixed NEAR_THE_LINE = Fixed::FromRaw(55705);
    for (const QTransform* place : {&mine, &theirs}) {
        EXPECT_EQ(place->Position.CurrentValue, NEAR_THE_LINE * 1000);
        EXPECT_EQ(place->TotalPosition.CurrentValue, NEAR_THE_LINE * 3000);
    }
}

TEST_F(DebugCommandsTest, StopBotsStopsOrFreesEveryRacer) {
    Start();
    Order("StopBots", 1);
    EXPECT_TRUE(Racer(ME).IsStunned);
    EXPECT_TRUE(Racer(RIVAL).IsStunned);

    // With one racer already free, a command that flipped the stun would stop it again. This one
    // sets it, so both end up free.
    Racer(RIVAL).IsStunned = false;
    Order("StopBots", 0);
    EXPECT_FALSE(Racer(ME).IsStunned);
    EXPECT_FALSE(Racer(RIVAL).IsStunned);
}

TEST_F(DebugCommandsTest, TogglingTheSpeedPadsFlipsEachPad) {
    pads = {{.lane = 0, .startPoint = 300, .endPoint = 400, .effectValue = 0.25_fx},
            {.lane = 1, .startPoint = 300, .endPoint = 400, .effectValue = 0.25_fx}};
    Start();
    (*frame->All<ActiveSpeedModifier>()).isEnabled = false;
    // The pads start out different and end up different: each is flipped by itself, not set to a
    // common state.
    Order("ToggleSpeedModifiers");
    std::vector<bool> enabled;
    for (const ActiveSpeedModifier& pad : frame->All<ActiveSpeedModifier>()) enabled.push_back(pad.isEnabled);
    EXPECT_EQ(enabled, (std::vector{true, false}));
}

TEST_F(DebugCommandsTest, PoolsAndPulsesFillAndEmpty) {
    Start();
    Racer(ME).HealthAttribute.currentHealth = 40;
    Order("AddBotHealth", 0);
    EXPECT_EQ(Health(ME), 100);
    EXPECT_EQ(frame->Events().OfType<EventBotHealthChanged>().at(0).previousHealth, 40);
    Order("AddBotShield", 1);
    EXPECT_EQ(Racer(RIVAL).HealthAttribute.currentShield, constants.MAX_SHIELD_VALUE);
    Order("AddBotArmor", 1);
    // The armour is read after one more tick.
    Step();
    EXPECT_EQ(Racer(RIVAL).HealthAttribute.currentArmor, 100);

    Racer(ME).Pulses.CurrentValue = 1;
    Order("SetPulseToFull", 0);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, Racer(ME).Pulses.MaxValue);
    Order("SetPulseToZero", 0);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, 0);
}

TEST_F(DebugCommandsTest, ThePulseRegenerationDoublesAndComesBackButNeverWrapsRound) {
    initialEffects.initialEffects = {{.Id = "passive-pulse",
                                      .EffectType = Type::PulsesUp,
                                      .ApplicationType = Application::InitialEffect,
                                      .Value = 0.007_fx,
                                      .TargetType = ETarget::SELF,
                                      .DurationInFrames = -1}};
    Start();
    Order("AddPulsePipeRegen", 0);
    Order("AddPulsePipeRegen", 0);
    // Two doublings give four times the value, for the chosen racer alone.
    EXPECT_EQ(PassivePulse(ME)->Value, 0.007_fx * 4);
    EXPECT_EQ(PassivePulse(RIVAL)->Value, 0.007_fx);
    Order("ResetPulsePipeRegen", 0);
    EXPECT_EQ(PassivePulse(ME)->Value, 0.007_fx);

    // A racer without the effect is left alone.
    frame->Destroy(PassivePulse(RIVAL)->EffectEntityRef);
    Order("ResetPulsePipeRegen", 1);
    Order("AddPulsePipeRegen", 1);
    EXPECT_EQ(PassivePulse(RIVAL), nullptr);

    // Enough doublings to wrap the regeneration round, were it not held.
    for (int press = 0; press < 64; ++press) Order("AddPulsePipeRegen", 0);
    Order("SetPulseToZero", 0);
    // Starting from zero, three ticks are enough to fill the pulses, so the held regeneration is
    // still large and positive.
    Step(3);
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, Racer(ME).Pulses.MaxValue);
}

}  // namespace

}  // namespace tandor::sim::test
