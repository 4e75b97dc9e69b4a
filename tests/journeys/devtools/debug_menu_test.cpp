/*
 * Tests the developers' debug menu in real races: its actions, keys, buttons, readings and camera,
 * and the environments in which it must be missing or limited. A menu action or key queues
 * commands for the simulation, which carries them out one a tick, so each test lets time pass
 * before it reads the result from the race frame. The environment is fixed before the race starts,
 * because the menu and the simulation's permission for debug commands are checked in the race that
 * follows.
 */
#include "client/devtools/debug_menu/debug_menu.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/devtools/debug_menu/debug_menu_button.h"
#include "client/devtools/debug_menu/debug_screen.h"
#include "client/kit/fields.h"
#include "client/race/ai/ai_input.h"
#include "client/race/input/keyboard_input.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/scene/single_player_base_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/racers/player_bot_view.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/render/scene/camera.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/slider.h"
#include "simulation/model/databases/card_ids_static.h"
#include "simulation/rules/track/obstacles.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using sim::Fixed;
using sim::operator""_fx;

class DebugMenuJourney : public RaceJourney {
protected:
    // Gives null where no menu is registered, as in production, so tests can check for its absence
    // with the same call.
    static Ref<DebugMenu> Menu() { return ServiceLocator::TryGet<DebugMenu>(); }

    /// The sandbox's addresses, under another kind of environment.
    void InEnvironment(EnvironmentKind kind) {
        // Has to run before StartRace. The settings of DEV are kept and only the kind is replaced,
        // so the client still talks to the sandbox.
        EnterArena();
        EnvironmentConfig config = EnvironmentConfigsContainer::Load()->GetSettings(EnvironmentKind::DEV);
        config.Environment = kind;
        ServiceLocator::Get<EnvironmentSettingsProvider>()->SetEnvironment(config);
    }

    /// Enough ticks for every queued command, one a tick.
    void Obey(int commands = 1) { FastForward(0.1 + commands / 60.0); }

    // Zero also stands for a racer without such an effect, which is how a reset speed reads.
    static Fixed DebugSpeed(sim::PlayerSlot racer) {
        Fixed value;
        for (const sim::GameplayEffect& effect : Frame().All<sim::GameplayEffect>()) {
            if (effect.Target == racer && effect.CardId == sim::CardIDsStatic::DEBUG_SPEED_MODE) value = effect.Value;
        }
        return value;
    }

    // All keys go down before the first comes up, and no frame runs in between, so one frame sees
    // them as a chord. The caller has to step the driver afterwards.
    static void PressKeys(std::initializer_list<Key> keys) {
        for (const Key key : keys) Input::Push(KeyEvent{key});
        for (const Key key : keys) Input::Push(KeyEvent{key, false});
    }

    /// The racer's passive pulse regeneration.
    static Fixed PulseRegen(sim::PlayerSlot racer) {
        Fixed value;
        for (const sim::GameplayEffect& effect : Frame().All<sim::GameplayEffect>()) {
            if (effect.Target == racer && effect.CardEffectId == "passive-pulse") value = effect.Value;
        }
        return value;
    }

    /// Whether each speed pad on the track is on.
    static std::vector<bool> SpeedPads() {
        // The pads come in the order of the frame, so two readings can be compared entry by entry.
        std::vector<bool> on;
        for (const sim::ActiveSpeedModifier& pad : Frame().All<sim::ActiveSpeedModifier>()) on.push_back(pad.isEnabled);
        return on;
    }

    bool WindowShown() const { return Menu()->debugWindowGO->IsActiveSelf(); }
};

// Each action sends its command for the racer that the table names, and the race shows it. Pulses grow back at once.
TEST_F(DebugMenuJourney, EveryActionChangesTheRaceForTheRacerItNames) {
    StartRace({.track = TEST_TRACK});
    ASSERT_TRUE(Menu());
    struct Case {
        std::string name;
        // Pointers to members let one loop call every action in the table and name the failing
        // one.
        void (DebugMenu::*action)();
        std::function<bool()> happened;
    };
    // Reads the current frame on each call, so the values saved below remain those from before the
    // first action.
    const auto health = [](sim::PlayerSlot racer) { return Racer(racer).HealthAttribute.currentHealth; };
    const Fixed fullHealth = health(PLAYER);
    const Fixed opponentsHealth = health(OPPONENT);
    const int laps = Racer(PLAYER).Lap.MaxValue.AsInt();
    const bool obstacles = Frame().IsEnabled<sim::ObstacleSystem>();
    const Fixed regen = PulseRegen(PLAYER);
    // Zero would mean that the effect was not found, and the later comparisons would rest on
    // nothing.
    ASSERT_GT(regen, 0);
    std::vector<bool> padsToggled = SpeedPads();
    // With no pads at all, the comparison after the toggle would hold without anything having been
    // switched.
    ASSERT_FALSE(padsToggled.empty());
    padsToggled.flip();
    // The cases share one race and run in this order, each starting from what the last one left.
    // RemoveBotHealth makes room for AddBotHealth, laps + 1 goes back to laps, and the second
    // StopBots frees the racers that the first one stunned. A new case must leave the state that
    // the next one expects.
    const std::vector<Case> cases{
        {"RemoveBotHealth", &DebugMenu::RemoveBotHealth,
         [&] { return health(PLAYER) < fullHealth && health(OPPONENT) == opponentsHealth; }},
        {"RemoveOpponentBotHealth", &DebugMenu::RemoveOpponentBotHealth,
         [&] { return health(OPPONENT) < opponentsHealth; }},
        {"AddBotHealth", &DebugMenu::AddBotHealth, [&] { return health(PLAYER) == fullHealth; }},
        {"AddBotArmor", &DebugMenu::AddBotArmor, [] { return Racer(PLAYER).HealthAttribute.currentArmor > 0; }},
        {"AddBotShield", &DebugMenu::AddBotShield, [] { return Racer(PLAYER).HealthAttribute.HasShield(); }},
        {"SetPulseToZero", &DebugMenu::SetPulseToZero, [] { return Racer(PLAYER).Pulses.CurrentValue < 1; }},
        {"SetPulseToFull", &DebugMenu::SetPulseToFull,
         [] { return Racer(PLAYER).Pulses.CurrentValue == Racer(PLAYER).Pulses.MaxValue; }},
        {"IncreaseBotSpeed", &DebugMenu::IncreaseBotSpeed, [] { return DebugSpeed(PLAYER) == 0.1_fx; }},
        {"DecreaseBotSpeed", &DebugMenu::DecreaseBotSpeed, [] { return DebugSpeed(PLAYER) == 0; }},
        {"ResetBotSpeed", &DebugMenu::ResetBotSpeed, [] { return DebugSpeed(PLAYER) == 0; }},
        {"IncreaseSlowMotion", &DebugMenu::IncreaseSlowMotion,
         [] { return DebugSpeed(PLAYER) < 0 && DebugSpeed(OPPONENT) < 0; }},
        {"DecreaseSlowMotion", &DebugMenu::DecreaseSlowMotion,
         [] { return DebugSpeed(PLAYER) == 0 && DebugSpeed(OPPONENT) == 0; }},
        {"IncreaseLaps", &DebugMenu::IncreaseLaps,
         [&] { return Racer(PLAYER).Lap.MaxValue == laps + 1 && Racer(OPPONENT).Lap.MaxValue == laps + 1; }},
        {"DecreaseLaps", &DebugMenu::DecreaseLaps, [&] { return Racer(PLAYER).Lap.MaxValue == laps; }},
        {"ToggleObstacles", &DebugMenu::ToggleObstacles,
         [&] { return Frame().IsEnabled<sim::ObstacleSystem>() != obstacles; }},
        {"ToggleSpeedModifiers", &DebugMenu::ToggleSpeedModifiers, [&] { return SpeedPads() == padsToggled; }},
        {"AddPulsePipeRegen", &DebugMenu::AddPulsePipeRegen, [&] { return PulseRegen(PLAYER) > regen; }},
        {"ResetPulsePipeRegen", &DebugMenu::ResetPulsePipeRegen, [&] { return PulseRegen(PLAYER) == regen; }},
        {"StopBots", &DebugMenu::StopBots, [] { return Racer(PLAYER).IsStunned && Racer(OPPONENT).IsStunned; }},
        {"StopBots again", &DebugMenu::StopBots, [] { return !Racer(PLAYER).IsStunned && !Racer(OPPONENT).IsStunned; }},
        {"SendToEndOfRace", &DebugMenu::SendToEndOfRace,
         [&] { return Racer(PLAYER).Lap.CurrentValue == laps - 1 && Racer(OPPONENT).Lap.CurrentValue == laps - 1; }},
    };
    for (const Case& test : cases) {
        (*Menu().*test.action)();
        // Each case sends one command, so the default wait is enough before its result is read.
        Obey();
        EXPECT_TRUE(test.happened()) << test.name;
    }
    // StopBots was called twice, so the menu's own flag must be back to off along with the stun.
    EXPECT_FALSE(Menu()->BotsStopped());

    // Without an opponent the command names nobody, and nobody is hurt.
    PlayersRefContainer::RemoveOpponentPlayerRef(OPPONENT);
    // Without a registered opponent the lookup gives an empty slot, and that is the target which
    // the next command carries.
    ASSERT_EQ(PlayersRefContainer::GetOpponent(), sim::PlayerSlot());
    const Fixed mine = health(PLAYER), theirs = health(OPPONENT);
    Menu()->RemoveOpponentBotHealth();
    Obey();
    EXPECT_EQ(health(PLAYER), mine);
    EXPECT_EQ(health(OPPONENT), theirs);
}

TEST_F(DebugMenuJourney, TheKeysOpenThePanelAndFireTheCommonCheatsManyTimesOver) {
    StartRace({.track = TEST_TRACK});
    EXPECT_FALSE(WindowShown());
    driver.PressKey(Key::BackQuote);
    EXPECT_TRUE(WindowShown());
    Shot("DebugMenu");
    // Another key than the one that opened the panel closes it, so both act on the same window.
    driver.PressKey(Key::Period);
    EXPECT_FALSE(WindowShown());

    driver.PressKey(Key::L);
    Obey(20);
    // One press sends the command twenty times, and 0.1 * 20 gives 2. The product is worked out in
    // fixed point, so it carries the same rounding as twenty equal steps.
    EXPECT_EQ(DebugSpeed(PLAYER), 0.1_fx * 20);
    driver.PressKey(Key::O);
    Obey(10);
    // Ten commands take away all that the twenty had added.
    EXPECT_EQ(DebugSpeed(PLAYER), 0);

    const auto regen = [] {
        for (const sim::GameplayEffect& effect : Frame().All<sim::GameplayEffect>()) {
            if (effect.Target == PLAYER && effect.CardEffectId == "passive-pulse") return effect.Value;
        }
        return Fixed();
    };
    const Fixed before = regen();
    driver.PressKey(Key::P);
    Obey(10);
    // Ten commands in a row, each doubling the value, give 2 to the power of 10, or 1024.
    EXPECT_EQ(regen(), before * 1024);

    driver.PressKey(Key::K);
    Obey();
    // Laps count from zero, so the last of them is one below the maximum.
    EXPECT_EQ(Racer(PLAYER).Lap.CurrentValue, Racer(PLAYER).Lap.MaxValue - 1);
}

TEST_F(DebugMenuJourney, InPreviewOnlyTheThreeKeyChordWorks) {
    InEnvironment(EnvironmentKind::PREVIEW);
    StartRace({.track = TEST_TRACK});
    for (const Key key : {Key::BackQuote, Key::Period, Key::K, Key::L, Key::O, Key::P}) driver.PressKey(key);
    // Long enough for the twenty commands of the speed key. Had any been sent, they would have
    // taken effect before the checks.
    Obey(20);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(DebugSpeed(PLAYER), 0);
    EXPECT_EQ(Racer(PLAYER).Lap.CurrentValue, 0);

    // Two keys in one frame and the third in the next must not count as the chord.
    PressKeys({Key::LeftShift, Key::V});
    driver.Step();
    PressKeys({Key::B});
    driver.Step();
    EXPECT_FALSE(WindowShown()) << "the three keys go down in one frame";
    PressKeys({Key::LeftShift, Key::V, Key::B});
    driver.Step();
    EXPECT_TRUE(WindowShown());
}

// The simulation itself refuses the commands of a production client, whoever sends them.
TEST_F(DebugMenuJourney, ProductionHasNoMenuNoCheatsAndNoBrake) {
    InEnvironment(EnvironmentKind::PROD);
    StartRace({.track = TEST_TRACK});
    EXPECT_FALSE(Frame().AllowsDebugCommands());
    EXPECT_FALSE(Menu());
    // The search takes in inactive objects, so a menu that is merely hidden would be found and
    // fail the test.
    EXPECT_FALSE(Scenes::Find<DebugMenu>(Search::All));

    driver.PressKey(Key::K);
    // Sends the orders without the menu, which does not exist here. It is the simulation that has
    // to refuse them.
    Debug(Order::StopBots, 1);
    Debug(Order::SetPulseToZero, PLAYER.Index());
    Obey(2);
    EXPECT_FALSE(Racer(PLAYER).IsStunned);
    EXPECT_EQ(Racer(PLAYER).Lap.CurrentValue, 0);
    EXPECT_GT(Racer(PLAYER).Pulses.CurrentValue, 0);

    // Only the press is pushed, without a release, so the key is still held when the input is
    // polled.
    Input::Push(KeyEvent{Key::B});
    driver.Step();
    EXPECT_FALSE(Scenes::Find<KeyboardInput>()->PollInput().Brake.IsDown());
}

TEST_F(DebugMenuJourney, AnEnvironmentOfNoKnownKindCountsAsProduction) {
    // Debug commands are allowed for known kinds alone, so a missing or new kind falls on the
    // strict side.
    InEnvironment(EnvironmentKind::None);
    StartRace({.track = TEST_TRACK});
    EXPECT_FALSE(Frame().AllowsDebugCommands());
    EXPECT_FALSE(Scenes::Find<DebugMenu>(Search::All));
}

TEST_F(DebugMenuJourney, ASpectatorHasAnInactiveMenuWithoutStatistics) {
    EnterArena();
    // It registers itself, as it does in the spectator client.
    const Ref<Object> spectating = Object::Create("Spectating");
    // Must be there before the race starts, as the menu looks different for a spectator from the
    // beginning.
    spectating->Add<SpectateService>();
    StartRace({.track = TEST_TRACK});
    ASSERT_TRUE(Menu());
    // The menu exists and is registered but inactive, so it neither hears keys nor fills in its
    // readings.
    EXPECT_FALSE(Menu()->IsActiveAndEnabled());
    driver.PressKey(Key::K);
    Obey();
    EXPECT_EQ(Racer(PLAYER).Lap.CurrentValue, 0);
    EXPECT_EQ(Menu()->maxSpeed->Text(), "");
    spectating->Destroy();
}

TEST_F(DebugMenuJourney, ButtonsWaitForTheRaceAndTogglesShowTheirState) {
    // Enters the race without waiting for the match to begin, which gives the test a look at the
    // buttons while they are still locked.
    EnterRace({.track = TEST_TRACK});
    Menu()->ToggleWindow();
    driver.Step();
    const Ref<Object> stop = driver.Find("DebugWindow/Stop bots");
    ASSERT_TRUE(stop);
    EXPECT_EQ(driver.TextOf("DebugWindow/Stop bots"), "Stop bots: OFF");
    // The label already shows the state, but the button accepts no tap until the match is running.
    EXPECT_FALSE(driver.CanTap("DebugWindow/Stop bots"));
    EXPECT_EQ(driver.TextOf("DebugWindow/Obstacles"), "Obstacles: ON");

    WaitForState(sim::EGameplayState::Match);
    driver.Step();
    driver.Tap("DebugWindow/Stop bots");
    Obey();
    EXPECT_EQ(driver.TextOf("DebugWindow/Stop bots"), "Stop bots: ON");
    EXPECT_TRUE(Racer(PLAYER).IsStunned);
    driver.Tap("DebugWindow/Speed +");
    Obey();
    EXPECT_EQ(DebugSpeed(PLAYER), 0.1_fx);
}

TEST_F(DebugMenuJourney, TheReadingsFollowTheLocalRacer) {
    StartRace({.track = TEST_TRACK});
    // Raises the effects speed above zero, so that its reading differs from that of an empty label
    // or a racer without effects.
    Menu()->IncreaseBotSpeed();
    Obey();
    // A reference into the current frame. The readings are compared with no step in between, so
    // both sides belong to the same moment.
    const sim::VelocityAttribute& speed = Racer(PLAYER).Velocity;
    // Fixed values have 65536 parts to the unit: a raw value of 32768 is shown as 0.500.
    const auto shown = [](Fixed value) { return Format("{0:0.000}", value.Raw() / 65536.0); };
    EXPECT_EQ(Menu()->baseSpeed->Text(), shown(speed.BaseSpeed));
    EXPECT_EQ(Menu()->effectsSpeed->Text(), shown(speed.EffectsSpeed));
    EXPECT_EQ(Menu()->totalSpeed->Text(), shown(speed.BaseSpeed + speed.EffectsSpeed));
    EXPECT_NE(Menu()->effectsSpeed->Text(), "0.000");

    const auto racer = ServiceLocator::Get<PlayersDataManager>()->GetBotData(
        CustodialWalletServicesManager::CustodialWallet()->PlayfabId());
    EXPECT_EQ(Menu()->maxSpeed->Text(), Format("MaxSpeed:{0}", racer->MaxSpeed));
    EXPECT_EQ(Menu()->durabilityScore->Text(), Format("Durability Score:{0}", racer->DurabilityScore));
    EXPECT_EQ(Menu()->willpower->Text(), Format("Willpower:{0}", racer->Willpower));
}

TEST_F(DebugMenuJourney, TheDebugCameraLooksAtTheLocalRacerWithTheSlidersFieldOfView) {
    StartRace({.track = TEST_TRACK});
    const Ref<BotView> mine = Scenes::Find<RaceSceneSimulationManager>()->GetBotView(PLAYER);
    const Ref<DebugScreen> screen = ServiceLocator::Get<DebugScreen>();
    EXPECT_FALSE(screen->GetObject().IsActiveSelf());

    Menu()->ToggleDebugCamera();
    EXPECT_TRUE(Menu()->IsCameraOn());
    EXPECT_TRUE(screen->GetObject().IsActiveSelf());
    EXPECT_TRUE(mine->debugCamera->GetObject().IsActiveSelf());
    Menu()->slider->SetValue(45.2f);
    // The slider's value is rounded up: 45.2 gives 46, where rounding to the nearest would give
    // 45.
    EXPECT_EQ(mine->debugCamera->fieldOfView, 46);
    Shot("DebugScreen");

    Menu()->ToggleDebugCamera();
    // The second toggle has to put away both the racer's camera and the screen that shows it.
    EXPECT_FALSE(mine->debugCamera->GetObject().IsActiveSelf());
    EXPECT_FALSE(screen->GetObject().IsActiveSelf());
}

TEST_F(DebugMenuJourney, OutsideARaceNothingIsSentAndTheStopFlagStays) {
    StartRace({.track = TEST_TRACK});
    // Taken while the race is running, so the menu can still be called after the simulation has
    // been shut down.
    const Ref<DebugMenu> menu = Menu();
    SimRunner::ShutdownAll(/*immediate=*/true);
    menu->StopBots();
    menu->ToggleAICards();
    // The flag changes only along with a command that is really sent. Otherwise the button would
    // say ON while no racer had been stopped.
    EXPECT_FALSE(menu->BotsStopped());
    // Each of the two calls reports the missing race once.
    EXPECT_EQ(log.Count(DebugMenu::NO_RACE), 2);
}

TEST_F(DebugMenuJourney, TheAIToggleSwitchesTheOpponentsCardsAndLanes) {
    // The opponent has to drive itself here, since the test needs an AI driver to switch.
    StartRace({.track = CITY_TRACK, .opponentDrives = true});
    AIInput* driverAI = Scenes::Find<SinglePlayerBaseSimulationManager>()->AIDriver();
    ASSERT_TRUE(driverAI);
    Menu()->ToggleAICards();
    Menu()->ToggleAIManeuvers();
    EXPECT_FALSE(driverAI->CardsEnabled);
    EXPECT_FALSE(driverAI->ManeuversEnabled);
    // Cards and maneuvers are separate switches: this turns the cards back on after both were off.
    Menu()->ToggleAICards();
    EXPECT_TRUE(driverAI->CardsEnabled);
}

}  // namespace
}  // namespace tandor::test
