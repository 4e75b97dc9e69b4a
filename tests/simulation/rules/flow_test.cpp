/*
 * Checks the course of a race, from waiting for players through the intro, the countdown and the
 * match to its end, and which systems run along the way. Tests set the inherited players,
 * constants, track and cards first, then create the race and drive it tick by tick. Start goes on
 * to the running match, while Create and CreateWithBoth stop earlier, so that a test can send the
 * intro reports itself. Sending a command runs one tick too, and the tick counts here include it.
 * Events() lists what the latest tick raised, while Raised counts since the race was created.
 */
#include "platform/sim/frame/entity_prototype.h"
#include "simulation/rules/effects/gameplay_effect_system.h"
#include "simulation/rules/flow/gameplay_state_system.h"
#include "simulation/rules/movement/driving_systems.h"
#include "simulation/rules/movement/movement_collision_system.h"
#include "simulation/rules/powers/core_boost_system.h"
#include "simulation/rules/powers/faction_passive_powers_system.h"
#include "simulation/rules/track/obstacles.h"
#include "tests/simulation/rules/race_fixture.h"

namespace tandor::sim::test {
namespace {

class FlowTest : public RaceFixture {
protected:
    /// Steps until the event is raised, and returns the number of its tick.
    template <class E>
    int StepUntil() {
        // The count spans the whole race, so a rise marks the very tick of the event, even when
        // the same event was raised before.
        const int before = Raised<E>();
        while (Raised<E>() == before && frame->Number() < 100000) Step();
        // Also reached at the limit of 100000 ticks, so an event that does not come shows up as a
        // wrong tick number in the caller and not as an endless loop.
        return frame->Number();
    }

    /// The view of the first entity that has the component.
    template <class T>
    std::string ViewOf() {
        // Leaves at the first entity, so the answer speaks for a kind only while its entities
        // share one view. The bot that races a human is therefore looked up by its own entity.
        for (auto [entity, component] : frame->Each<T>()) return frame->Assets().Find(frame->PrototypeOf(entity))->View;
        return "";
    }
};

TEST_F(FlowTest, ARaceRunsFromTheIntroToOneFinish) {
    Start();
    EXPECT_EQ(Raised<EventCinematicIntroStarted>(), 1);
    EXPECT_EQ(Raised<EventCinematicIntroEnded>(), 1);
    EXPECT_EQ(Raised<EventPlayersLoaded>(), 1);
    EXPECT_EQ(Raised<EventCountdownChanged>(), 4);

    // 2800 units to go at 0.5, and the flow sees it a tick later.
    Step(5600);
    EXPECT_EQ(State(), EGameplayState::Match);

    Step();
    // Both racers cover the same distance at the same speed and finish together, so the later of
    // the two is the winner.
    EXPECT_EQ(frame->Events().OfType<EventRaceEnded>().at(0).winner, RIVAL);

    const Fixed stoppedAt = Position(ME);
    // At the speed of the match these ticks would add 250 units. The unchanged position and the
    // count of 1 show that the end stops the driving and is reached once.
    Step(500);
    EXPECT_EQ(Position(ME), stoppedAt);
    EXPECT_EQ(Raised<EventRaceEnded>(), 1);
}

TEST_F(FlowTest, ARaceThatNobodyFinishesWarnsAndThenTimesOut) {
    // With a top speed of 0 neither racer gets to the finish, so only the clock can end this race.
    players[0].maxSpeed = players[1].maxSpeed = 0;
    constants.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES = 0.25_fx;
    constants.RACE_INACTIVITY_TIMEOUT_MINUTES = 0.5_fx;
    CreateWithBoth();
    Send(ME, EndedCurrentCinematicCommand{});
    const int start = StepUntil<EventGameplayLoaded>();
    // A tick is a little under a sixtieth of a second, so each period takes one tick more.
    EXPECT_EQ(StepUntil<EventRaceTimeoutWarning>() - start, 15 * 60);
    // A quarter of a minute takes 901 ticks, and the tick of the start is the first of them, hence
    // 900 ticks later for the warning. Two such periods make 1802 ticks, hence 1801 later for the
    // time-out.
    EXPECT_EQ(StepUntil<EventRaceEnded>() - start, 30 * 60 + 1);
    EXPECT_EQ(Raised<EventRaceTimeoutWarning>(), 1);
    const EventRaceEnded end = frame->Events().OfType<EventRaceEnded>().at(0);
    EXPECT_TRUE(end.raceTimedOut);
    // A time-out without a finisher names no winner, so the slot in the event is not valid here.
    EXPECT_FALSE(end.winner.IsValid());
}

TEST_F(FlowTest, TheTimeOutCountsTheTickInWhichTheMatchStarts) {
    // With both limits at 0 the warning already falls in the tick that starts the match. The
    // time-out comes a tick after it, so the two do not share one.
    constants.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES = constants.RACE_INACTIVITY_TIMEOUT_MINUTES = 0;
    CreateWithBoth();
    Send(ME, EndedCurrentCinematicCommand{});
    StepUntil<EventGameplayLoaded>();
    EXPECT_EQ(Raised<EventRaceTimeoutWarning>(), 1);
    EXPECT_EQ(Raised<EventRaceEnded>(), 0);

    Step();
    EXPECT_TRUE(frame->Events().OfType<EventRaceEnded>().at(0).raceTimedOut);
}

TEST_F(FlowTest, WhoWinsWhenBothFinishInOneTickOrAsTheClockRunsOut) {
    constants.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES = 0.25_fx;
    constants.RACE_INACTIVITY_TIMEOUT_MINUTES = 0.5_fx;
    struct Case {
        int finishesAfter;  // ticks after the match started
        std::vector<PlayerSlot> finishers;
        PlayerSlot winner;
        bool timedOut;
    };
    // Of two who finish in one tick the later racer wins. The warning and the time-out fall 15 · 60 and 30 · 60 + 1
    // ticks after the start.
    const Case cases[] = {
        {100, {ME}, ME, false},
        {100, {ME, RIVAL}, RIVAL, false},
        {15 * 60, {ME}, ME, false},
        {30 * 60 + 1, {RIVAL}, RIVAL, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        CreateWithBoth();
        Send(ME, EndedCurrentCinematicCommand{});
        const int start = StepUntil<EventGameplayLoaded>();
        // Stops one tick short, so that the laps set below are seen by the step that must end the
        // race. In the last case this also checks that 1800 ticks are not yet enough for the
        // time-out.
        Step(each.finishesAfter - 1);
        EXPECT_EQ(Raised<EventRaceEnded>(), 0);
        for (const PlayerSlot finisher : each.finishers)
            Racer(finisher).Lap.CurrentValue = Racer(finisher).Lap.MaxValue;
        Step();
        ASSERT_EQ(frame->Number() - start, each.finishesAfter);
        ASSERT_EQ(Raised<EventRaceEnded>(), 1);
        const EventRaceEnded end = frame->Events().OfType<EventRaceEnded>().at(0);
        EXPECT_EQ(end.winner, each.winner);
        // In the last case the event carries a winner and the time-out flag together, so the flag
        // alone does not mean that nobody won.
        EXPECT_EQ(end.raceTimedOut, each.timedOut);
        // The comparison gives 1 from 900 ticks on and 0 before. The third case finishes in the
        // very tick of the warning, and both events are expected.
        EXPECT_EQ(Raised<EventRaceTimeoutWarning>(), each.finishesAfter >= 15 * 60);
    }
}

TEST_F(FlowTest, AMapWithoutATrackRecordRacesAsItsMapSaysWithoutTheTracksExtras) {
    hasTrackRecord = false;
    // Switched on so that the systems found disabled below can only be off for want of the track
    // record.
    track.ObstaclesEnabled = track.SlipstreamsEnabled = true;
    Start();
    EXPECT_EQ(frame->Singleton<GameplayState>().trackType, ETrackType::Race);
    EXPECT_EQ(Raised<EventCinematicIntroEnded>(), 1);
    EXPECT_EQ(State(), EGameplayState::Match);
    EXPECT_TRUE(frame->IsEnabled<MovementSystem>());
    EXPECT_FALSE(frame->IsEnabled<ObstacleSystem>());
    EXPECT_FALSE(frame->IsEnabled<CoreBoostSystem>());
    EXPECT_FALSE(frame->IsEnabled<SlipstreamSystem>());
    EXPECT_FALSE(frame->IsEnabled<MovementCollisionSystem>());

    const Fixed before = Position(ME);
    // Ten ticks at 0.5 make the 5 units, so driving does not depend on the record.
    Step(10);
    EXPECT_EQ(Position(ME), before + 5);
}

TEST_F(FlowTest, NobodyCanSkipTheIntroForTheOther) {
    Create();
    // Three slots join but the race holds two racers, so the slot with index 2 gets none.
    for (const int slot : {0, 1, 2}) Join(PlayerSlot::FromIndex(slot));
    Step(3);
    EXPECT_EQ(frame->Count<Bot>(), 2);
    for (const PlayerSlot player : {ME, RIVAL}) {
        EXPECT_EQ(frame->Get<PlayerID>(Racer(player).EntityRef), player);
        EXPECT_EQ(Position(player), 0);
        EXPECT_EQ(Racer(player).GetTransform(*frame).TotalPosition.CurrentValue, 0);
        EXPECT_EQ(Lane(player), player.Index());
    }

    Send(ME, EndedCurrentCinematicCommand{.PlayerId = 0, .Skipped = true});
    // A report counts for the slot that sends it, not for the PlayerId written in it. This one
    // names player 1 but comes from ME, so the rival still has to report.
    Send(ME, EndedCurrentCinematicCommand{.PlayerId = 1, .Skipped = true});
    // Nor can one take back a skip: had this watched report counted, the intro would end now.
    Send(ME, EndedCurrentCinematicCommand{.PlayerId = 0, .Skipped = false});
    // An intro whose condition is met closes within two or three ticks, so after 30 the race is
    // plainly still waiting.
    Step(30);
    EXPECT_EQ(State(), EGameplayState::IntroCinematics);

    Send(RIVAL, EndedCurrentCinematicCommand{.PlayerId = 1, .Skipped = true});
    Step(3);
    EXPECT_EQ(State(), EGameplayState::Countdown);
}

TEST_F(FlowTest, TheCountdownStepsOnceASecondAfterATwoSecondPause) {
    CreateWithBoth();
    Send(ME, EndedCurrentCinematicCommand{});
    const int introEnded = StepUntil<EventCinematicIntroEnded>();
    std::vector<int> steps;
    // Each call goes on from the change at which the last one stopped, so the list holds four
    // changes in a row, measured from the end of the intro. After the first they come 60 ticks
    // apart.
    for (int step = 0; step < 4; ++step) steps.push_back(StepUntil<EventCountdownChanged>() - introEnded);
    // A second takes 61 ticks of a little under a sixtieth each, and the first tick after the pause counts nothing.
    EXPECT_EQ(steps, (std::vector{123, 183, 243, 303}));
    EXPECT_EQ(Raised<EventGameplayLoaded>(), 1);
    EXPECT_EQ(State(), EGameplayState::Match);
}

TEST_F(FlowTest, NothingIsSteeredWhileTheRaceWaitsForItsPlayers) {
    Create();
    Join(ME);
    Step();
    ASSERT_EQ(frame->Count<Bot>(), 1);
    // The rival has not joined, so the race waits through all 100 ticks, and the held input must
    // leave neither an effect nor a card event behind.
    Hold(ME, {.Brake = true, .Right = true}, 100);
    EXPECT_EQ(State(), EGameplayState::WaitingForPlayers);
    EXPECT_EQ(frame->Count<GameplayEffect>(), 0);
    EXPECT_EQ(Raised<EventCardEffectCreated>(), 0);
}

TEST_F(FlowTest, SteeringCountsFromTheCountdownOn) {
    for (const bool inTheCountdown : {false, true}) {
        CreateWithBoth();
        if (inTheCountdown) {
            Send(ME, EndedCurrentCinematicCommand{});
            StepUntil<EventCinematicIntroEnded>();
        }
        Send(RIVAL, PlayGameplayInputCommand{CardIDsStatic::MOVE_RIGHT_ID});
        // Ends the intro in the first pass. In the second it is over already, and the repeated
        // report does not disturb the countdown.
        Send(ME, EndedCurrentCinematicCommand{});
        StepUntil<EventGameplayLoaded>();
        Step(60);
        // The rival starts in lane 1. Lane 2 means that the one step to the right was carried out,
        // lane 1 that the early input was dropped and not saved up for the match.
        EXPECT_EQ(Lane(RIVAL), inTheCountdown ? 2 : 1);
    }
}

TEST_F(FlowTest, PassivePowersRunOnlyInARaceWithATekOrABoffRacer) {
    using enum EFactionTypes;
    // One Tek or one Boff racer on either side is enough to switch the system on.
    for (const auto& [mine, theirs, running] :
         {std::tuple{All, All, false}, {Styler, Styler, false}, {Tek, Styler, true}, {All, Boff, true}}) {
        players[0].FactionType = mine;
        players[1].FactionType = theirs;
        Start();
        EXPECT_EQ(frame->IsEnabled<FactionPassivePowersSystem>(), running);

        // The end of the race stops them, and the driving and the effects too.
        Racer(ME).Lap.CurrentValue = Racer(ME).Lap.MaxValue;
        Step();
        EXPECT_EQ(State(), EGameplayState::MatchEnd);
        EXPECT_FALSE(frame->IsEnabled<FactionPassivePowersSystem>());
        EXPECT_FALSE(frame->IsEnabled<MovementSystem>());
        EXPECT_FALSE(frame->IsEnabled<GameplayEffectSystem>());
        // The track's own systems stay on.
        EXPECT_TRUE(frame->IsEnabled<CoreBoostSystem>());
        EXPECT_TRUE(frame->IsEnabled<MovementCollisionSystem>());
    }
}

TEST_F(FlowTest, TheRankingComparesLapsThenPositionsAndATieGoesToTheFirstRacer) {
    Start();
    // A lead in laps outweighs positions, as with 100 on lap 1 against 900 on lap 0. The last row
    // expects the first racer to lead from position 1000 of lap 0 against position 0 of lap 1, so
    // the lap numbers set here do not decide it alone.
    for (const auto& [mine, theirs, iLead] : {std::tuple{std::pair{0, 300}, std::pair{0, 200}, true},
                                              {{0, 100}, {0, 200}, false},
                                              {{1, 100}, {0, 900}, true},
                                              {{0, 200}, {0, 200}, true},
                                              {{0, 1000}, {1, 0}, true}}) {
        Racer(ME).Lap.CurrentValue = mine.first;
        Racer(RIVAL).Lap.CurrentValue = theirs.first;
        Place(ME, mine.second, 0);
        Place(RIVAL, theirs.second, 2);
        Racer(ME).IsStunned = Racer(RIVAL).IsStunned = true;
        Step();
        EXPECT_EQ(Racer(ME).PositionInRace, iLead ? 0 : 1);
        EXPECT_EQ(Racer(RIVAL).PositionInRace, iLead ? 1 : 0);
    }
}

TEST_F(FlowTest, TakenPipsComeBackAtTheNextCheckOfTheMatch) {
    constants.NUM_PULSE_PIPES = 1;
    constants.PULSE_PIPS_RESET_TIME_IN_SECONDS = 40;
    track.PulsePipCount = 1;
    Start();
    // Start returns one tick after the match has begun, so the period is counted from the tick
    // before.
    const int matchStart = frame->Number() - 1;
    for (PulsePipData& pip : frame->All<PulsePipData>()) {
        pip.isActive = false;
        // Keeps the pip out of the racers' way: 40 ticks at 0.5 carry them only 20 units, so they
        // cannot take it again as it comes back.
        pip.position = 900;
    }
    // One pip exists, so looking at the first is enough. The loop below gives up at tick 1000,
    // which a wait of 40 real seconds, some 2400 ticks, would run into.
    const auto taken = [&] { return (*frame->All<PulsePipData>()).isActive == false; };
    while (taken() && frame->Number() < 1000) Step();
    // The check runs every 40 ticks, not seconds.
    EXPECT_EQ(frame->Number() - matchStart, 40);
}

TEST_F(FlowTest, TheRaceClockTicksOnceASecond) {
    Start();
    // Calls the timer without stepping the frame, so the events of both seconds gather in one
    // tick's list. 60 ticks fall just short of a second, hence 61 calls for each.
    for (int tick = 0; tick < 2 * 61; ++tick) UpdateRaceTimer(*frame);
    EXPECT_EQ(frame->Events().OfType<EventRaceTimerTick>().size(), 2);
}

TEST_F(FlowTest, TheIntroWaitsForEveryPresentHumanOrThirtyFiveSeconds) {
    struct Row {
        bool rivalIsABot;
        std::optional<bool> mine, theirs;  // skipped or watched to the end, or no report
        int endsAfter;
        int skips = 0;
    };
    // The closing wait takes two ticks, and a tick more when one has watched the intro to its end and another has yet
    // to report. The longest wait is 35 seconds of ticks a little under a sixtieth long, and a lone skip is told every
    // tick of it.
    for (const auto& [rivalIsABot, mine, theirs, endsAfter, skips] :
         {Row{false, {}, {}, 35 * 60 + 3}, Row{false, false, {}, 3}, Row{false, true, {}, 35 * 60 + 3, 35 * 60 + 1},
          Row{false, true, true, 2, 2}, Row{true, true, {}, 2, 1}}) {
        players[1].isBot = rivalIsABot;
        Create();
        Join(ME);
        Join(RIVAL);
        Step(2);
        if (mine) Send(ME, EndedCurrentCinematicCommand{.PlayerId = 0, .Skipped = *mine});
        if (theirs) Send(RIVAL, EndedCurrentCinematicCommand{.PlayerId = 1, .Skipped = *theirs});
        // A sent report takes a tick of its own. A row without one steps a tick here instead, so
        // that its count also starts from the third tick after the joins.
        if (!mine && !theirs) Step();
        const int reported = frame->Number();
        const int ended = StepUntil<EventCinematicIntroEnded>();
        // The full wait of 2101 ticks and the 2 closing ones make 2103. One watched report ends
        // the wait for both racers, one skip does not, and a bot is not waited for at all.
        EXPECT_EQ(ended - reported, endsAfter);
        EXPECT_EQ(Raised<EventCinematicIntroSkipped>(), skips);
    }
}

TEST_F(FlowTest, EachEntityComesWithTheViewOfItsKind) {
    constants.NUM_PULSE_PIPES = 1;
    track.PulsePipCount = 1;
    const int mine = AddCard({}, EBehaviourType::Deploy, {.Id = "mine", .TrapCount = 1, .LifetimeDuration = 600});
    const int dart = AddCard({Effect(Type::Damage, 10)}, EBehaviourType::Directional,
                             {.Id = "dart", .LifetimeDuration = 600, .ProjectileMaxSpeed = 1});
    // This card is not played, and its behaviour is Self. Its IntId is what must earn it a trap
    // prototype, which is looked up under the card's Id.
    AddCard({}, EBehaviourType::Self, {.Id = "flame", .IntId = CardIDsStatic::INTERCEPTION_FLAME_TRAP_ID});
    players[1].isBot = true;
    Start();
    EXPECT_NE(frame->Assets().Find<EntityPrototype>("Resources/DB/EntityPrototypes/Traps/Trap-flame|EntityPrototype"),
              nullptr);
    EXPECT_EQ(frame->Assets().Find<EntityPrototype>("Resources/DB/EntityPrototypes/Traps/Trap-card-0|EntityPrototype"),
              nullptr);
    // The trap and the projectile exist only once their cards are played, so this has to come
    // before their views are read.
    Play(ME, mine);
    Play(ME, dart);
    EXPECT_EQ(ViewOf<PlayerID>(), "MultiplayerPlayerView");
    EXPECT_EQ(ViewOf<PulsePipe>(), "PulsePipeView");
    EXPECT_EQ(ViewOf<Trap>(), "Trap-mine");
    EXPECT_EQ(ViewOf<Projectile>(), "dart-projectile");
    EXPECT_EQ(frame->Assets().Find(frame->PrototypeOf(Racer(RIVAL).EntityRef))->View, "MultiplayerBotView");
}

TEST_F(FlowTest, DecksAreMadeOfKnownCardsOnlyAndABotWithoutOneTakesOneOfTheDatabase) {
    const int other = AddCard({});
    for (const bool hasADeck : {false, true}) {
        // No card has the ID 999, so one of the two entries is left for the hand.
        players[0].selectedDeckCardIDs = {{FILLER_CARD, 999}};
        // Replaces the whole record, so the pass without a deck starts with none.
        players[1] = {.isBot = true, .durability = 100};
        if (hasADeck) players[1].selectedDeckCardIDs = {{other}};
        Start();
        EXPECT_EQ(frame->Resolve(GetDeck(*frame, ME).cardsInHand).size(), 1);
        // The parentheses make two copies of the filler card, which is the deck expected from the
        // database, while the braces make a list of one card.
        EXPECT_EQ(frame->GetPlayerData(RIVAL)->selectedDeckCardIDs,
                  hasADeck ? std::vector{other} : std::vector(2, FILLER_CARD));
    }
}

TEST_F(FlowTest, TheMatchStartHandsOutEachRacersDeckAndAPlayersDeckIsItsLast) {
    CreateWithBoth();
    Send(ME, EndedCurrentCinematicCommand{});
    StepUntil<EventGameplayLoaded>();
    // Read before the next step, because the list of events holds those of one tick.
    const auto handedOut = frame->Resolve(frame->Events().OfType<EventGameplayLoaded>().at(0).data.playerAndDeck);
    ASSERT_EQ(handedOut.size(), RACER_COUNT);
    for (const PlayerAndDeck& entry : handedOut) {
        EXPECT_EQ(entry.deck.playerID, entry.playerRef);
        EXPECT_EQ(entry.deck.cardsInHand, GetDeck(*frame, entry.playerRef).cardsInHand);
    }

    EXPECT_EQ(GetPlayerDeck(*frame, RIVAL), &GetDeck(*frame, RIVAL));
    EXPECT_EQ(GetPlayerDeck(*frame, PlayerSlot::FromIndex(2)), nullptr);
    // A second deck for the same racer, on an entity of its own. The check compares addresses, so
    // it tells which of the two decks is returned, whatever they contain.
    const Deck& second = frame->Add(frame->Create(), Deck{.playerID = RIVAL});
    EXPECT_EQ(GetPlayerDeck(*frame, RIVAL), &second);
}

}  // namespace

}  // namespace tandor::sim::test
