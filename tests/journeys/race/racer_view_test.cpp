/*
 * Checks what a race shows of its racers: lanes, poses, cameras, effects, sounds, head markers,
 * body parts and materials. Some tests act through the simulation, by playing cards or steering,
 * and let the views follow. Others raise events straight on the race dispatcher through Announce
 * and Tell, which reaches the views without a matching change in the simulation. Since views
 * answer over several frames, time is usually stepped before the result is read. Owned racers are
 * downloaded first and handed to the player before the race starts, because the body is chosen
 * when the race is set up.
 */
#include <set>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/audio/audio_manager.h"
#include "client/content/avatars/custom_drivon_data_container.h"
#include "client/content/avatars/drivons_addressables_manager.h"
#include "client/content/balancing_manager.h"
#include "client/content/racers/drivon_wrapper.h"
#include "client/kit/theme.h"
#include "client/race/input/input_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/start_simulation_service.h"
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/camera/speed_lines_controller.h"
#include "client/race_view/effects/vfx.h"
#include "client/race_view/hand/boff/boff_hits_ui_handler_cards.h"
#include "client/race_view/hand/faction_power_gameplay_card_ui.h"
#include "client/race_view/hud/gameplay_ui_canvas_manager.h"
#include "client/race_view/hud/hud_loader.h"
#include "client/race_view/racers/bot_material_manager.h"
#include "client/race_view/racers/head/boff_hits_ui_handler_bot.h"
#include "client/race_view/racers/head/bot_head_icons_ui.h"
#include "client/race_view/racers/outline_setter.h"
#include "client/race_view/racers/player_bot_view.h"
#include "client/race_view/racers/skin_damage_controller.h"
#include "client/race_view/track/race_path.h"
#include "platform/engine/animation/particles/particle_system.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/model/databases/effect_databases.h"
#include "tests/support/race_journey.h"
#include "tests/support/sound_log.h"

namespace tandor::test {
namespace {

class RacerView : public RaceJourney {
protected:
    /// The browser's hand is never set up.
    static Object& OwnHand() { return Scenes::Find<HUDLoader>()->mobile->GetObject(); }
    // Needs a race in progress, as both the manager and the racer's view are dereferenced
    // unchecked. The reference should not be kept beyond that race.
    static BotView& View(sim::PlayerSlot racer) {
        return *ServiceLocator::Get<RaceSceneSimulationManager>()->GetBotView(racer);
    }

    /// Whether the racer's effect of that id draws any mesh.
    static bool Shows(sim::PlayerSlot racer, const std::string& effectId) {
        // An effect that cannot be found counts as not shown, and so does one that is active but
        // has no mesh. Being active in the hierarchy also rules out an effect whose parent is
        // switched off.
        const Ref<Object> effect = View(racer).GetObject().Find(effectId);
        return effect && effect->IsActiveInHierarchy() && effect->GetInChildren<gfx::MeshRenderer>();
    }

    /// To the right of the race line, in world units.
    static float Sideways(sim::PlayerSlot racer) {
        // The place along the line comes from the simulation, the offset from where the view is
        // drawn. The dot product with the line's right keeps the sideways part alone, so height
        // and a small lag along the road hardly matter. The player starts at -8, lane 1 lies at 0
        // and lane 2 at 8.
        const RacePath& path = *ServiceLocator::Get<RacePath>();
        const Pose line = path.RaceLine().PoseAt(path.DistanceOf(Racer(racer).GetSafeTransform(Frame()).Position));
        return glm::dot(View(racer).GetTransform().Position() - line.position, line.rotation * RIGHT);
    }

    // Takes the event by value, so a test can alter its own copy and announce it again. The
    // running game is attached first, for the listeners that read it.
    template <class E>
    static void Announce(E event) {
        event.SetGame(Game());
        RaceDispatcher().On<E>().Raise(event);
    }

    /// Tells the views of an event, about the local racer as `change` leaves it.
    template <class E>
    static void Tell(const std::function<void(E&)>& change = [](E&) {}) {
        // The racer is filled in before the change runs, so a test states just what differs. This
        // suits events that carry a racer in `bot`; the others are built by hand and go through
        // Announce.
        E event;
        event.bot = Racer(PLAYER);
        change(event);
        Announce(event);
    }

    static void Boost(bool isActive) {
        Tell<sim::EventBotCoreBoosterChanged>([=](auto& event) { event.IsActive = isActive; });
    }

    // Builds a racer whose six parts share one trait except for the legs, which can differ or be
    // made unknown on their own. It waits for the download, so the result can be loaded or given
    // to a player at once.
    std::shared_ptr<DrivonWrapper> DownloadedRacer(const DrivonPart& part, const DrivonPart& legs) {
        DrivonData data;
        data.face = data.top_body = data.bottom_body = data.shoulders = data.arms = part;
        data.legs = legs;
        const auto racer = std::make_shared<DrivonWrapper>(data);
        Await(std::make_shared<DrivonsAddressablesManager>()->DownloadDrivon(racer));
        return racer;
    }
};

TEST_F(RacerView, RacersStartSteerAndFinish) {
    EnterRace();
    EXPECT_EQ(PlayersRefContainer::MainPlayerRef(), PLAYER);
    EXPECT_EQ(PlayersRefContainer::MainPlayerEntityRef(), Racer(PLAYER).EntityRef);
    EXPECT_TRUE(Racer(PLAYER).EntityRef.IsValid());
    EXPECT_EQ(PlayersRefContainer::GetAiOpponentPlayerRef(), OPPONENT);
    EXPECT_TRUE(PlayersRefContainer::IsAiOpponent(OPPONENT));
    EXPECT_FALSE(View(OPPONENT).CameraController());
    EXPECT_NEAR(Sideways(PLAYER), -8, 0.1);
    EXPECT_NEAR(Sideways(OPPONENT), 0, 0.1);
    EXPECT_TRUE(View(PLAYER).audioSource->IsPlaying() && View(OPPONENT).audioSource->IsPlaying()) << "Both hover";
    for (const sim::PlayerSlot racer : {PLAYER, OPPONENT})
        EXPECT_EQ(View(racer).Shadow()->Particles().size(), 1u) << "Each racer casts one shadow";

    const auto rearCamera = View(PLAYER).GetObject().Get<PlayerBotView>()->rearCamera;
    const auto& lookBack = ServiceLocator::Get<InputManager>()->RearViewStateUpdated;
    // Raised before the intro is over, to show that the request is ignored then. The same signal
    // switches the picture once the race runs.
    lookBack.Raise(true);
    EXPECT_FALSE(rearCamera->IsActiveSelf()) << "The intro keeps the picture";

    SkipIntro();
    WaitForState(sim::EGameplayState::Match);
    driver.Screenshot("RacersAtTheStart");
    EXPECT_EQ(gfx::Camera::Main(), View(PLAYER).CameraController()->camera);
    // The opponent starts on the lane that the player is about to take, so it is moved away first
    // and given two seconds to clear it.
    SteerTo(OPPONENT, 2);
    FastForward(2);
    SteerTo(PLAYER, 1);
    // Six frames catch the racer in the middle of the turn. The turn plays on animator layer 2,
    // apart from the pose on the base layer that the finish is checked by.
    driver.Step(6);
    driver.Screenshot("RacerSteering");
    EXPECT_EQ(View(PLAYER).animator->CurrentState(2), "TurnRight");
    FastForward(1);
    EXPECT_NEAR(Sideways(PLAYER), 0, 0.3);
    EXPECT_NEAR(Sideways(OPPONENT), 8, 0.3);

    lookBack.Raise(true);
    EXPECT_EQ(gfx::Camera::Main(), rearCamera->Get<gfx::Camera>());
    driver.Screenshot("RearView");
    lookBack.Raise(false);
    EXPECT_EQ(gfx::Camera::Main(), View(PLAYER).CameraController()->camera);

    // The finish puts out the smoke of a nearly broken racer and the sign of a rigged reaction.
    Racer(OPPONENT).HealthAttribute.currentHealth = 1;
    // Tell speaks for the local racer, so the opponent's health is announced directly. It is also
    // lowered in the frame, and the event then carries that value.
    Announce(sim::EventBotHealthChanged{.bot = Racer(OPPONENT)});
    Tell<sim::EventReactionStart>();
    const SkinDamageController& smoke = *View(OPPONENT).GetObject().GetInChildren<SkinDamageController>();
    // Both signs must be up before the finish; otherwise finding them off afterwards would prove
    // nothing.
    ASSERT_TRUE(smoke.fireAndSmokeEffectSystem->IsPlaying());
    ASSERT_TRUE(View(PLAYER).botHeadIconsUI->reactionIcon->IsActiveSelf());

    FinishRace(PLAYER);
    // Letting go of the look back normally returns to the race camera. After the finish it must
    // not, as the end is watched through the rear camera.
    lookBack.Raise(false);
    FastForward(0.6);
    driver.Screenshot("RacerWins");
    EXPECT_EQ(View(PLAYER).animator->CurrentState(), "Win");
    EXPECT_EQ(View(OPPONENT).animator->CurrentState(), "Lose");
    EXPECT_EQ(gfx::Camera::Main(), rearCamera->Get<gfx::Camera>());
    EXPECT_FALSE(View(PLAYER).audioSource->IsPlaying());
    EXPECT_FALSE(smoke.fireAndSmokeEffectSystem->IsPlaying());
    EXPECT_FALSE(View(PLAYER).botHeadIconsUI->reactionIcon->IsActiveSelf());
}

TEST_F(RacerView, OneWhoRejoinsHasTheRaceCameraAtOnceAndSeesTheProtectionsStillUp) {
    // Sets the flag for as long as it lives and clears it on the way out, even when an assertion
    // leaves the test early, so that later tests do not start as reconnections.
    struct Rejoin {
        Rejoin() { ServiceLocator::Get<StartSimulationService>()->FromReconnection = true; }
        ~Rejoin() { ServiceLocator::Get<StartSimulationService>()->FromReconnection = false; }
    };
    // The race is taken up again once it has started, and its racers are made for one who comes back.
    std::optional<Rejoin> rejoin;
    // Declared after `rejoin` and so destroyed before it. The handler that writes to `rejoin` is
    // tied to this object and should not outlast its target.
    const Tracked untilStarted;
    EnterRace({.arrangeScene = [&] {
        RaceDispatcher().GameStarted.Subscribe(untilStarted, [&](sim::SimGame&) { rejoin.emplace(); });
    }});
    ASSERT_TRUE(rejoin);
    EXPECT_TRUE(View(PLAYER).CameraController()->GetObject().IsActiveSelf()) << "The intro is long over.";

    // What the race holds a moment after the views are made is what they show again.
    Racer(PLAYER).HealthAttribute.currentShield = 5;
    Racer(OPPONENT).DebuffShield.CurrentValue = 1;
    // One frame is too soon for the shield to show; the protections are put back within the next
    // second and a half. Each racer holds a different one, so a mix-up between the two would show.
    driver.Step();
    EXPECT_FALSE(Shows(PLAYER, "shield"));
    FastForward(1.5);
    EXPECT_TRUE(Shows(PLAYER, "shield"));
    EXPECT_FALSE(Shows(PLAYER, "debuff-shield"));
    EXPECT_TRUE(Shows(OPPONENT, "debuff-shield"));
    EXPECT_FALSE(Shows(OPPONENT, "shield"));
}

TEST_F(RacerView, CardsShowOnTheRacerThatTheyConcern) {
    StartRace({.playerDeck = {"shield", "reflect"}, .opponentDeck = {"homer"}});
    FastForward(1);

    // The opponent acts and the player is hit, so each effect is looked for on one racer and ruled
    // out on the other.
    PlayCard(OPPONENT, "homer");
    EXPECT_TRUE(View(OPPONENT).GetObject().Find("generic-windup")) << "The one who plays a card winds up.";
    EXPECT_FALSE(View(PLAYER).GetObject().Find("generic-windup"));
    driver.WaitUntil([] { return View(PLAYER).animator->CurrentState() == "TakeDamage"; }, "the hit");
    driver.Step(5);
    driver.Screenshot("RacerHit");
    EXPECT_TRUE(View(PLAYER).GetObject().Find("explosion"));
    EXPECT_FALSE(View(OPPONENT).GetObject().Find("explosion"));

    PlayCard(PLAYER, "shield");
    FastForward(1.5);
    // This event names its racer by slot, which Tell does not do, so it is filled in here. One
    // point left keeps the shield up and zero takes it down.
    const auto leaveShield = [](sim::Fixed points) {
        sim::EventBotShieldChanged event;
        event.bot = PLAYER;
        event.currentShield = points;
        Announce(event);
    };
    leaveShield(1);
    FastForward(1);
    EXPECT_TRUE(Shows(PLAYER, "shield"));
    EXPECT_FALSE(Shows(OPPONENT, "shield"));
    leaveShield(0);
    FastForward(1);
    EXPECT_FALSE(Shows(PLAYER, "shield"));

    PlayCard(PLAYER, "reflect");
    FastForward(1);
    driver.Screenshot("ReactionArmed");
    EXPECT_TRUE(View(PLAYER).botHeadIconsUI->reactionIcon->IsActiveSelf());
    EXPECT_FALSE(View(OPPONENT).botHeadIconsUI->reactionIcon->IsActiveSelf());
}

TEST_F(RacerView, ABeamAndAWaveKeepToTheRoadThroughABend) {
    StartRace();
    const BezierPath& line = ServiceLocator::Get<RacePath>()->RaceLine();
    // Measures how far a point lies to the side of the nearest spot on the race line, whatever its
    // height.
    const auto offRoad = [&](Vec3 point) {
        const Pose road = line.PoseAt(line.ClosestDistance(point));
        return std::abs(glm::dot(point - road.position, road.rotation * RIGHT));
    };
    // Where the road bends most: a straight reach from there ends furthest from it.
    float bend = 0;
    // Tries a start every 10 units and keeps the one from which a point 140 units straight ahead
    // strays furthest from the road.
    for (float from = 0; from < line.Length(); from += 10) {
        if (offRoad(line.PoseAt(from) * Vec3{0, 0, 140}) > offRoad(line.PoseAt(bend) * Vec3{0, 0, 140})) bend = from;
    }
    // Guards the test itself: on a nearly straight track an effect that ignores the bend would
    // also stay within the 1.5 lanes allowed below.
    ASSERT_GT(offRoad(line.PoseAt(bend) * Vec3{0, 0, 140}), 2 * RacePath::LANE_WIDTH) << "The track has no bend.";

    const auto goTo = [&](float distance) {
        // The simulation measures a lap in its own units, so the distance is turned into a share
        // of the line and then of the lap. On a line of 2000 units, a distance of 500 becomes a
        // quarter of the lap.
        const sim::Fixed lap = Racer(PLAYER).GetSafeTransform(Frame()).Position.MaxValue;
        Place(PLAYER, sim::Fixed::FromFloat(distance / line.Length()) * lap, 1);
        driver.Wait(1.5);  // The view glides to its new place.
    };
    // The first piece of each lies at most `firstReach` ahead of its racer.
    const auto expectOnTheRoad = [&](const char* effect, const char* pieces, float firstReach) {
        const Ref<Object> look = View(PLAYER).GetObject().Find(effect);
        for (int frame = 0; frame < 30; ++frame) {
            driver.Step();
            // Pieces are numbered from 1 without gaps, and the loop ends at the first number that
            // is missing. They are looked up again in each frame, since an effect may add or move
            // pieces as it grows.
            for (int piece = 1; look->Find(Format("{0}{1}", pieces, piece)); ++piece) {
                const Vec3 at = look->Find(Format("{0}{1}", pieces, piece))->transform.Position();
                ASSERT_LT(offRoad(at), 1.5f * RacePath::LANE_WIDTH) << effect << " " << piece << " in frame " << frame;
            }
        }
        // With no pieces at all the loop above would pass unnoticed, so at least three are
        // required.
        EXPECT_TRUE(look->Find(Format("{0}3", pieces))) << effect;
        const Vec3 first = look->Find(Format("{0}1", pieces))->transform.Position();
        EXPECT_LT(glm::distance(first, look->transform.Position()), firstReach) << effect << " lags behind its racer.";
    };

    // Starts 40 units short of the sharpest spot, so that the effect reaches into the bend while
    // the racer is still ahead of it.
    goTo(bend - 40);
    for (const auto& [effect, pieces, firstReach] : {std::tuple{"ray", "Beam", 10.f}, {"cone", "Front", 120.f}}) {
        ASSERT_TRUE(View(PLAYER).ShowVFX(effect)) << effect;
        expectOnTheRoad(effect, pieces, firstReach);
    }
    driver.Screenshot("RayOnABend");

    // The ray is put away and shown again half a track further on, where its pieces must follow
    // the road at the new place and not lie where they were laid before.
    View(PLAYER).ShowVFX("ray")->VFX->Deactivate();
    goTo(bend + line.Length() / 2);
    View(PLAYER).ShowVFX("ray");
    expectOnTheRoad("ray", "Beam", 10);
}

TEST_F(RacerView, NoCardLeavesItsLookBehind) {
    const std::vector<std::string> cards{"reflect", "light-streak", "safe-mode", "wormhole", "warp-speed"};
    StartRace({.playerDeck = cards});
    for (const std::string& card : cards) {
        PlayCard(PLAYER, card);
        FastForward(1);
    }
    // Long enough for each card's effect to have run out; what is still visible after that has
    // been left behind.
    FastForward(40);

    for (const char* id : {"reaction-armed", "warp"}) EXPECT_FALSE(Shows(PLAYER, id)) << id;
    EXPECT_EQ(ServiceLocator::Get<SpeedLinesController>()->meshRenderer->SharedMaterial().GetFloat("_Alpha"), 1)
        << "The warp gives the camera its speed lines back.";
    EXPECT_FALSE(View(PLAYER).botHeadIconsUI->reactionIcon->IsActiveSelf());
    EXPECT_EQ(View(PLAYER).BotBody().front()->SharedMaterial().GetFloat("_Ghost"), 0);
    // Looks for log messages about the speed lines, as an effect can be ended wrongly without
    // anything staying on screen.
    EXPECT_EQ(log.Count("The VFX speed-lines"), 0);
}

TEST_F(RacerView, OverlappingEffectsAreCountedAndSurviveAKnockOut) {
    StartRace();
    const Ref<Object> marker = View(PLAYER).botHeadIconsUI->reactionIcon;
    Boost(true);
    Boost(true);
    // Two boosts are on and one ends, which leaves a count of one, so the lines stay. The next end
    // brings it to zero and hides them.
    Boost(false);
    EXPECT_TRUE(Shows(PLAYER, "speed-lines"));
    Boost(false);
    EXPECT_FALSE(Shows(PLAYER, "speed-lines"));

    const auto damage = View(PLAYER).GetObject().GetInChildren<SkinDamageController>();
    Tell<sim::EventBotHealthChanged>([](auto& event) { event.bot.HealthAttribute.currentHealth = 10; });
    EXPECT_TRUE(damage->fireAndSmokeEffectSystem->IsPlaying());
    EXPECT_EQ(View(PLAYER).BotBody().front()->SharedMaterial().GetFloat("_DentIntensity"), 1);

    // The racer falls with two boosts and a reaction still open, and the fall must clear them all
    // at once.
    Boost(true);
    Boost(true);
    Tell<sim::EventReactionStart>();
    Tell<sim::EventBotDead>();
    EXPECT_FALSE(Shows(PLAYER, "speed-lines"));
    EXPECT_FALSE(marker->IsActiveSelf());
    // The ends of the boosts arrive after the fall has already cleared the count. Were they
    // subtracted, it would stand at -2, and the single boost after the respawn would bring it to
    // -1 and show nothing.
    Boost(false);
    Boost(false);
    Tell<sim::EventReactionEnd>();
    FastForward(1);
    driver.Screenshot("RacerKnockedOut");
    EXPECT_EQ(View(PLAYER).animator->CurrentState(), "Dead");
    EXPECT_FALSE(View(PLAYER).audioSource->IsPlaying());

    Tell<sim::EventBotRespawn>();
    Boost(true);
    Tell<sim::EventReactionStart>();
    FastForward(1);
    EXPECT_TRUE(Shows(PLAYER, "speed-lines"));
    EXPECT_TRUE(marker->IsActiveSelf());
    EXPECT_FALSE(damage->fireAndSmokeEffectSystem->IsPlaying());
    EXPECT_EQ(View(PLAYER).animator->CurrentState(), "Run");

    const SoundLog sounds;
    View(PLAYER).ShowVFX("state-slow");
    EXPECT_EQ(std::ranges::count(sounds.names, AudioManager::SFX_BotHoverSlowId), 1) << "A slowed racer hovers slowly.";

    // Shown twice to build up two stacks, the number that the first pass of the loop below reports
    // as unchanged.
    View(PLAYER).ShowVFX("debuff-shield");
    View(PLAYER).ShowVFX("debuff-shield");
    driver.Step();
    const Ref<Object> reaction = View(PLAYER).GetObject().Find("debuff-shield")->Find("Reaction");
    // A stack that is used bursts; a count that stays the same does not.
    for (const auto& [stacks, bursts] : {std::pair{2, false}, {1, true}, {0, true}}) {
        // Switched off before each event, so that a burst seen afterwards belongs to that event.
        // From two stacks, the counts 2, 1 and 0 give no burst, a burst and a last burst. The last
        // one is read through the object's own switch, because the effect around it is hidden by
        // then.
        reaction->SetActive(false);
        Tell<sim::EventBotDebuffShieldChanged>([=](auto& event) { event.bot.DebuffShield.CurrentValue = stacks; });
        EXPECT_EQ(Shows(PLAYER, "debuff-shield"), stacks > 0);
        EXPECT_EQ(reaction->IsActiveSelf(), bursts) << stacks;
    }
}

TEST_F(RacerView, MarkersAndTheStalledEngineFollowTheirOwnRacer) {
    StartRace();
    ServiceLocator::Get<GamePlayService>()->SetSelectedTargetPlayer(OPPONENT);
    EXPECT_TRUE(View(OPPONENT).GetObject().GetInChildren<OutlineSetter>()->outline->IsEnabled());
    EXPECT_FALSE(View(PLAYER).GetObject().GetInChildren<OutlineSetter>()->outline->IsEnabled());

    sim::EventBoffBotDamagedEnemy hit;
    hit.ownerRef = PLAYER;
    hit.targetRef = OPPONENT;
    hit.hits = 2;
    // The hits are marked over the racer that took them, not over the one that landed them.
    Announce(hit);
    driver.Screenshot("RacerTargeted");
    const auto row = [](sim::PlayerSlot racer) {
        return View(racer).GetObject().GetInChildren<BoffHitsUIHandler_Bot>()->boffHits;
    };
    EXPECT_TRUE(row(OPPONENT).front().border->IsEnabled());
    EXPECT_FALSE(row(PLAYER).front().border->IsEnabled());
    Announce(sim::EventBoffPassiveTimerEnded{.targetRef = OPPONENT, .ownerRef = PLAYER});
    EXPECT_FALSE(row(OPPONENT).front().border->IsEnabled()) << "The hits lapse.";
    // A stunning hit still lights the row at first, which then clears by itself within 0.6 s, with
    // no event for the end of the timer.
    hit.hits = 3;
    hit.targetIsStunned = true;
    Announce(hit);
    EXPECT_TRUE(row(OPPONENT).front().border->IsEnabled());
    FastForward(0.6);
    EXPECT_FALSE(row(OPPONENT).front().border->IsEnabled()) << "The stun empties the row.";

    const SoundLog sounds;
    // The opponent's stalled engine must stay silent for the local player.
    Tell<sim::EventTryBoostWithoutHealth>([](auto& event) { event.bot.PlayerId = OPPONENT; });
    EXPECT_EQ(std::ranges::count(sounds.names, "SFX_Engine_Stall"), 0);
    for (int tries = 0; tries < 3; ++tries) {
        Tell<sim::EventTryBoostWithoutHealth>();
        FastForward(2);
    }
    // Three tries two seconds apart give two sounds. The check fails both when each try is heard
    // and when none is heard after the first.
    EXPECT_EQ(std::ranges::count(sounds.names, "SFX_Engine_Stall"), 2);
}

TEST_F(RacerView, EveryRowOfBoffMarkersHoldsTheHitsThatStunInTheRacesBalancing) {
    EnterArena();
    const auto balancing = ServiceLocator::Get<BalancingManager>();
    // The constant is changed in the database before the race starts, since the simulation and the
    // rows of markers are set up from it. The assertion below confirms that the new value has
    // reached the frame.
    const_cast<sim::GameConstantsDatabase&>(*balancing->GetConstantsDatabase()).FACTION_POWER_BOFF_PASSIVE_HITS = 4;
    StartRace({.playerFaction = sim::EFactionTypes::Boff});
    ASSERT_EQ(Frame().Constants().FACTION_POWER_BOFF_PASSIVE_HITS, 4);

    for (const sim::PlayerSlot racer : {PLAYER, OPPONENT}) {
        EXPECT_EQ(View(racer).GetObject().GetInChildren<BoffHitsUIHandler_Bot>()->boffHits.size(), 4u);
    }
    // Searches switched-off objects too, so that a hidden card would be found and fail the check
    // on its visibility, not end in a null.
    const auto card = OwnHand().GetInChildren<BoffHitsUIHandler_Cards>(Search::All);
    EXPECT_EQ(card->boffHits.size(), 4u);

    // The card counts the hits its own player lands, and keeps its empty markers in sight.
    ASSERT_TRUE(card->GetObject().IsActiveInHierarchy());
    const BoffStunHitsUIManager& colors = *card->GetObject().Get<BoffStunHitsUIManager>();
    // Gives one flag per marker, true when both its background and its border have the full
    // colours. Each call also checks that the markers are visible, the empty ones included.
    const auto full = [&] {
        std::vector<bool> markers;
        for (const BoffHit& marker : card->boffHits) {
            EXPECT_TRUE(marker.background->IsActiveAndEnabled());
            markers.push_back(marker.background->color == colors.fullBackground &&
                              marker.border->border.color == colors.fullBorder);
        }
        return markers;
    };
    EXPECT_THAT(full(), testing::ElementsAre(false, false, false, false));
    sim::EventBoffBotDamagedEnemy hit;
    hit.ownerRef = PLAYER;
    hit.targetRef = OPPONENT;
    hit.hits = 2;
    Announce(hit);
    EXPECT_THAT(full(), testing::ElementsAre(true, true, false, false));
    // The same card hears of hits in both directions. Three hits landed by the opponent must leave
    // it at the two that its own player has landed.
    hit.ownerRef = OPPONENT;
    hit.targetRef = PLAYER;
    hit.hits = 3;
    Announce(hit);
    EXPECT_THAT(full(), testing::ElementsAre(true, true, false, false)) << "the hits taken are not the card's";
    Announce(sim::EventBoffPassiveTimerEnded{.targetRef = OPPONENT, .ownerRef = PLAYER});
    EXPECT_THAT(full(), testing::ElementsAre(false, false, false, false));
}

TEST_F(RacerView, AFactionCardOtherThanBoffsHasNoHitMarkers) {
    EnterArena();
    // The faction is set on the racer that the player has selected, before the race deals the
    // faction card. The assertion on the card then makes sure that the test looks at the intended
    // one.
    ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->TryGetSelectedDrivon()->botData->faction = "Tek";
    StartRace();
    const auto card = OwnHand().GetInChildren<FactionPowerGameplayCardUI>(Search::All);
    ASSERT_EQ(card->AssignedCard()->Card.FactionType, sim::EFactionTypes::Tek);
    EXPECT_FALSE(card->GetObject().GetInChildren<BoffHitsUIHandler_Cards>(Search::All)->GetObject().IsActiveSelf());
}

TEST_F(RacerView, AKnockedOutRacerFallsAndComesBack) {
    StartRace({.opponentDeck = {"homer"}});
    FastForward(1);
    // With one point of health left, the next hit is sure to bring the racer down. The shield
    // effect is added first, so that there is something for the fall to clear.
    Racer(PLAYER).HealthAttribute.currentHealth = 1;
    View(PLAYER).ShowVFX("debuff-shield");
    PlayCard(OPPONENT, "homer");
    FastForwardUntil([] { return View(PLAYER).animator->CurrentState() == "Dead"; }, "the fall", 5);
    EXPECT_FALSE(Shows(PLAYER, "debuff-shield")) << "A fall clears the racer's effects.";
    FastForwardUntil([] { return View(PLAYER).animator->CurrentState() == "Recover"; }, "the recovery", 5);
    driver.Screenshot("RacerRevived");
    EXPECT_TRUE(Shows(PLAYER, "revive"));
    EXPECT_TRUE(View(PLAYER).audioSource->IsPlaying());

    // The racer views never stun a racer's pose themselves; the scene may.
    BotAnimationController(View(PLAYER).animator).PlayStunAnimation();
    driver.Step();
    EXPECT_EQ(View(PLAYER).animator->CurrentState(), "Stun");
}

TEST_F(RacerView, EveryNamedEffectAndSoundExists) {
    StartRace();
    SteerTo(OPPONENT, 2);
    SteerTo(PLAYER, 1);
    // Gathers the sounds that go with each effect, without repeats. The two entries given here
    // belong to the views themselves; the rest is collected from the gameplay inputs, the cards'
    // wind-ups and the cards' effects.
    std::map<std::string, std::set<std::string>> soundsByEffect{
        {BotView::VFX_SPEED, {BotView::SFX_SPEED}}, {BotView::VFX_BOT_COLLISION, {BotView::SFX_BOT_COLLISION}}};
    for (const auto& input : Frame().GameplayInputs().InputDatas) soundsByEffect[input.VFXId].insert(input.SFXId);
    for (const sim::CardData& card : Frame().Cards().CardDatas) {
        soundsByEffect[card.WindUpVFXId].insert(card.WindUpSFXId);
        for (const auto& effect : card.CardEffects) soundsByEffect[effect.VFXId].insert(effect.SFXId);
    }
    // Inputs and cards without an effect end up under the empty id, which names nothing that could
    // be shown.
    soundsByEffect.erase("");

    for (const auto& [id, sounds] : soundsByEffect) {
        std::vector<Ref<VFX>> shown;
        for (const sim::PlayerSlot racer : {PLAYER, OPPONENT}) {
            // An effect with several sounds is shown once for each of them. As shows are counted,
            // all of them have to be taken back at once further down.
            for (const std::string& sound : sounds) ASSERT_TRUE(View(racer).ShowVFX(id, sound)) << id;
            shown.push_back(View(racer).GetObject().Find(id)->Get<VFX>());
        }
        driver.Step(13);
        driver.Screenshot("Effect-" + id);
        for (const Ref<VFX>& effect : shown) effect->DeactivateAll();
        EXPECT_FALSE(Shows(PLAYER, id) || Shows(OPPONENT, id)) << id;
    }

    // An unknown id gives no effect and one log line for each racer. The two lines differ, since
    // for the player a variant of the effect made for its body is named as well.
    EXPECT_FALSE(View(PLAYER).ShowVFX("nothing"));
    EXPECT_EQ(log.Count("Vfx with nothing-pim or nothing id not found"), 1);
    EXPECT_FALSE(View(OPPONENT).ShowVFX("nothing"));
    EXPECT_EQ(log.Count("Vfx with nothing  id not found"), 1);
}

TEST_F(RacerView, AnOwnedRacerIsAssembledFromItsParts) {
    StartAs(player);
    // The legs come from another set than the rest, so the body has to be joined from different
    // models.
    const auto racer = DownloadedRacer({"KNG", "Gold"}, {"SLUG", "OG Custom"});
    const auto players = ServiceLocator::Get<PlayersDataManager>();
    // The racer is handed over after signing in and before the race, which takes the player's
    // racer as it finds it.
    players->ForceAddCheatedDrivon(racer);
    StartRace();
    FastForward(1);
    driver.Screenshot("OwnedRacer");

    ASSERT_EQ(View(PLAYER).BotBody().size(), 5u);
    // The default body stays in the view but is switched off when an owned racer takes its place.
    EXPECT_FALSE(View(PLAYER).GetObject().Find("pim")->IsActiveSelf());
    EXPECT_EQ(View(PLAYER).animator->CurrentState(), "Run");
    EXPECT_EQ(gfx::Camera::Main(), View(PLAYER).CameraController()->camera);
    // A part that does not fit the skeleton or cannot be found is logged, so a body of the right
    // size alone would not be proof enough.
    EXPECT_EQ(log.Count("Unable to map bone"), 0);
    EXPECT_EQ(log.Count("does not exist"), 0);

    Racer(PLAYER).HealthAttribute.currentHealth = 1;
    // The smoke must also work on an assembled body, whose meshes are not those of the default
    // racer.
    Announce(sim::EventBotHealthChanged{.bot = Racer(PLAYER)});
    driver.Step(3);
    EXPECT_FALSE(View(PLAYER).GetObject().Find("Damage")->GetInChildren<ParticleSystem>()->Particles().empty())
        << "A racer that is nearly broken smokes.";
}

TEST_F(RacerView, AnOwnedRacerStaysInTheGarageWhileRacersAreNotOffered) {
    // Set before signing in, so that the setting is already in force when the client starts. The
    // player still owns the racer, but the race falls back on the default body.
    sandbox.SetSeed("/configs/general_settings/DrivonsEnabled", "false");
    StartAs(player);
    ServiceLocator::Get<PlayersDataManager>()->ForceAddCheatedDrivon(DownloadedRacer({"KNG", "Gold"}, {"SLUG", "OG"}));
    StartRace();
    FastForward(1);
    EXPECT_TRUE(View(PLAYER).GetObject().Find("pim")->IsActiveSelf());
    EXPECT_EQ(View(PLAYER).BotBody().size(), 1u);
}

TEST_F(RacerView, EveryTraitBuildsAndAStrangeOneIsLeftOut) {
    StartRace();
    const auto partsOf = [](const Ref<Object>& model) {
        return model->Get<CustomDrivonDataContainer>()->BotBodyDict().size();
    };
    const DrivonPart traits[] = {{"KNG", "Gold"},     {"FINK", "OG"},         {"LZRD", "Odd"},
                                 {"MNSTR", "Unique"}, {"GRNT", "Greenphite"}, {"SLUG", "Metal"},
                                 {"WZRD", "Vexel"},   {"HUNTR", "Synth"},     {"STREET", "Candy"}};
    // Lines the nine models up evenly for the picture: `place` runs from -16 to 16 in steps of 4,
    // which puts them from -19.2 to 19.2.
    for (float place = -16; const DrivonPart& trait : traits) {
        const Ref<Object> model = Await(DrivonsAddressablesManager::LoadDrivon(DownloadedRacer(trait, trait)));
        EXPECT_EQ(partsOf(model), 6u) << trait.TraitType;
        model->SetParent(View(PLAYER).GetObject());
        model->transform.localPosition = {place * 1.2f, 7, 8};
        model->transform.localRotation = AngleAxis(180, UP);
        place += 4;
    }
    driver.Screenshot("Traits");

    // Only the legs have an unknown trait, so five of the six parts remain and one message names
    // the missing one. Neither name may lead to some other asset, be it through a path or by being
    // the name of a material.
    for (const char* strange : {"../KNG", "MAT_OG_KNG"}) {
        const auto racer = DownloadedRacer({"KNG", "Tin"}, {strange, "OG"});
        EXPECT_EQ(partsOf(Await(DrivonsAddressablesManager::LoadDrivon(racer))), 5u);
        EXPECT_EQ(log.Count(Format("Bodypart: {0}_legs does not exist", strange)), 1);
    }
    // Once for each of the two racers above. The unknown material is logged but does not cost the
    // racer its part, as the count of five shows.
    EXPECT_EQ(log.Count("Bodypart material: MAT_Tin_KNG_face does not exist"), 2);
}

TEST_F(RacerView, ABasicBodyTakesTheLightOfItsTrackAndTheDefaultRacerItsTracksPair) {
    EnterRace();
    BotMaterialManager& materials = *ServiceLocator::Get<BotMaterialManager>();
    const gfx::Material plain(gfx::shadings::Lit());
    const gfx::Material bright(gfx::shadings::Lit(), {{"_KeyLightIntensity", 2.f}});
    // Replaces the lights of the game with a single entry, so that the results depend on the track
    // name alone. An intensity of 2 marks the bright material and tells it apart from the plain
    // one.
    materials.lightMaterials = {{{"noon", bright, plain}, WHITE}};
    const auto light = [] { return View(OPPONENT).BotBody().front()->SharedMaterial().GetFloat("_KeyLightIntensity"); };
    const auto eyesLight = [] { return View(OPPONENT).BotEyes()->SharedMaterial().GetFloat("_KeyLightIntensity"); };

    // Judged before the multiplayer materials are replaced: the ones in place so far do not take
    // the light, even on a track that has one.
    materials.SetPlayerBotMaterial("noon", false, View(OPPONENT));
    EXPECT_NE(light(), 2) << "The default materials are not lit";

    materials.multiplayerCBOTMaterials = {{"", plain, plain}};
    materials.SetPlayerBotMaterial("dusk", false, View(OPPONENT));
    EXPECT_NE(light(), 2) << "A track without a light of its own lights nothing";
    materials.SetPlayerBotMaterial("noon", false, View(OPPONENT));
    EXPECT_EQ(light(), 2);
    // The light goes to the racer's own material. If it were written into the shared one, each
    // body using that would light up with it.
    EXPECT_NE(plain.GetFloat("_KeyLightIntensity"), 2);
    EXPECT_EQ(View(OPPONENT).Shadow()->style.color, WHITE);
    // A particle keeps the colour that it was born with, so a new style alone would leave the old
    // shadow on the ground. One frame later there must again be exactly one, in the new colour.
    driver.Step();
    const std::vector<Particle>& shadows = View(OPPONENT).Shadow()->Particles();
    ASSERT_EQ(shadows.size(), 1u) << "The shadow is cast anew in its new colour.";
    EXPECT_EQ(shadows.front().startColor, WHITE);

    // The default racer takes the first pair of its track as it is, and leaves the shadow alone.
    materials.pimLightPerTrackMaterialDatabase = {
        {{"dusk", plain, plain}, BLACK}, {{"noon", bright, bright}, BLACK}, {{"noon", plain, plain}, BLACK}};
    // Two pairs are listed for this track, and the bright one stands first. The plain pair after
    // it would give another intensity, so a search that took the last match would fail here.
    materials.SetPlayerBotMaterial("noon", true, View(OPPONENT));
    EXPECT_EQ(light(), 2);
    EXPECT_EQ(eyesLight(), 2);
    EXPECT_EQ(View(OPPONENT).Shadow()->style.color, WHITE);
    // A track without a pair does not keep the materials of the one before: the light is gone and
    // the default accent is back.
    materials.SetPlayerBotMaterial("midnight", true, View(OPPONENT));
    EXPECT_NE(light(), 2);
    EXPECT_EQ(View(OPPONENT).BotBody().front()->SharedMaterial().GetColor("_Accent"), theme::Cyan);
}

}  // namespace
}  // namespace tandor::test
