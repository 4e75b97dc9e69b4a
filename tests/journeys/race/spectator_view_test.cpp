/*
 * Runs the client as a spectator beside a second simulation in which two racers play, and checks
 * what its cameras, hand and instruments show. The racers' game confirms a tick, RoomFeed appends
 * it to a recorded source, and the client's game reads its ticks from there, so both compute one
 * race from the same config, seed and inputs. Commands for the race therefore go to the racers'
 * game and reach the client as ticks. A test that writes into a frame must write the same into
 * both games at the same tick number. The last test instead drives a test track's camera over an
 * ordinary race.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/game_manager.h"
#include "client/race/participants/runtime_player_helper.h"
#include "client/race/race_dispatcher.h"
#include "client/race/scene/map_data.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/camera/camera_follow_object.h"
#include "client/race_view/hand/cards_ui_canvas_manager_desktop.h"
#include "client/race_view/hand/cards_ui_canvas_manager_mobile.h"
#include "client/race_view/hand/cover_ui_graffiti.h"
#include "client/race_view/hud/counters/pulse_cells_ui.h"
#include "client/race_view/hud/hud_loader.h"
#include "client/race_view/racers/player_bot_view.h"
#include "client/race_view/spectator/multiplayer_spectator_view.h"
#include "client/race_view/spectator/spectator_camera_controller.h"
#include "client/race_view/spectator/test_track_camera_controller.h"
#include "platform/base/time.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/render/scene/camera.h"
#include "platform/sim/session/tick_source.h"
#include "simulation/rules/cards/deck_rules.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/system_setup.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using Mode = SpectatorCameraController::SpectateMode;

/// Confirms the racers' ticks at once, and hands each on to the spectator as the room would.
class RoomFeed final : public sim::LocalTickSource {
public:
    explicit RoomFeed(std::shared_ptr<sim::RecordedTickSource> spectator) : _spectator(std::move(spectator)) {}

    // The base fills the tick in first, so what goes on the record is the confirmed input. When it
    // has none yet, nothing is appended and the record stays as it was.
    bool Take(int tick, sim::TickInput& confirmed) override {
        if (!LocalTickSource::Take(tick, confirmed)) return false;
        _spectator->Append(confirmed);
        return true;
    }

private:
    std::shared_ptr<sim::RecordedTickSource> _spectator;
};

/// Runs the racers' own game in each frame before the client's ticks, so that the spectator sees every tick in the
/// frame in which the racers ran it.
class Racers final : public Component {
public:
    std::shared_ptr<sim::SimGame> game;

protected:
    void OnUpdate() override {
        if (game->IsRunning()) game->Update(Time::RealDelta());
    }
};

/// The client as a spectator of a race between two players, whose game runs beside it and whose confirmed ticks it
/// watches, as it would watch a room's.
class SpectatorView : public RaceJourney {
protected:
    struct Entrant {
        std::string id;
        sim::EFactionTypes faction;
        std::vector<std::string> deck;
    };
    // The index here is the player slot. Racer 0 has a faction power and racer 1 has none, and the
    // decks are of five and seven cards. Racer 1 needs death-screen, which the hand test plays.
    const std::array<Entrant, 2> entrants{
        Entrant{"racer-0", sim::EFactionTypes::Boff, {"shield", "star-shot", "antivirus", "safe-mode", "firewall"}},
        Entrant{"racer-1",
                sim::EFactionTypes::All,
                {"death-screen", "thermo-shield", "reflect", "repair-kit", "trojan", "antivirus", "safe-mode"}}};

    // The service, the room's opponents and the multiplayer flag are in place before the scene is
    // activated. The games start after it, because their config takes the map from the scene's
    // MapData.
    void EnterSpectatedRace() {
        EnterArena();
        ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
        WatchAsSpectator();
        ActivateRaceScene(CITY_TRACK);
        StartGames();
        driver.WaitUntil([] { return Views().size() == 2 && Spectator(); }, "the racers and the spectator's view");
        Cameras().EvtChangeBotCameraView.Subscribe(
            listener, [this](sim::PlayerSlot racer, BotView&) { announced.push_back(racer.Index()); });
    }

    /// Both racers report the end of their intros.
    void EndIntro() {
        WaitForState(sim::EGameplayState::IntroCinematics);
        for (const sim::PlayerSlot racer : {PLAYER, OPPONENT})
            racers->SendCommand(racer, sim::EndedCurrentCinematicCommand{
                                           .PlayerId = static_cast<std::uint8_t>(racer.Index()), .Skipped = true});
        WaitForState(sim::EGameplayState::Countdown);
        driver.Step(2);
    }

    void EnterMatch() {
        EnterSpectatedRace();
        EndIntro();
        WaitForState(sim::EGameplayState::Match);
        driver.Step(2);
    }

    /// Both games are changed alike between two ticks, so they stay one race.
    void FinishSpectatedRace(sim::PlayerSlot winner) {
        // Equal tick numbers are the condition for the edit: written at different ticks, the same
        // values would give two different races.
        ASSERT_EQ(racers->Verified().Number(), Frame().Number());
        for (sim::SimFrame* frame : {&Frame(), &const_cast<sim::SimFrame&>(racers->Verified())}) {
            sim::Bot& bot = sim::GetBot(*frame, winner);
            // The racer is put two units short of the line with one lap count to go. With a lap
            // maximum of 3 and a track of 1000, the lap becomes 2, the position 998 and the total
            // 2 * 1000 + 998 = 2998.
            bot.Lap.Set(bot.Lap.MaxValue - 1);
            sim::QTransform& place = bot.GetTransform(*frame);
            // The previous values are set together with the current ones, so the jump does not
            // look like distance covered in one tick.
            place.Position.CurrentValue = place.PreviousPosition.CurrentValue = place.Position.MaxValue - 2;
            place.TotalPosition.CurrentValue = place.PreviousTotalPosition.CurrentValue =
                bot.Lap.CurrentValue * place.Position.MaxValue + place.Position.CurrentValue;
        }
        WaitForState(sim::EGameplayState::MatchEnd);
        driver.Step(2);
    }

    static void Click(MouseButton button) {
        for (const bool down : {true, false}) Input::Push(MouseButtonEvent{button, down, {640, 400}});
    }
    void ClickAndStep(MouseButton button) {
        Click(button);
        driver.Step();
    }
    // The type needs its namespace because this function hides it by name inside the class. Key::R
    // in the tests still finds the type, since a function is ignored before the double colon.
    static void Key(tandor::Key key, bool down) { Input::Push(KeyEvent{key, down}); }

    // Null before the service is registered and until the game's start has made the view, so a
    // wait can poll it.
    static Ref<MultiplayerSpectatorView> Spectator() {
        const auto spectate = ServiceLocator::TryGet<SpectateService>();
        return spectate ? spectate->Spectator : nullptr;
    }
    static SpectatorCameraController& Cameras() { return *Spectator()->CameraController; }
    static Ref<CameraController> Rig() { return Cameras().ShoulderCamController(); }
    // Read from the object the virtual camera follows and not from the controller's index, so that
    // the tests can hold one against the other. It needs a rig.
    static Ref<BotView> Followed() { return Rig()->virtualCamera->follow->Get<CameraFollowObject>()->TargetBot(); }
    static std::vector<Ref<BotView>> Views() {
        const auto race = ServiceLocator::TryGet<RaceSceneSimulationManager>();
        return race ? race->ActiveBotViews() : std::vector<Ref<BotView>>();
    }
    static PlayerBotView& ViewOf(sim::PlayerSlot racer) {
        return dynamic_cast<PlayerBotView&>(*ServiceLocator::Get<RaceSceneSimulationManager>()->GetBotView(racer));
    }

    static CardsUICanvasManagerDesktop& Hand() {
        return *Scenes::Find<HUDLoader>()->mobile->GetObject().GetInChildren<CardsUICanvasManagerDesktop>();
    }
    /// The unique ids on show, by place, with 0 for a place that shows nothing.
    static std::vector<int> Shown() {
        std::vector<int> ids;
        for (const Ref<GameplayCardUI>& card : Hand().ActiveCards())
            ids.push_back(card->GetObject().IsActiveSelf() ? card->AssignedCard()->UniqueId : 0);
        return ids;
    }
    /// The unique id of a card in the hand.
    static int HeldCard(sim::PlayerSlot racer, std::string_view cardId) {
        // The text id is turned into the number the deck stores. Entries without a positive unique
        // id are passed over, and a missing card throws, so callers can use the result unchecked.
        const int wanted = Frame().Cards().GetCardData(cardId)->IntId;
        for (const sim::CardInfo& card : Frame().Resolve(sim::GetDeck(Frame(), racer).cardsInHand)) {
            if (card.CardId == wanted && card.UniqueId > 0) return card.UniqueId;
        }
        throw DriverError(Format("{0} is not in the hand.", cardId));
    }
    // The simulation's hand in the form of Shown(): a unique id below zero becomes 0. A hand of
    // 12, -1 and 5 gives 12, 0, 5, and matches a row whose middle card is hidden.
    static std::vector<int> Held(sim::PlayerSlot racer) {
        std::vector<int> ids;
        for (const sim::CardInfo& card : Frame().Resolve(sim::GetDeck(Frame(), racer).cardsInHand))
            ids.push_back(std::max(card.UniqueId, 0));
        return ids;
    }

    std::shared_ptr<sim::SimGame> racers;
    /// The racers get this far into the match before the spectator comes, who hears nothing of the race until then.
    double lateSeconds = 0;
    /// The racers followed, in the order in which the camera announced them.
    std::vector<int> announced;

private:
    void WatchAsSpectator() {
        const Ref<Object> object = Object::Create("SpectateService");
        object->MakePersistent();
        const auto spectate = object->Add<SpectateService>();
        spectate->SpectatorViewEntityTemplate = BuildMultiplayerSpectatorView;
        spectate->RoomName = "spectated-room";
        spectate->IsSpectating = true;
        ServiceLocator::Replace(*spectate);

        // StartGames later asks the players' manager for the same racers by id, so the key has to
        // be the entrant's id.
        PlayersDataManager::Players participants;
        for (const Entrant& entrant : entrants) {
            auto racer = std::make_shared<BotData>();
            racer->id = racer->name = entrant.id;
            racer->faction = ToText(entrant.faction);
            const auto wrapper = std::make_shared<BotWrapper>(racer);
            auto record = std::make_shared<PlayerData>();
            record->playfabId = record->playerHandle = entrant.id;
            record->drivonDataList = {wrapper};
            record->SelectDrivon(wrapper);
            participants[entrant.id] = record;
        }
        ServiceLocator::Get<PlayersDataManager>()->AddRoomOpponents(std::move(participants));
    }

    /// The view is made when the game starts, as the spectate service makes it.
    void MakeViewAtTheStart(const Ref<SpectateService>& spectate) {
        // StartGames calls this before it makes either game, so the start cannot be missed. The
        // handler does nothing once a view exists, so a second start keeps the first view.
        RaceDispatcher().GameStarted.Subscribe(listener, [spectate](sim::SimGame&) {
            if (spectate->Spectator) return;
            spectate->Spectator = spectate->GetObject()
                                      .AddChild("Spectator", spectate->SpectatorViewEntityTemplate)
                                      ->Get<MultiplayerSpectatorView>();
        });
    }

    // The order matters: the handler for the start, the racers' game with its players' data, any
    // ticks run ahead, the client's game, and last the component that drives the racers in each
    // frame.
    void StartGames() {
        MakeViewAtTheStart(ServiceLocator::Get<SpectateService>());
        // A copy, so the registered config stays unchanged. Both games are built from it, and the
        // fixed seed makes their random choices agree and repeat from run to run.
        sim::RuntimeConfig config = *ServiceLocator::Get<sim::RuntimeConfig>();
        config.Map = Scenes::Find<MapData>()->Asset;
        config.Seed = 7;
        const auto feed = std::make_shared<sim::RecordedTickSource>();
        const sim::AssetDatabase& assets = ServiceLocator::Get<BalancingManager>()->Assets();
        racers = std::make_shared<sim::SimGame>(sim::SystemSetup::CreateRace(config, assets, true),
                                                std::make_shared<RoomFeed>(feed), nullptr,
                                                sim::SessionOptions{.localPlayers = {PLAYER, OPPONENT}});
        for (int slot = 0; slot < 2; ++slot) {
            const Entrant& entrant = entrants[slot];
            std::vector<int> deck;
            for (const std::string& card : entrant.deck)
                deck.push_back(racers->Verified().Cards().GetCardData(card)->IntId);
            const auto racer = ServiceLocator::Get<PlayersDataManager>()->GetBotData(entrant.id);
            racers->SendPlayerData(sim::PlayerSlot::FromIndex(slot),
                                   RuntimePlayerHelper::GetLocalRuntimePlayerData(
                                       entrant.id, *racer, sim::PlayerSlot::FromIndex(slot), deck));
        }
        // Ticks run here are already on the feed when the client's game opens it, which is what
        // coming late means for the spectator.
        if (lateSeconds > 0) RunRacersAlone();
        // For a late spectator the silent stretch ends at the tick the racers have reached; -1 is
        // passed when no tick was run ahead.
        SimRunner::StartGame({.runnerId = "Spectator",
                              .config = config,
                              .ticks = feed,
                              .session = {.mode = sim::SessionMode::Spectating,
                                          .silentThroughTick = lateSeconds > 0 ? racers->Verified().Number() : -1}});
        Object::Create("Racers")->Add<Racers>()->game = racers;
    }

    // Runs the racers without a frame of the client, one tick's time per update, and counts the
    // ticks spent in the match alone. For lateSeconds = 3 that is three seconds of match, however
    // long the intro and the countdown took.
    void RunRacersAlone() {
        const auto state = [this] { return racers->Verified().Singleton<sim::GameplayState>().state; };
        bool reported = false;
        int matchTicks = 0;
        constexpr int LONGEST_TICKS = 120 * sim::TICKS_PER_SECOND;
        for (int tick = 0; matchTicks < lateSeconds * sim::TICKS_PER_SECOND; ++tick) {
            if (tick == LONGEST_TICKS) throw DriverError("The racers never reached the match.");
            racers->Update(1.0 / sim::TICKS_PER_SECOND);
            // The intro may last for many ticks, but the commands must go once: exchange returns
            // false the first time and true afterwards, and it is not evaluated before the intro
            // state is reached.
            if (state() == sim::EGameplayState::IntroCinematics && !std::exchange(reported, true)) {
                for (const sim::PlayerSlot racer : {PLAYER, OPPONENT})
                    racers->SendCommand(
                        racer, sim::EndedCurrentCinematicCommand{.PlayerId = static_cast<std::uint8_t>(racer.Index()),
                                                                 .Skipped = true});
            }
            matchTicks += state() == sim::EGameplayState::Match;
        }
    }
};

// The click made during the intro is part of the check. Had it been kept, the cameras would begin
// at racer 1 or the list would hold more than the single 0.
TEST_F(SpectatorView, TheCamerasWaitForTheIntroThenTheButtonsGoRoundTheRacers) {
    EnterSpectatedRace();
    for (const Ref<BotView>& view : Views()) EXPECT_FALSE(view->CameraController()) << "A spectator races nobody.";
    driver.Step(10);
    EXPECT_FALSE(Cameras().GetObject().IsActiveSelf());
    EXPECT_EQ(Cameras().BotIndexTarget(), -1);
    Click(MouseButton::Left);
    driver.Step();

    EndIntro();
    ASSERT_TRUE(Spectator()->cinematicEnded);
    ASSERT_TRUE(Rig());
    EXPECT_EQ(Followed()->PlayerRef(), PLAYER);
    EXPECT_EQ(Spectator()->targetBotView->PlayerRef(), PLAYER);
    EXPECT_EQ(announced, std::vector<int>{0});

    // Left goes on to the next racer, right back; both wrap round.
    for (const auto& [button, racer] : {std::pair{MouseButton::Left, 1},
                                        {MouseButton::Left, 0},
                                        {MouseButton::Right, 1},
                                        {MouseButton::Right, 0},
                                        {MouseButton::Right, 1}}) {
        // Starting from 0, left leads to 1 and then wraps to 0; right wraps to 1, goes to 0 and
        // wraps to 1 again.
        ClickAndStep(button);
        EXPECT_EQ(Cameras().BotIndexTarget(), racer);
        EXPECT_EQ(Followed()->PlayerRef().Index(), racer);
        EXPECT_EQ(Spectator()->targetBotView->PlayerRef().Index(), racer);
    }
    EXPECT_EQ(announced, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_TRUE(Rig()->camera->IsEnabled());
    EXPECT_EQ(gfx::Camera::Main(), Rig()->camera);
}

TEST_F(SpectatorView, TheHandAndTheInstrumentsFollowTheRacerWatched) {
    EnterMatch();
    EXPECT_EQ(log.Count("[Minimap]::InitBotInMinimap()minimapAvatar.SetAvatar"), 2) << "one for each racer";
    EXPECT_FALSE(driver.Find("OwnHealthBar")) << "No bar is the spectator's own.";
    EXPECT_TRUE(driver.Find("HealthBar"));
    EXPECT_FALSE(driver.Find("HealthBar/Target")) << "A spectator aims at no one.";
    // The row is as wide as its places, plus one more card for a faction power. With five places
    // that is six card widths for racer 0 and five for racer 1.
    const auto widthFor = [](int cards) { return Hand().widthPerCard * static_cast<float>(cards); };
    const int places = static_cast<int>(Hand().ActiveCards().size());
    EXPECT_EQ(Shown(), Held(PLAYER));
    EXPECT_TRUE(Hand().factionPowerCard->GetObject().IsActiveSelf()) << "Racer 0 is of a faction with a power.";
    EXPECT_FLOAT_EQ(Hand().container->Size().x, widthFor(places + 1));

    // Racer 1 covers racer 0's view while the camera follows racer 0: the spectator sees it, and sends nothing.
    const int played = HeldCard(OPPONENT, "death-screen");
    // Taken before the card is played, so that its place is known when another card comes to it.
    const std::vector<int> before = Held(OPPONENT);
    const std::size_t place = std::ranges::find(before, played) - before.begin();
    // The energy is written into both games at one tick. Raised in the racers' game alone, it
    // could pay for a card there that the client's game finds too dear, and the two would part.
    ASSERT_EQ(racers->Verified().Number(), Frame().Number());
    sim::GetBot(const_cast<sim::SimFrame&>(racers->Verified()), OPPONENT).Pulses.CurrentValue = 9;
    sim::GetBot(Frame(), OPPONENT).Pulses.CurrentValue = 9;
    racers->SendCommand(OPPONENT, sim::PlayCardCommand{played, PLAYER});
    const Ref<Object> graffiti = Scenes::Find<CoverUIGraffiti>()->coverUI;
    driver.WaitUntil([&] { return graffiti->IsActiveSelf(); }, "the graffiti", 5);

    ClickAndStep(MouseButton::Left);
    EXPECT_FALSE(graffiti->IsActiveSelf()) << "Racer 1 sees the track.";
    EXPECT_EQ(Shown(), Held(OPPONENT));
    EXPECT_FALSE(Hand().factionPowerCard->GetObject().IsActiveSelf()) << "Racer 1 has no faction.";
    EXPECT_FLOAT_EQ(Hand().container->Size().x, widthFor(places));
    EXPECT_FLOAT_EQ(Hand().ActiveCards().back()->GetBox().position.x, 0) << "The last card takes the power's end.";
    // A played card may leave its place empty for a time, which reads as 0. Waiting for a change
    // alone would stop there, so the new id must also differ from 0.
    driver.WaitUntil([&] { return Held(OPPONENT)[place] != played && Held(OPPONENT)[place] != 0; }, "a new card", 10);
    driver.Step();
    EXPECT_EQ(Shown(), Held(OPPONENT));
    for (const Ref<GameplayCardUI>& card : Hand().ActiveCards()) EXPECT_TRUE(card->CardUsed()) << "It only shows.";
    Shot("MultiplayerSpectatorView");

    // The energy bar turns to the racer followed.
    const auto pulses = [](sim::SimFrame& frame) {
        sim::GetBot(frame, PLAYER).Pulses.CurrentValue = 1;
        sim::GetBot(frame, OPPONENT).Pulses.CurrentValue = 8;
    };
    ASSERT_EQ(racers->Verified().Number(), Frame().Number());
    pulses(Frame());
    pulses(const_cast<sim::SimFrame&>(racers->Verified()));
    ClickAndStep(MouseButton::Left);
    EXPECT_EQ(Scenes::Find<PulseCellsUI>()->pulseCellsText->Text(), "1");
    EXPECT_TRUE(graffiti->IsActiveSelf()) << "Racer 0's view is still covered.";
    EXPECT_EQ(Shown(), Held(PLAYER));
    EXPECT_TRUE(Hand().factionPowerCard->GetObject().IsActiveSelf());
    EXPECT_EQ(Hand().factionPowerCard->AssignedCard()->Card.FactionType, sim::EFactionTypes::Boff);
    EXPECT_FALSE(Scenes::Find<CardsUICanvasManagerMobile>()) << "The one hand of the HUD is the row.";
    EXPECT_FALSE(driver.Find("Boost")) << "A spectator has no controls.";

    // The hand stays when the race ends.
    FinishSpectatedRace(PLAYER);
    driver.Wait(1.5);
    EXPECT_EQ(Shown(), Held(PLAYER));
}

TEST_F(SpectatorView, OneWhoComesDuringTheMatchSeesTheFirstRacersHand) {
    // Set before the race is entered, because StartGames reads it while it makes the two games.
    // The intro is over by then, so the test does not call EndIntro and waits for the cameras
    // instead.
    lateSeconds = 3;
    EnterSpectatedRace();
    driver.WaitUntil([] { return Spectator()->cinematicEnded && Rig(); }, "the race cameras");
    driver.Step(2);
    EXPECT_EQ(Followed()->PlayerRef(), PLAYER);
    EXPECT_EQ(Shown(), Held(PLAYER));
    // Without this, a row with nothing on it would match a hand of empty places, 0 for 0.
    EXPECT_THAT(Held(PLAYER), testing::Each(testing::Gt(0)));
}

// The key is tried in three phases: it does nothing in the intro and after the finish, and in
// between it swaps the rig's camera for the followed racer's rear camera.
TEST_F(SpectatorView, LookingBackHoldsOnlyBetweenTheIntroAndTheFinish) {
    EnterSpectatedRace();
    driver.Step(5);
    Key(Key::R, true);
    driver.Step();
    for (const sim::PlayerSlot racer : {PLAYER, OPPONENT}) EXPECT_FALSE(ViewOf(racer).rearCamera->IsActiveSelf());
    Key(Key::R, false);
    driver.Step();

    EndIntro();
    ClickAndStep(MouseButton::Left);
    Key(Key::R, true);
    driver.Step(3);
    EXPECT_TRUE(ViewOf(OPPONENT).rearCamera->IsActiveSelf());
    EXPECT_FALSE(Rig()->camera->IsEnabled());
    EXPECT_EQ(gfx::Camera::Main(), ViewOf(OPPONENT).rearCamera->Get<gfx::Camera>());

    // Moving on while looking back looks back from the new racer only.
    ClickAndStep(MouseButton::Left);
    EXPECT_FALSE(ViewOf(OPPONENT).rearCamera->IsActiveSelf());
    EXPECT_TRUE(ViewOf(PLAYER).rearCamera->IsActiveSelf());
    Key(Key::R, false);
    driver.Step();
    EXPECT_FALSE(ViewOf(PLAYER).rearCamera->IsActiveSelf());
    EXPECT_TRUE(Rig()->camera->IsEnabled());

    WaitForState(sim::EGameplayState::Match);
    FinishSpectatedRace(PLAYER);
    ASSERT_TRUE(Spectator()->RaceEnded());
    driver.Wait(2);
    EXPECT_EQ(log.Count("SubmitRaceResult"), 0) << "A spectator has no result to submit.";
    Key(Key::R, true);
    driver.Step(2);
    for (const sim::PlayerSlot racer : {PLAYER, OPPONENT}) EXPECT_FALSE(ViewOf(racer).rearCamera->IsActiveSelf());
    EXPECT_TRUE(Rig()->camera->IsEnabled());
}

TEST_F(SpectatorView, TheFreeCameraHidesTheRigWhichComesBackOnTheSameRacer) {
    EnterSpectatedRace();
    EndIntro();
    // Racer 1 is chosen first, so that coming back to the same racer differs from starting over at
    // racer 0.
    ClickAndStep(MouseButton::Left);

    Transform& flier = Cameras().FreeCameraTransform->transform;
    const Vec3 placed = flier.Position();
    const Quat turned = flier.Rotation();
    Cameras().Mode = Mode::Free;
    driver.Step();
    EXPECT_FALSE(Rig()->GetObject().IsActiveSelf());
    ASSERT_TRUE(Cameras().FreeCameraContainer->IsActiveSelf());
    EXPECT_EQ(gfx::Camera::Main(), Cameras().FreeCamera);
    EXPECT_EQ(flier.Position(), placed) << "The free camera takes nothing from the shoulder camera.";
    // A quaternion and its negative are the same rotation, and their dot product is 1 or -1, so
    // the absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(flier.Rotation(), turned)), 1, 1e-5);

    // Each rendered frame moves it by a step of the simulation, however long the frame.
    const Vec3 start = flier.Position();
    const Vec3 forward = flier.Forward();
    Key(Key::W, true);
    // Six frames of 0.1 s last 0.6 s, but the expected way is MoveSpeed * 6 / 60, a sixtieth of a
    // second for each frame. At a speed of 20 that is 2 units, where frame time would give 12.
    driver.frameSeconds = 0.1;
    driver.Step(6);
    // The usual frame length comes back and the key is released before the next step, which
    // therefore adds nothing to the distance.
    driver.frameSeconds = Driver::FRAME_SECONDS;
    Key(Key::W, false);
    driver.Step();
    EXPECT_NEAR(glm::length(flier.Position() - start), Cameras().MoveSpeed * 6 / 60, 0.01);
    EXPECT_NEAR(glm::dot(glm::normalize(flier.Position() - start), forward), 1, 1e-3);

    ClickAndStep(MouseButton::Left);
    EXPECT_EQ(Cameras().BotIndexTarget(), 1) << "The buttons choose no racer for the free camera.";

    Cameras().Mode = Mode::Shoulder;
    driver.Step();
    EXPECT_TRUE(Rig()->GetObject().IsActiveSelf());
    EXPECT_FALSE(Cameras().FreeCameraContainer->IsActiveSelf());
    EXPECT_EQ(Followed()->PlayerRef(), OPPONENT);
    EXPECT_EQ(gfx::Camera::Main(), Rig()->camera);

    const Vec3 left = flier.Position();
    driver.Step(30);
    Cameras().Mode = Mode::Free;
    driver.Step();
    EXPECT_EQ(flier.Position(), left) << "It comes back where it was left.";
}

using TestTrackCamera = RaceJourney;

// The race follows the player at first. E goes on to the next racer and Q back, so the keys E, E,
// Q lead to racers 1, 0 and, wrapping round, 1.
TEST_F(TestTrackCamera, TakesOverTheRigOfPlayerZeroAndMovesItRoundTheRacers) {
    StartRace();
    const auto cameras = Object::Create("TestTrackCamera")->Add<TestTrackCameraController>();
    std::vector<int> announced;
    cameras->EvtChangeBotCameraView.Subscribe(listener,
                                              [&](sim::PlayerSlot racer) { announced.push_back(racer.Index()); });
    driver.Step();
    ASSERT_EQ(ServiceLocator::Get<TestTrackCameraController>(), cameras);
    const auto rig = Scenes::Find<CameraController>();
    const auto followed = [&] {
        return rig->virtualCamera->follow->Get<CameraFollowObject>()->TargetBot()->PlayerRef();
    };

    for (const auto& [key, racer] : {std::pair{Key::E, OPPONENT}, {Key::E, PLAYER}, {Key::Q, OPPONENT}}) {
        driver.PressKey(key);
        EXPECT_EQ(followed(), racer);
    }
    EXPECT_EQ(announced, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(Scenes::FindAll<CameraController>().size(), 1) << "It moves the racer's rig, and makes none.";
}

}  // namespace
}  // namespace tandor::test
