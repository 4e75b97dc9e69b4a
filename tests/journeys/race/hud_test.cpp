/*
 * Plays races through the phone HUD and checks what it shows: counters, health bars, attack
 * warnings, the action log, banners and taps. Tests get the HUD to react in one of two ways. They
 * either place racers, play cards and let time run, or build a simulation event by hand and
 * publish it through the race dispatcher, so the reaction can be read without the simulation
 * producing the event. A race has to be entered or started before the HUD is looked up, because
 * the lookups are dereferenced unchecked. The ActionLogSentences tests at the end need no race:
 * they build the log's formatter from its config and compare the sentences it returns.
 */
#include <tuple>

#include "client/accounts/players/players_data_manager.h"
#include "client/content/balancing_manager.h"
#include "client/race/game_play_service.h"
#include "client/race/input/input_manager.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race/start_simulation_service.h"
#include "client/race_view/effects/reaction_icon_hud.h"
#include "client/race_view/hand/cover_ui_graffiti.h"
#include "client/race_view/hud/counters/laps_ui.h"
#include "client/race_view/hud/counters/pulse_cells_ui.h"
#include "client/race_view/hud/counters/speedometer.h"
#include "client/race_view/hud/health/health_bar_animation_controller.h"
#include "client/race_view/hud/health/health_bar_canvas_manager.h"
#include "client/race_view/hud/health/health_bar_debuff_icon.h"
#include "client/race_view/hud/health/health_bar_ui.h"
#include "client/race_view/hud/health/selected_as_target.h"
#include "client/race_view/hud/hud_loader.h"
#include "client/race_view/hud/log/action_log_ui.h"
#include "client/race_view/hud/log/action_logs_ui_manager.h"
#include "client/race_view/hud/log/log_text_formatter.h"
#include "client/race_view/hud/warnings/incoming_attack_ui_manager.h"
#include "client/race_view/hud/warnings/race_timeout_warning_ui.h"
#include "client/race_view/scene_effects/dragon_vfx.h"
#include "platform/engine/animation/property.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/rules/cards/deck_rules.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The lookups are static so that lambdas without captures, such as those handed to
// FastForwardUntil, can call them.
class Hud : public RaceJourney {
protected:
    // Finds the loader anew on each call, so no test holds on to a canvas from an earlier race.
    // The result is dereferenced unchecked, so a race scene has to be loaded first.
    static Ref<GameplayUICanvasManager> Root() { return Scenes::Find<HUDLoader>()->mobile; }
    static Ref<HealthBarUI> Bar(sim::PlayerSlot racer) { return Root()->healthBarCanvasManager->BarOf(racer); }
    // Good only for comparing two bars: the racer in front has the greater y.
    static float HeightOf(sim::PlayerSlot racer) { return ui::Box::Of(*Bar(racer)).position.y; }

    // Takes the event by value because the game has to be written into it before it goes out.
    // Callers can therefore pass a temporary that names just the fields their case needs.
    template <class E>
    static void Publish(E event) {
        event.SetGame(Game());
        RaceDispatcher().Publish(event);
    }
};

TEST_F(Hud, CountsDownAndFollowsTheRace) {
    EnterRace();
    // The phone's HUD serves every platform; the browser's stays hidden.
    const auto loader = Scenes::Find<HUDLoader>();
    EXPECT_TRUE(loader->mobile->GetObject().IsActiveSelf());
    EXPECT_FALSE(loader->webGl->GetObject().IsActiveSelf());
    SkipIntro();
    // The sprite is read as soon as the countdown appears, while it still shows its first step,
    // the 3.
    driver.WaitUntil([&] { return static_cast<bool>(driver.Find("Countdown")); }, "the countdown");
    EXPECT_THAT(Root()->imageCountDown->sprite.Name(), EndsWith("3.svg"));
    driver.Screenshot("RaceCountdown");
    // The go is the last entry of the countdown's sprites, so the wait compares sprites and does
    // not depend on how long a step takes.
    FastForwardUntil([] { return Root()->imageCountDown->sprite == Root()->countDownSprites.back(); }, "the go");
    EXPECT_GT(Root()->imageCountDown->GetTransform().localScale.x, 0.5f) << "each step shrinks from its full size";
    driver.Screenshot("RaceGo");
    WaitForState(sim::EGameplayState::Match);

    // Both orders are tried, so the bars have to change places during the race. The player at 100
    // behind the opponent at 200 reads 2ND, and then reads 1ST once the numbers are swapped.
    for (const sim::PlayerSlot leader : {OPPONENT, PLAYER}) {
        const sim::PlayerSlot follower = leader == PLAYER ? OPPONENT : PLAYER;
        Place(leader, 200, 0);
        Place(follower, 100, 2);
        FastForward(1);
        EXPECT_EQ(driver.TextOf("Position"), leader == PLAYER ? "1ST" : "2ND");
        EXPECT_GT(HeightOf(leader), HeightOf(follower));
        EXPECT_EQ(Bar(follower)->positionText->Text(), "2");
    }
    EXPECT_EQ(Bar(OPPONENT)->userNameText->Text(), "C-Bot") << "the computer has no record to name it";
    EXPECT_EQ(driver.TextOf("Laps"), "1 / 3");
    EXPECT_FALSE(Scenes::Find<CoverUIGraffiti>()->coverUI->IsActiveSelf()) << "Nothing covers the view yet.";
    // The text is sampled once and no time passes before it is compared again. An equal text
    // therefore proves that none of the three events below touched the speedometer: the opponent's
    // stun, the end of the player's stun and the opponent's knockout.
    const std::string speed = driver.TextOf("Speedometer");
    EXPECT_NE(speed, "0 km/h");
    Publish(sim::EventBotStun{.stunEnabled = true, .playerStunned = OPPONENT});
    Publish(sim::EventBotStun{.stunEnabled = false, .playerStunned = PLAYER});
    Publish(sim::EventBotDead{.bot = Racer(OPPONENT)});
    EXPECT_EQ(driver.TextOf("Speedometer"), speed) << "only the player's own stop shows";
    Publish(sim::EventBotStun{.stunEnabled = true, .playerStunned = PLAYER});
    EXPECT_EQ(driver.TextOf("Speedometer"), "0 km/h");
    FastForward(0.2);
    // The reading has to have left zero here. Otherwise the check after the knockout would pass on
    // the zero left by the stun.
    ASSERT_NE(driver.TextOf("Speedometer"), "0 km/h");
    Publish(sim::EventBotDead{.bot = Racer(PLAYER)});
    EXPECT_EQ(driver.TextOf("Speedometer"), "0 km/h");

    // Laps are counted from zero in the simulation and from one on the HUD, so a value of 1 reads
    // as lap 2 of 3. The wait covers the new lap's flag, which the numbers follow.
    Racer(PLAYER).Lap.CurrentValue = 1;
    FastForward(1.5);
    EXPECT_EQ(driver.TextOf("Laps"), "2 / 3");

    const ParticleSystem& fireworks = *Scenes::Find<DragonVFX>()->GetObject().Get<ParticleSystem>();
    // The opponent's lap has to come first: once the player's lap has set the fireworks off, a
    // wrong start could no longer be told apart.
    Publish(sim::EventBotLapChanged{.bot = Racer(OPPONENT)});
    EXPECT_FALSE(fireworks.IsPlaying());
    Publish(sim::EventBotLapChanged{.bot = Racer(PLAYER)});
    EXPECT_TRUE(fireworks.IsPlaying()) << "The player's lap ends in fireworks.";
}

// Two updates arrive with no time between them, so the second lands before the bar has had a frame
// to move to the first. The bar and its number must still settle on the second.
TEST_F(Hud, TheEnergyBarEndsAtTheLatestValue) {
    StartRace();
    // The copy carries the values handed to the bar, while the racer in the simulation is set to
    // zero. A bar that followed the simulation would end at 0 and not at 1.
    sim::Bot bot = Racer(PLAYER);
    Racer(PLAYER).Pulses.CurrentValue = 0;
    for (const int pulses : {10, 1}) {
        bot.Pulses.CurrentValue = pulses;
        Root()->pulseCellsUI->UpdateBarWithBotStats(bot);
    }
    // From here the simulation's own events must not reach the bar, or they could overwrite the
    // value under test while time runs on.
    RaceDispatcher().UnsubscribeEvents(*Root()->pulseCellsUI);
    FastForward(1.2);
    // One pulse fills a tenth of the bar.
    EXPECT_FLOAT_EQ(Root()->pulseCellsUI->bar->fillAmount, 0.1f);
    EXPECT_EQ(driver.TextOf("Pulses"), "1");
}

TEST_F(Hud, AnAttackIsWarnedOfAndShowsOnTheBarAndInTheLog) {
    EnterArena();
    // The handle holds a markup tag on purpose. It has to appear letter by letter in the log,
    // where it is upper-cased, and on the health bar, and must not turn the text bold. It is set
    // before the race starts, so the race begins with this name.
    ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->playerHandle = "<b>Ace";
    StartRace({.opponentDeck = {"homer"}});
    // The player is 130 ahead and one lane over, so the attack has to cross lanes to hit.
    Place(PLAYER, 140, 1);
    Place(OPPONENT, 10, 0);
    FastForward(2);
    PlayCard(OPPONENT, "homer");
    driver.WaitUntil([&] { return static_cast<bool>(driver.Find("IncomingAttacks/Homing")); }, "the warning", 5);
    driver.Wait(0.45);
    driver.Screenshot("RaceIncomingAttack");

    driver.WaitForText("C-BOT HIT <B>ACE!");
    driver.WaitUntilGone("IncomingAttacks/Homing", 2);
    FastForward(0.6);
    const sim::HealthAttribute& health = Racer(PLAYER).HealthAttribute;
    EXPECT_LT(health.currentHealth, health.maxHealth);
    // The bar shows the total health as a whole number, not the currentHealth compared above. It
    // is read before the shield is ordered below.
    EXPECT_EQ(driver.TextOf("OwnHealthBar/Health"), ToText(health.GetTotalHealth().AsFloat(), "n0"));
    EXPECT_THAT(driver.TextOf("OwnHealthBar"), HasSubstr("<b>Ace"));

    // Checked first, so that the shield found later can be put down to the debug order.
    EXPECT_FALSE(driver.Find("OwnHealthBar/Shield"));
    Debug(Order::AddBotShield);
    FastForward(0.8);
    EXPECT_TRUE(driver.Find("OwnHealthBar/Shield"));
    driver.Screenshot("RaceHud");
    driver.WaitUntilGone("ActionLogLine", 5);
}

// Four lines are made, three of them in the same moment, and their plates are measured in each of
// the next 60 frames, since lines that move could overlap just for part of the way.
TEST_F(Hud, LinesThatArriveTogetherNeverOverlap) {
    StartRace();
    const int homer = Frame().Cards().GetCardData("homer")->IntId;
    const auto publish = [&] {
        Publish(sim::EventActionLogEvent{
            .actionPlayer = OPPONENT, .targetPlayer = PLAYER, .cardId = homer, .effectType = {}});
    };
    // Sorts the plates from highest to lowest and checks that the top of each is no higher than
    // the bottom of the one above it, with half a unit to spare. With a bottom at 100, the next
    // line's top may reach 100.5. With no line or just one there is nothing to compare, and the
    // loop does not run.
    const auto expectApart = [&](const std::string& when) {
        std::vector<Rect> lines;
        for (const Ref<ActionLogUI>& line : Root()->GetObject().GetAllInChildren<ActionLogUI>())
            lines.push_back(line->plate->GetBox().Bounds());
        std::ranges::sort(lines, std::greater{}, [](const Rect& line) { return line.min.y; });
        // A failed ASSERT leaves this lambda and not the test, so the frames that follow are still
        // checked and reported.
        for (std::size_t line = 1; line < lines.size(); ++line)
            ASSERT_LE(lines[line].max.y, lines[line - 1].min.y + 0.5f) << "Line " << line << " overlaps, " << when;
    };

    // The first line gets a head start of 0.2, so the three that follow together meet one that is
    // already on show.
    publish();
    driver.Wait(0.2);
    for (int line = 0; line < 3; ++line) publish();
    for (int frame = 0; frame < 60; ++frame) {
        driver.Step();
        expectApart(Format("in frame {0}", frame));
    }
    // Shows that the frames above really had four lines to compare; with fewer, the overlap check
    // would pass without testing much.
    EXPECT_EQ(Root()->GetObject().GetAllInChildren<ActionLogUI>().size(), 4);
}

TEST_F(Hud, TheSpeedometerReadsKilometresAnHourAndLightsABarForEachStep) {
    StartRace();
    const Speedometer& meter = *Root()->speedometer;
    // The loop below indexes ten bars, so a different count has to stop the test here.
    ASSERT_EQ(meter.bars.size(), 10u);
    const float top = ServiceLocator::Get<BalancingManager>()->DrivonAttributesConfig.GetDefaultMaxSpeed();
    // Shares of the racers' default top speed, which reads 100.
    for (const auto& [share, reading, lit] :
         {std::tuple{0.995f, "100", 4}, {0.505f, "51", 2}, {0.004f, "1", 1}, {2.6f, "260", 10}, {0.f, "0", 0}}) {
        // Only a copy is changed, and the text is read straight after publishing. Time must not
        // pass in between, or the racer's real speed could be shown again.
        sim::Bot bot = Racer(PLAYER);
        bot.Velocity.BaseSpeed = sim::Fixed::FromFloat(top * share);
        // With the effects' share at zero, BaseSpeed alone decides the reading. Readings are
        // rounded up: 0.4 shows as 1 and 50.5 as 51.
        bot.Velocity.EffectsSpeed = 0;
        Publish(sim::EventBotPositionChanged{.bot = bot});
        EXPECT_EQ(driver.TextOf("Speedometer"), Format("{0} km/h", reading));
        // Bars light from the first one up. A reading of 100 lights four of the ten, which leaves
        // the rest for speeds above the default top, and 260 lights the full row. A reading of 1
        // already lights the first bar.
        for (int bar = 0; bar < 10; ++bar)
            EXPECT_EQ(meter.bars[bar]->IsEnabled(), bar < lit) << reading << " bar " << bar;
    }
}

// The steps build on one another: each count of lines includes those made before it, so a step
// that is added or removed shifts the numbers that follow.
TEST_F(Hud, TheLogOwnsUpToOwnGoalsToldOfTheFinalLapAndFadesOlderLines) {
    StartRace();
    // The children are collected again on each call, with the oldest line first; newest and the
    // fading check below both rely on that order.
    const auto lines = [] { return Root()->GetObject().GetAllInChildren<ActionLogUI>(); };
    const auto newest = [&] { return lines().back()->text->Text(); };
    const int homer = Frame().Cards().GetCardData("homer")->IntId;
    const auto hit = [&](sim::PlayerSlot by, sim::PlayerSlot target, int card) {
        Publish(sim::EventActionLogEvent{.actionPlayer = by,
                                         .targetPlayer = target,
                                         .cardId = card,
                                         .effectType = sim::EEffectTypeBehavior::Damage});
    };

    hit(OPPONENT, OPPONENT, homer);
    ASSERT_EQ(lines().size(), 1u);
    // With the same racer as attacker and target, the sentence gets an opening of its own.
    EXPECT_THAT(newest(), StartsWith("<uppercase>oops, C-Bot hit C-Bot!"));
    hit(OPPONENT, PLAYER, 987654);
    EXPECT_EQ(lines().size(), 1u) << "A card that the game does not know makes no line.";
    EXPECT_EQ(log.Count("card data with id 987654 is null"), 1);

    // Laps are published on a copy, so the race itself stays where it is. Counted from zero, the
    // last of three laps starts at 2, and a value of 3 is the finish. Four events therefore add a
    // single line.
    sim::Bot racer = Racer(OPPONENT);
    racer.Lap.MaxValue = 3;
    for (const int lap : {0, 1, 2, 3}) {
        racer.Lap.CurrentValue = lap;
        Publish(sim::EventBotLapChanged{.bot = racer});
    }
    ASSERT_EQ(lines().size(), 2u) << "Only the start of the last lap is told of.";
    EXPECT_THAT(newest(), HasSubstr("C-Bot entered the <color=#FFC53DFF>final lap"));

    // Two more hits bring the log to four lines, enough to see each step of the fading.
    hit(PLAYER, OPPONENT, homer);
    hit(PLAYER, OPPONENT, homer);
    const auto shown = lines();
    ASSERT_EQ(shown.size(), 4u);
    // Each newer line takes 0.33 off the opacity, so a line three back has 1 - 3 * 0.33 = 0.01
    // left and is all but invisible.
    for (const auto& [line, alpha] : {std::pair{3, 1.0f}, {2, 0.67f}, {1, 0.34f}, {0, 0.01f}})
        EXPECT_NEAR(shown[line]->plate->alpha, alpha, 1e-4) << "the line made " << 3 - line << " lines ago";

    Root()->actionLogsUIManager->SpectatorCameraChangedTarget(PLAYER);
    driver.Step();
    EXPECT_TRUE(lines().empty()) << "The view of another racer starts with an empty log.";
}

// The formatter picks a pronoun in two ways: by the slot in the race, and by the record of a
// player, which also has to work for other people and for racers that have no record.
TEST_F(Hud, TheLogKnowsEachRacersPronounAndDeck) {
    StartRace({.playerDeck = {"homer"}});
    const LogTextFormatter formatter{ActionLogsConfig()};
    EXPECT_EQ(formatter.GetPlayerReflexive(Frame(), PLAYER), "yourself");
    EXPECT_EQ(formatter.GetPlayerReflexive(Frame(), OPPONENT), "itself");
    // A default slot stands for no racer and gives an empty text, not an error.
    EXPECT_EQ(formatter.GetPlayerReflexive(Frame(), sim::PlayerSlot()), "");
    // A copy of the player's own data is moved to the opponent's slot. Its id still leads to a
    // known record, so the name is the local handle, but the racer is another one, hence
    // "themselves".
    sim::RuntimePlayer rival = *Frame().GetPlayerData(PLAYER);
    rival.playerRef = OPPONENT.Index();
    EXPECT_EQ(formatter.GetMultiplayerReflexive(rival), "themselves");
    EXPECT_EQ(formatter.GetMultiplayerName(rival),
              ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->playerHandle);
    // An id without a record is treated as the computer, both in pronoun and in name.
    rival.playfabId = "nobody that this client knows";
    EXPECT_EQ(formatter.GetMultiplayerReflexive(rival), "itself");
    EXPECT_EQ(formatter.GetMultiplayerName(rival), "C-Bot");

    // Having the service in the scene changes nothing by itself; the pronoun depends on its
    // IsSpectating flag.
    const auto spectator = Object::Create("Spectator")->Add<SpectateService>();
    EXPECT_EQ(formatter.GetMultiplayerReflexive(rival), "itself") << "until the spectator watches";
    spectator->IsSpectating = true;
    // The same data that gave "themselves" above gives "yourself" once the client is spectating.
    rival.playfabId = Frame().GetPlayerData(PLAYER)->playfabId;
    EXPECT_EQ(formatter.GetMultiplayerReflexive(rival), "yourself");
    // The test created this object itself, so it also takes it away again.
    spectator->GetObject().Destroy();

    // The deck comes back as the cards' integer ids, and a slot without a racer gives an empty
    // list.
    EXPECT_THAT(LogTextFormatter::GetPlayerDeck(Frame(), PLAYER),
                ElementsAre(Frame().Cards().GetCardData("homer")->IntId));
    EXPECT_TRUE(LogTextFormatter::GetPlayerDeck(Frame(), sim::PlayerSlot()).empty());
}

TEST_F(Hud, AReactionIconThatIsForcedOffForgetsItsReactions) {
    StartRace();
    ReactionIconHUD& icon = *Bar(OPPONENT)->healthBarReactionIcon;
    EXPECT_FALSE(icon.GetObject().IsActiveSelf());
    const ui::Sprite first = ui::Sprite::FromIcon("flash"), second = ui::Sprite::FromIcon("fire");
    // Two reactions are active at once, and the one that came first keeps the icon.
    icon.Activate(first, sim::EEffectTypeBehavior::Stun);
    icon.Activate(second, sim::EEffectTypeBehavior::Burn);
    EXPECT_EQ(icon.reactIcon->sprite, first);

    icon.ForceDeactivate();
    EXPECT_FALSE(icon.GetObject().IsActiveSelf());
    // The second reaction is used again because it tells the two outcomes apart: had the first
    // been remembered, its sprite would still have the place.
    icon.Activate(second, sim::EEffectTypeBehavior::Burn);
    EXPECT_TRUE(icon.GetObject().IsActiveSelf());
    EXPECT_EQ(icon.reactIcon->sprite, second) << "Nothing of the reactions before is left.";
}

// The player gets the protections and the opponent the hit, so each bar also serves to show that
// the other's state does not leak into it.
TEST_F(Hud, ABarShowsProtectionsArmourAndLowHealth) {
    StartRace({.playerDeck = {"antivirus", "reflect"}});
    FastForward(1);
    PlayCard(PLAYER, "antivirus");
    PlayCard(PLAYER, "reflect");
    Debug(Order::AddBotShield);
    Debug(Order::AddBotArmor);
    const HealthBarAnimationController& flash = *Bar(OPPONENT)->animatorController;
    // The pair holds copies of the colours, taken before any hit, so they can be compared after
    // the flash.
    const std::pair resting{flash.healthBarBG->color, flash.healthBarBG->border.color};
    // The unchanged health is published first to give the bar a value to compare with. The drop to
    // 10 in the second event then counts as a hit.
    Publish(sim::EventBotHealthChanged{.bot = Racer(OPPONENT)});
    Racer(OPPONENT).HealthAttribute.currentHealth = 10;
    Publish(sim::EventBotHealthChanged{.bot = Racer(OPPONENT)});
    // Half of this second is spent up to the middle of the flash, when the hit colours show, and
    // half on letting it pass.
    FastForward(0.5);
    EXPECT_EQ(flash.healthBarBG->color, flash.hitHealthBarBGColor) << "a hit flashes the bar";
    EXPECT_EQ(flash.healthBarBG->border.color, flash.hitHealthBarBorderColor);
    FastForward(0.5);

    // The opponent's bar is searched for the same parts, which must all be missing there.
    for (const std::string part : {"Protection", "Reaction", "Shield", "Armor"}) {
        EXPECT_TRUE(driver.Find("OwnHealthBar/" + part)) << part;
        EXPECT_FALSE(driver.Find("HealthBar/" + part)) << part;
    }
    EXPECT_EQ(Bar(OPPONENT)->healthBarImage->color, Bar(OPPONENT)->lowHealthColor);
    driver.Screenshot("RaceProtections");

    // The reaction runs out first and the immunity after it, so the waits have to stay in this
    // order. By the end of the first, the flash is long over and the resting colours must be back.
    FastForwardUntil([&] { return !driver.Find("OwnHealthBar/Reaction"); }, "the reaction to lapse", 60);
    EXPECT_EQ(std::pair(flash.healthBarBG->color, flash.healthBarBG->border.color), resting) << "after the flash";
    FastForwardUntil([&] { return !driver.Find("OwnHealthBar/Protection"); }, "the immunity to lapse", 30);
}

TEST_F(Hud, EachProtectionGainedShowsAnIconOfItsOwnAndEachLostTakesOneAway) {
    StartRace();
    // The search also turns up icons that are not on show, so each one is asked before it is
    // counted.
    const auto shown = [] {
        std::vector<sim::EEffectTypeBehavior> icons;
        for (const auto& icon : Bar(OPPONENT)->GetObject().GetAllInChildren<HealthBarDebuffIcon>(Search::All)) {
            if (icon->IsShown()) icons.push_back(icon->EffectType());
        }
        return icons;
    };
    using enum sim::EEffectTypeBehavior;
    // Publishes the change on a copy of the racer. The bar learns the old amount from the event
    // and the new one from the bot, and the difference decides whether an icon comes or goes.
    const auto immunity = [](int from, int to) {
        sim::Bot bot = Racer(OPPONENT);
        bot.DebuffShield.CurrentValue = to;
        Publish(sim::EventBotDebuffShieldChanged{.bot = bot, .previousDebuffAmount = from});
    };
    // Two steps of one each give two icons of the same kind, side by side.
    immunity(0, 1);
    immunity(1, 2);
    sim::Bot bot = Racer(OPPONENT);
    bot.BurnBlock.CurrentValue = 1;
    Publish(sim::EventBotBurnBlockChanged{.bot = bot, .previousBurnBlockAmount = 0});
    EXPECT_EQ(std::ranges::count(shown(), DebuffShield), 2);
    EXPECT_EQ(std::ranges::count(shown(), BurnBlock), 1);
    immunity(2, 2);
    EXPECT_EQ(shown().size(), 3u) << "no change, no icon";
    // Losing one immunity takes one of its two icons and must leave the burn block's alone.
    immunity(2, 1);
    EXPECT_EQ(std::ranges::count(shown(), DebuffShield), 1);
    EXPECT_EQ(std::ranges::count(shown(), BurnBlock), 1);
    EXPECT_TRUE(Bar(PLAYER)->GetObject().GetAllInChildren<HealthBarDebuffIcon>().empty()) << "only the opponent's";
}

TEST_F(Hud, ALaneWarningFollowsThePlayersLane) {
    StartRace({.opponentDeck = {"rocket-can"}});
    // Put in the rocket's lane without steering there: the warning reads the lane the player is in when it fires.
    Place(PLAYER, 200, 2);
    Place(OPPONENT, 60, 2);
    PlayCard(OPPONENT, "rocket-can");
    driver.WaitUntil([&] { return static_cast<bool>(driver.Find("OwnLane")); }, "the warning", 5);
    EXPECT_FALSE(driver.Find("RightLane"));

    // The rocket stays in lane 2, so from lane 1 it is to the right and from lane 2 it is in the
    // player's own lane. The last row ends in lane 1, where the next part needs the player to be.
    for (const auto& [lane, from, to] :
         {std::tuple{1, "OwnLane", "RightLane"}, {2, "RightLane", "OwnLane"}, {1, "OwnLane", "RightLane"}}) {
        SteerTo(PLAYER, lane);
        driver.WaitUntilGone(from, 1);
        EXPECT_TRUE(driver.Find(to)) << lane;
    }

    // The rocket goes by in the next lane: its icon goes without the flash of a hit.
    const auto rocket = (*Frame().All<sim::Projectile>().begin()).EntityRef;
    // The player is put just 4 ahead of the rocket, so that it soon passes in the lane beside.
    Place(PLAYER, Frame().Get<sim::QTransform>(rocket).Position.CurrentValue + 4, 1);
    const auto& panels = Root()->incomingAttackUIManager->incomingAttackUIElements;
    // The search is by lane position, and its result is dereferenced unchecked, so the panels have
    // to include one for the right lane.
    const IncomingAttackElementUI& right = **std::ranges::find(panels, IncomingAttackElementUI::LanePosition::Right,
                                                               &IncomingAttackElementUI::lanePosition);
    bool flashed = false;
    driver.WaitUntil(
        [&] {
            // The flash is looked for on each poll and remembered, because it may be over by the
            // time the warning is gone.
            flashed |= std::ranges::any_of(
                right.icons, [](const auto& icon) { return icon->animator->CurrentState(1) == "ColorActivated"; });
            return !driver.Find("RightLane");
        },
        "the rocket to pass", 5);
    EXPECT_FALSE(flashed);
    // Had the rocket been destroyed, that alone could explain the missing warning.
    EXPECT_TRUE(Frame().Exists(rocket)) << "The warning went with the rocket, not as it went by.";
}

TEST_F(Hud, AnAttackWarnsCloserAsItNearsAndFlashesWhenItLands) {
    StartRace({.opponentDeck = {"rocket-can"}});
    Place(PLAYER, 300, 1);
    Place(OPPONENT, 60, 1);
    PlayCard(OPPONENT, "rocket-can");
    driver.WaitUntil([&] { return static_cast<bool>(driver.Find("OwnLane")); }, "the warning", 5);
    const auto& panels = Root()->incomingAttackUIManager->incomingAttackUIElements;
    // The lane position does not settle which panel is meant, so the targeting type is checked as
    // well.
    const IncomingAttackElementUI& own = **std::ranges::find_if(panels, [](const auto& panel) {
        return panel->targetingType == sim::ETargetingType::Directional &&
               panel->lanePosition == IncomingAttackElementUI::LanePosition::Middle;
    });
    // Reads the colour state of the first icon that is active. The return type is spelled out
    // because the two returns have different types, a std::string and a literal, which could not
    // be deduced.
    const auto colour = [&]() -> std::string {
        for (const auto& icon : own.icons) {
            if (icon->GetObject().IsActiveSelf()) return std::string(icon->animator->CurrentState(1));
        }
        return "none";
    };
    driver.WaitUntil([&] { return colour() == "ColorFar"; }, "the warning to settle", 1);
    const auto rocket = (*Frame().All<sim::Projectile>().begin()).EntityRef;
    // The player is put a given way ahead of the rocket, which the next moves of the rocket measure.
    for (const auto& [lead, expected] : {std::pair{70, "ColorFar"}, {40, "ColorClose"}, {20, "ColorVeryClose"}}) {
        // The rocket's position is read again for each row because it keeps moving. A lead of 70
        // is far, 40 is close and 20 is very close; the two steps after it let the warning take
        // the new distance in.
        Place(PLAYER, Frame().Get<sim::QTransform>(rocket).Position.CurrentValue + lead, 1);
        driver.Step(2);
        EXPECT_EQ(colour(), expected) << lead;
    }
    // The rocket explodes as it lands, which takes its warning at once; an effect that starts on the player flashes.
    const sim::CardInfo bomb{.CardId = Frame().Cards().GetCardData("bass-bomb")->IntId, .UniqueId = 9001};
    Publish(sim::EventCardPlayed{.PlayerId = Racer(OPPONENT).PlayerId, .PlayedCardInfo = bomb});
    driver.WaitUntil([&] { return static_cast<bool>(driver.Find("IncomingAttacks/Bombardment")); }, "the warning", 2);
    const IncomingAttackElementUI& bombardments =
        **std::ranges::find(panels, sim::ETargetingType::Bombardment, &IncomingAttackElementUI::targetingType);
    Publish(sim::EventCardEffectStarted{
        .Owner = Racer(OPPONENT).PlayerId, .Target = Racer(PLAYER).PlayerId, .CardInfo = bomb});
    // Notes each change of an active icon's state and skips repeats, so a brief flash is kept in
    // the list even when another state follows it.
    std::vector<std::string> seen;
    driver.WaitUntil(
        [&] {
            for (const auto& icon : bombardments.icons) {
                const std::string state(icon->animator->CurrentState(1));
                if (icon->GetObject().IsActiveSelf() && (seen.empty() || seen.back() != state)) seen.push_back(state);
            }
            return !driver.Find("IncomingAttacks/Bombardment");
        },
        "the warning to go", 2);
    EXPECT_THAT(seen, testing::Contains("ColorActivated"));
}

TEST_F(Hud, ABombardmentIsNoLongerWarnedOfOnceItsEffectEnds) {
    StartRace();
    FastForward(1);
    // An effect ends without starting when another hit of the same moment knocks the racer out.
    const sim::CardInfo bomb{.CardId = Frame().Cards().GetCardData("bass-bomb")->IntId, .UniqueId = 9001};
    Publish(sim::EventCardPlayed{.PlayerId = Racer(OPPONENT).PlayerId, .PlayedCardInfo = bomb});
    driver.WaitUntil([&] { return static_cast<bool>(driver.Find("IncomingAttacks/Bombardment")); }, "the warning", 2);
    // No start is published, so the end of the effect has to clear the warning by itself.
    Publish(sim::EventCardEffectEnded{
        .Owner = Racer(OPPONENT).PlayerId, .Target = Racer(PLAYER).PlayerId, .CardInfo = bomb});
    driver.WaitUntilGone("IncomingAttacks/Bombardment", 1);
}

// Plays twelve cards, each once from behind the player and once from ahead, and checks three
// things: whether a warning came, that it went away again, and that no lookup failed in the log.
TEST_F(Hud, NoCardLeavesAWarningBehindOrLacksItsVerb) {
    StartRace();
    const auto warned = [] {
        return std::ranges::any_of(Root()->incomingAttackUIManager->incomingAttackUIElements,
                                   [](const auto& panel) { return panel->IsActiveAndEnabled(); });
    };
    // The disruptor and the voxel wave cast rays, not projectiles, and a ray is not warned of.
    const std::vector<std::pair<const char*, bool>> cards = {
        {"bass-bomb", true},  {"chrono-blast", true}, {"death-screen", true}, {"digidrake", true},
        {"disruptor", false}, {"lane-wipe", true},    {"mega-bug", true},     {"shock-rocket", true},
        {"slo-mo", true},     {"star-shot", true},    {"trojan", true},       {"voxel-wave", false}};
    for (const auto& [card, warns] : cards) {
        // The player is at 120, so 60 is behind and 180 is ahead.
        for (const int opponentAt : {60, 180}) {
            // Racers drift and get hurt as the rounds go on, so places and health are put back
            // before each card. Otherwise an early hit could knock one out and spoil the later
            // rounds.
            Place(PLAYER, 120, 1);
            Place(OPPONENT, opponentAt, 1);
            for (const sim::PlayerSlot racer : {PLAYER, OPPONENT}) {
                Racer(racer).HealthAttribute.RestoreMaxHealth(sim::HealthTypes::Health);
            }
            // The first card in the opponent's hand is turned into the one under test, so the card
            // need not be dealt. The hand must not be empty here.
            Frame().Resolve(sim::FindDeck(Frame(), OPPONENT)->cardsInHand)[0].CardId =
                Frame().Cards().GetCardData(card)->IntId;
            PlayCard(OPPONENT, card);
            bool warnedOf = false;
            // Looks ten times within a second, since a short warning could come and go between two
            // distant looks.
            for (int step = 0; step < 10; ++step) {
                FastForward(0.1);
                warnedOf |= warned();
            }
            EXPECT_EQ(warnedOf, warns) << card << " from " << opponentAt;
            // The panels have to be clear before the next round, or a leftover warning would be
            // counted for the wrong card.
            FastForwardUntil([&] { return !warned(); }, Format("the warning of {0} from {1} to go", card, opponentAt),
                             12);
        }
    }
    EXPECT_EQ(log.Count("is not in the dictionary"), 0);
    // The weaving shot tells whether it is warned of: once from behind the player, once from ahead.
    EXPECT_EQ(log.Count("dont create the ui. False") + log.Count("dont create the ui. True"), 2);
    // The second message must turn up exactly as often as the positive answer.
    EXPECT_EQ(log.Count("dont create the ui.1"), log.Count("dont create the ui. True"));
}

TEST_F(Hud, ThePlayersOwnAttacksAreNotWarnedOf) {
    StartRace({.playerDeck = {"rocket-can", "bass-bomb"}});
    Place(PLAYER, 100, 1);
    Place(OPPONENT, 300, 1);
    const auto warned = [] {
        return std::ranges::any_of(Root()->incomingAttackUIManager->incomingAttackUIElements,
                                   [](const auto& panel) { return panel->IsActiveAndEnabled(); });
    };
    for (const char* card : {"rocket-can", "bass-bomb"}) {
        PlayCard(PLAYER, card);
        // Each tenth of a second is checked, not just the end, so that a warning which shows
        // briefly is caught too.
        for (int step = 0; step < 10; ++step) {
            FastForward(0.1);
            EXPECT_FALSE(warned()) << card;
        }
    }
}

// Works on one panel directly, with ids from 1 up. It follows the queue as attacks are added
// beyond the room for them, removed from the middle, and taken away to the last.
TEST_F(Hud, AFourthAttackWaitsForAFreeIcon) {
    StartRace();
    FastForward(1);
    IncomingAttackElementUI& panel = *Root()->incomingAttackUIManager->incomingAttackUIElements.front();
    // Each name serves both as the attack's card id and as its sprite, so the icons and the held
    // list can be checked against the same words.
    const std::string icons[] = {"sword", "fire", "flash", "rocket"};
    for (int id = 1; id <= 4; ++id)
        panel.AddNewIncomingAttack(id, icons[id - 1], ui::Sprite::FromIcon(icons[id - 1]), 4);
    FastForward(0.5);
    // The count includes the attack that is still waiting, so it reads 4 beside three icons.
    EXPECT_EQ(driver.TextOf("Bombardment"), "4");
    // Icons further back are fainter.
    for (const auto& [icon, alpha] : {std::pair{0, 1.0f}, {1, 0.75f}, {2, 0.25f}}) {
        EXPECT_FLOAT_EQ(AlphaOf(panel.icons[icon]).get(), alpha) << "icon " << icon;
    }
    driver.Screenshot("RaceManyAttacks");

    // Attack 2 leaves the middle: 3 moves up into its place, and the waiting 4 takes the last
    // icon.
    panel.RemoveIncomingAttack(2, true);
    FastForward(1);
    EXPECT_EQ(driver.TextOf("Bombardment"), "3");
    for (const auto& [icon, sprite] : {std::pair{0, "sword"}, {1, "flash"}, {2, "rocket"}}) {
        EXPECT_EQ(panel.icons[icon]->icon->sprite.Name(), sprite) << "The queued attack takes the place let go.";
    }
    const auto held = [&] {
        std::vector<std::pair<int, std::string>> attacks;
        for (const auto& [uniqueId, cardId] : panel.GetCardsIDs()) attacks.emplace_back(uniqueId, cardId);
        return attacks;
    };
    // The ids keep the order in which the attacks arrived, with no gap for the one removed.
    EXPECT_THAT(held(), ElementsAre(std::pair{1, "sword"}, std::pair{3, "flash"}, std::pair{4, "rocket"}));
    panel.AddNewIncomingAttack(5, "fire", ui::Sprite::FromIcon("fire"), 4);
    EXPECT_THAT(held(),
                ElementsAre(std::pair{1, "sword"}, std::pair{3, "flash"}, std::pair{4, "rocket"}, std::pair{5, "fire"}))
        << "the one that waits comes last";
    // Removing an attack that has no icon yet must work as well.
    panel.RemoveIncomingAttack(5, false);

    // Attack 2 is already gone by now, so this also removes an id that the panel no longer holds.
    // Attack 4 is the one left.
    for (int id = 1; id <= 3; ++id) panel.RemoveIncomingAttack(id, false);
    FastForward(0.5);
    EXPECT_FALSE(panel.quantityText->GetObject().IsActiveSelf()) << "a lone attack has no count";
    EXPECT_TRUE(panel.IsActiveAndEnabled());
    panel.RemoveIncomingAttack(4, false);
    FastForward(1);
    EXPECT_FALSE(panel.IsActiveAndEnabled());
}

TEST_F(Hud, ControlsTakeTapsWithoutSteering) {
    StartRace();
    FastForward(0.5);
    // Kept for the comparison after the taps and the options screen: a tap that also reached the
    // steering would have changed the lane.
    const int lane = LaneOf(PLAYER);
    const SelectedAsTarget& aim = *Bar(OPPONENT)->selectedAsTarget;
    const Color resting = aim.healthBarBG->color;
    driver.Hover("HealthBar/Target");
    EXPECT_EQ(aim.healthBarBG->color, aim.backgroundActiveColor);
    driver.MoveTo({960, 540});
    EXPECT_EQ(aim.healthBarBG->color, resting);
    // The first tap picks the opponent, and a second tap on the same target lets go of it, which
    // leaves an invalid slot.
    for (const sim::PlayerSlot target : {OPPONENT, sim::PlayerSlot()}) {
        driver.Tap("HealthBar/Target");
        EXPECT_EQ(ServiceLocator::Get<GamePlayService>()->SelectedTargetPlayer(), target);
        // The pointer has to leave before the colour is read, because hovering shows the same
        // active colour as a selected target.
        driver.MoveTo({960, 540});
        EXPECT_EQ(aim.healthBarBG->color, target.IsValid() ? aim.backgroundActiveColor : resting)
            << "after the pointer left";
    }
    // The keyboard's return to automatic aim lets go of the target, and the next tap picks it again.
    const auto service = ServiceLocator::Get<GamePlayService>();
    driver.Tap("HealthBar/Target");
    ASSERT_EQ(service->SelectedTargetPlayer(), OPPONENT);
    ServiceLocator::Get<InputManager>()->ManualTargetingDisabled.Raise();
    EXPECT_FALSE(service->SelectedTargetPlayer().IsValid());
    driver.MoveTo({960, 540});
    EXPECT_EQ(aim.healthBarBG->color, resting);
    driver.Tap("HealthBar/Target");
    EXPECT_EQ(service->SelectedTargetPlayer(), OPPONENT);
    // Lets go of the target again, so the options are opened with nothing selected.
    driver.Tap("HealthBar/Target");

    driver.Tap("Options");
    FastForward(0.5);
    EXPECT_TRUE(driver.Find("OptionsScreen"));
    driver.Screenshot("RaceOptions");
    driver.PressKey(Key::Escape);
    EXPECT_FALSE(driver.Find("OptionsScreen"));
    EXPECT_EQ(LaneOf(PLAYER), lane);
    // Its own BACK closes the race's copy too, which no screen manager opened.
    driver.Tap("Options");
    FastForward(0.5);
    driver.Tap("OptionsScreen/BACK");
    EXPECT_FALSE(driver.Find("OptionsScreen"));
}

TEST_F(Hud, ALostConnectionIsShownUntilTheGameStartsAgain) {
    StartRace();
    const auto relay = ServiceLocator::Get<PhotonConnectionService>();
    // The disconnect on purpose is raised first, while the notice is not yet up, so a wrong notice
    // would be seen.
    relay->EventClientDisconnected.Raise(relay::DisconnectCause::DisconnectByClientLogic);
    EXPECT_FALSE(driver.Find("Reconnecting")) << "leaving on purpose";
    relay->EventClientDisconnected.Raise(relay::DisconnectCause::ClientTimeout);
    EXPECT_TRUE(driver.Find("Reconnecting"));
    // The start after a reconnection, not the connection itself, is what takes the notice down.
    ServiceLocator::Get<StartSimulationService>()->OnGameStartFromReconnection.Raise();
    EXPECT_FALSE(driver.Find("Reconnecting"));
}

TEST_F(Hud, TheInactivityBannerCountsDownAndStopsAtZero) {
    StartRace();
    const sim::GameConstantsDatabase& constants = Frame().Constants();
    // The banner starts from the time left between warning and timeout. With a timeout of 5
    // minutes and a warning at 3, it would begin at 2:00.
    const int minutes =
        (constants.RACE_INACTIVITY_TIMEOUT_MINUTES - constants.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES).AsInt();
    // The check below needs a whole minute to count down from; at zero, minutes - 1 would be
    // negative.
    ASSERT_GT(minutes, 0);
    const RaceTimeoutWarningUI& banner = *Scenes::Find<RaceTimeoutWarningUI>();
    Publish(sim::EventRaceTimeoutWarning());
    EXPECT_EQ(banner.text->Text(), Format("The match will timeout in {0}:00 due to inactivity.", minutes));
    FastForward(1);
    // Allows 50 to 59 seconds, so the exact frame does not matter. The space in front keeps a
    // longer number, such as 11:5, from matching 1:5.
    EXPECT_THAT(driver.TextOf("TimeoutWarning"), HasSubstr(Format(" {0}:5", minutes - 1)));
    driver.Screenshot("RaceTimeoutWarning");

    // A second warning while the banner is up does not start the count afresh, and the count stays
    // at 0:00 without going below it.
    Publish(sim::EventRaceTimeoutWarning());
    FastForward(1);
    EXPECT_EQ(driver.TextOf("TimeoutWarning"), "The match will timeout in 0:00 due to inactivity.");

    Publish(sim::EventRaceTimeoutWarning());
    // The two endings have to be in this order: a timed-out race leaves the banner up, and an
    // ordinary end then hides it.
    Publish(sim::EventRaceEnded{.raceTimedOut = true});
    EXPECT_TRUE(banner.backgroundImage->GetObject().IsActiveSelf()) << "the race ended for want of play";
    Publish(sim::EventRaceEnded{.raceTimedOut = false});
    EXPECT_FALSE(banner.backgroundImage->GetObject().IsActiveSelf());
}

TEST_F(Hud, TheLapCounterNeverGoesBackNorPastTheLastLap) {
    StartRace();
    LapsUI& laps = *Root()->lapsUI;
    // Lap 5 of 3 is held to the last lap, so the flag is the third icon, at index 2, and the text
    // ends at 3 / 3.
    laps.UpdateRaceLaps(5, 3);
    EXPECT_EQ(laps.newLapSprite->overrideSprite, laps.lapsCounterIcons.at(2)) << "the last lap's flag";
    EXPECT_EQ(laps.animator->CurrentState(), LapsUI::LAP_CHANGED_STATE);
    EXPECT_EQ(driver.TextOf("Laps"), "1 / 3") << "The numbers wait for the flag.";
    FastForward(1.5);
    EXPECT_EQ(driver.TextOf("Laps"), "3 / 3");
    // An earlier lap arriving late must leave the counter as it is, even after the time a flag
    // would take.
    laps.UpdateRaceLaps(2, 3);
    FastForward(1.5);
    EXPECT_EQ(driver.TextOf("Laps"), "3 / 3");
}

TEST_F(Hud, OnlyThePlayersOwnCoverHidesTheHudAndTheFinishFadesTheInstruments) {
    StartRace();
    const Ref<Object> cover = Scenes::Find<CoverUIGraffiti>()->coverUI;
    // The opponent's events are put around the player's own. The first must not cover the view,
    // and the one that ends the opponent's cover must not lift the player's.
    Publish(sim::EventCoverUI{.targetBot = OPPONENT, .enable = true});
    EXPECT_FALSE(cover->IsActiveSelf());
    Publish(sim::EventCoverUI{.targetBot = PLAYER, .enable = true});
    EXPECT_TRUE(cover->IsActiveSelf());
    Publish(sim::EventCoverUI{.targetBot = OPPONENT, .enable = false});
    EXPECT_TRUE(cover->IsActiveSelf());
    Publish(sim::EventCoverUI{.targetBot = PLAYER, .enable = false});
    EXPECT_FALSE(cover->IsActiveSelf());

    // The log makes room for the inactivity banner.
    const ui::Box& log = ui::Box::Of(*Root()->actionLogsUIManager);
    // A copy is needed because the box is moved in place; its upper anchor drops by 0.065 of the
    // parent's height.
    const float top = log.anchorMax.y;
    Publish(sim::EventRaceTimeoutWarning());
    FastForward(1.2);
    EXPECT_NEAR(log.anchorMax.y, top - 0.065f, 1e-4);

    EXPECT_FLOAT_EQ(Root()->instruments->alpha, 1);
    Publish(sim::EventRaceEnded{});
    // The fade takes time, so the instruments are read again only after it has had 1.2 to finish.
    FastForward(1.2);
    EXPECT_FLOAT_EQ(Root()->instruments->alpha, 0);
}

TEST(ActionLogSentences, DependOnTheEffectAndTheCard) {
    using enum sim::EEffectTypeBehavior;
    const LogTextFormatter formatter{ActionLogsConfig()};
    // The three effects cover the choice of the figure at a sentence's end. Damage has a duration
    // but shows its value, 10. SlowDown shows its duration, 5 / 2 as 2.5s, and not its 30. Stun
    // has no duration here and falls back to its value, 7.
    sim::CardData card{
        .DisplayName = "Mix",
        .CardEffects = {{.EffectType = Damage, .Value = 10, .BaseDurationInSeconds = 1},
                        {.EffectType = SlowDown, .Value = 30, .BaseDurationInSeconds = sim::Fixed(5) / 2},
                        {.EffectType = Stun, .Value = 7}}};
    // In the deflected sentence the first icon is what was warded off, taken from the card, and
    // the second is the protection. An effect without a verb of its own, such as Cosmetic, names
    // the card.
    const std::pair<sim::EEffectTypeBehavior, const char*> cases[] = {
        {Damage, "<uppercase>A hit B! <sprite name=Damage></uppercase> 10"},
        {SlowDown, "<uppercase>A slowed B! <sprite name=SlowDown></uppercase> 2.5s"},
        {Stun, "<uppercase>A stunned B! <sprite name=Stun></uppercase> 7"},
        {DebuffShield, R"(<uppercase>B deflected <sprite="UI_TEX_Effects_Colored" name="SlowDown"> with )"
                       R"(<sprite="UI_TEX_Effects_Colored" name="DebuffShield"></uppercase>)"},
        {Cosmetic, "A hit B with Mix"}};
    for (const auto& [effect, sentence] : cases) EXPECT_EQ(formatter.GetLogText("A", "B", card, effect), sentence);
    // These effects are not on the card, so the verb has to come from the effect alone.
    // Protections turn the sentence round, with the target as the one who acts.
    const std::pair<sim::EEffectTypeBehavior, const char*> verbs[] = {
        {ArmorDamage, "A hit B!"},        {AOERayEffect, "A hit B!"}, {AOEConeEffect, "A hit B!"},
        {CollisionEffect, "A rammed B!"}, {Burn, "A burned B!"},      {PulsesDown, "A drained B!"},
        {Steal, "A robbed B!"},           {CoverUI, "A blinded B!"},  {Shield, "B deflected"},
        {Armor, "B deflected"},           {BurnBlock, "B deflected"}, {StunCleanse, "B deflected"}};
    for (const auto& [effect, words] : verbs) {
        EXPECT_THAT(formatter.GetLogText("A", "B", card, effect), HasSubstr(words)) << ToText(effect);
    }

    EXPECT_THAT(formatter.GetReactionLogText("A", "B", card, Damage), HasSubstr("! <sprite name=Reaction> <sprite"));
    EXPECT_THAT(formatter.CreateEndLapText("A"), HasSubstr("<color=#FFC53DFF>final lap"));
    EXPECT_EQ(formatter.CreateBotDeadText("A"), "<uppercase>A is <color=#FFC53DFF>KNOCKED OUT</color></uppercase>");
    EXPECT_EQ(LogTextFormatter::CreateReactionText("A", "Shield"),
              "<uppercase>A has rigged the reaction <sprite name=Shield></uppercase>");
    EXPECT_EQ(LogTextFormatter::CreateMovementCollisionText("A", "5", "Damage"),
              "<uppercase>A collided! <sprite name=Damage></uppercase> 5");
    // An obstacle has no attacker to name, so the target becomes the subject and A is left out.
    // The card is changed last because the sentences above need it as an ordinary one.
    card.LogicCardType = sim::ELogicCardTypes::Obstacle;
    EXPECT_EQ(formatter.GetLogText("A", "B", card, Stun), "<uppercase>B is stunned! <sprite name=Stun></uppercase> 0s");
    EXPECT_EQ(formatter.GetLogText("A", "B", card, Damage), "<uppercase>B is hit! <sprite name=Damage></uppercase> 10")
        << "An obstacle hurts by its value, not for a time.";

    const ActionLogsConfig config;
    // A faction without a colour of its own gets the highlight colour, the one that also marks the
    // final lap and the knockout in the sentences above.
    for (const auto& [faction, color] : {std::pair{sim::EFactionTypes::Tek, config.tekColor},
                                         {sim::EFactionTypes::Styler, config.stylerColor},
                                         {sim::EFactionTypes::Boff, config.boffColor},
                                         {sim::EFactionTypes::All, config.highlightColor}}) {
        EXPECT_EQ(formatter.GetFactionColor(faction), ActionLogsConfig::HexaString(color)) << ToText(faction);
    }
    EXPECT_EQ(formatter.GetFactionColor(sim::EFactionTypes::All), "FFC53DFF");
}

TEST(ActionLogSentences, TakeEachEffectsVerbFromATableThatNamesItOnce) {
    ActionLogsConfig config;
    // The table as it stands has to pass first; otherwise the exception below could come from a
    // row other than the one added.
    EXPECT_NO_THROW(config.GetActionLogsEffects());
    // Appending an element of the same vector is allowed: push_back has to work even when the
    // vector grows and moves its storage.
    config.effectBehaviourLogConfigs.push_back(config.effectBehaviourLogConfigs.front());
    try {
        config.GetActionLogsEffects();
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "a table that names an effect twice";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "[ActionLogsConfig]::GetActionLogsEffects() => Duplicated key in Effect Behaviour Log Config");
    }
}

TEST(ActionLogSentences, AWardedOffBurnIsNamedByTheBurnAlone) {
    using enum sim::EEffectTypeBehavior;
    ActionLogsConfig config;
    // Burn is no longer marked as an attack or debuff, so a search for such effects on a card
    // would pass it by. That it is still named shows that a warded-off burn is looked for by
    // itself.
    for (EffectBehaviourLogItemConfig& row : config.effectBehaviourLogConfigs) {
        if (row.EffectTypeBehaviour == Burn) row.EffectBehaviourLogItem.isAttackOrDebuffAction = false;
    }
    // Built after the row is changed, so that it works from the changed table.
    const LogTextFormatter formatter{config};
    const auto warded = [](const char* effect) {
        return Format(R"(B deflected <sprite="UI_TEX_Effects_Colored" name="{0}"> with )", effect);
    };
    // SlowDown is put before Burn, so naming the first debuff would give the wrong answer for the
    // burn and the right one for DebuffShield.
    sim::CardData card{.CardEffects = {{.EffectType = SlowDown}, {.EffectType = Burn}}};
    EXPECT_THAT(formatter.GetLogText("A", "B", card, Burn), HasSubstr(warded("Burn")));
    EXPECT_THAT(formatter.GetLogText("A", "B", card, DebuffShield), HasSubstr(warded("SlowDown")));
    card.CardEffects = {{.EffectType = SlowDown}};
    // Without a burn on the card, the card's other effect is not named in its stead.
    EXPECT_THAT(formatter.GetLogText("A", "B", card, Burn), HasSubstr(warded("SpeedUp")));
}

}  // namespace
}  // namespace tandor::test
