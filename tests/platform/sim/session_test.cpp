/*
 * Drives a whole SimGame and checks what reaches its event handlers, its tick source and its
 * frames. Locally the clock alone moves the race. Online, ManualSource records what the game
 * submits, and a test decides which ticks to confirm with Append, and when. RunTo then sets the
 * target and updates once, which takes in the confirmed ticks, rolls back where a guess was wrong
 * and predicts onwards. Listeners are subscribed before the ticks they are to hear.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/sim/session/tick_source.h"
#include "simulation/model/sim_dispatcher.h"
#include "simulation/model/sim_game.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/toy_race.h"

namespace tandor::sim::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

/// A server that confirms ticks only when the test says so.
class ManualSource : public RecordedTickSource {
public:
    int target = 0;
    int delay = 0;
    // A later submission for the same tick replaces the earlier one, so this holds the last input
    // sent for each tick.
    std::map<int, TickInput> submitted;
    // The lag test also stores its own expected value here, under a negative key that no tick
    // uses.
    std::map<int, std::uint64_t> checksums;

    int TargetTick() const override { return target; }
    int InputDelay() const override { return delay; }
    void Submit(int tick, const TickInput& local) override { submitted[tick] = local; }
    void ReportChecksum(int tick, std::uint64_t checksum) override { checksums[tick] = checksum; }
};

class SessionTest : public testing::Test, public Tracked {
protected:
    void StartLocal(RaceSetup setup = ToySetup<ToyRules>(), int forcedRollbackTicks = 0) {
        game = std::make_shared<SimGame>(
            std::move(setup), std::make_shared<LocalTickSource>(), &dispatcher,
            SessionOptions{.localPlayers = {FIRST, SECOND}, .forcedRollbackTicks = forcedRollbackTicks});
        // An empty record for each of the two local players lets both take part from the first
        // tick.
        game->SendPlayerData(FIRST, {});
        game->SendPlayerData(SECOND, {});
    }

    void StartOnline(SessionOptions options = {.mode = SessionMode::Multiplayer, .localPlayers = {FIRST}}) {
        server = std::make_shared<ManualSource>();
        game = std::make_shared<SimGame>(ToySetup<ToyRules>(), server, &dispatcher, std::move(options));
    }

    /// Both racers exist, and tick 1 is verified.
    void StartJoined() {
        StartOnline();
        TickInput joining = Idle();
        // Player records travel inside a tick's input, so the two racers arrive through the same
        // path as any other confirmed tick.
        joining[0].record = joining[1].record = RuntimePlayer{}.ToByteArray();
        server->Append(joining);
        game->Update();
    }

    // Two players are present and press nothing. The other slots stay absent.
    static TickInput Idle() { return {PlayerTick{.present = true}, PlayerTick{.present = true}}; }

    // This makes a single update, which may stop short of the target because of the limits on
    // prediction and on ticks per update.
    void RunTo(int tick) {
        server->target = tick;
        game->Update();
    }

    /// The ticks of the events of one type, as they are delivered.
    template <class E>
    std::vector<int>& Heard() {
        // References into a std::map stay valid as entries are added, so both the handler and the
        // caller may keep this one. Calling this twice for one type would record each event twice.
        auto& ticks = heard[E::ID];
        dispatcher.On<E>().Subscribe(*this, [&ticks](const E& event) { ticks.push_back(event.Tick); });
        return ticks;
    }

    std::vector<int>& Verdicts(Event<const EventKey&>& verdict, int key) {
        // The verdict lists share the map with the event lists, so callers pass negative keys to
        // stay apart from the event ids.
        auto& ticks = heard[key];
        verdict.Subscribe(*this, [&ticks](const EventKey& settled) { ticks.push_back(settled.Tick); });
        return ticks;
    }

    // Members are destroyed in reverse order. The dispatcher comes before the game because the
    // game holds a pointer to it.
    SimDispatcher dispatcher;
    std::shared_ptr<ManualSource> server;
    std::shared_ptr<SimGame> game;
    std::map<int, std::vector<int>> heard;
};

TEST_F(SessionTest, ALocalRaceFollowsTheClockAndTakesOneCommandForEachTick) {
    const auto& played = Heard<EventCardPlayed>();
    StartLocal();
    for (int i = 0; i < Session::MAX_QUEUED_COMMANDS; ++i) EXPECT_TRUE(game->SendCommand(PlayCardCommand{i}));
    EXPECT_FALSE(game->SendCommand(PlayCardCommand{}));
    // Only the two local players may send commands, and this slot is neither of them.
    EXPECT_FALSE(game->SendCommand(PlayerSlot::FromIndex(2), PlayCardCommand{}));

    // At 60 ticks a second, 0.05 seconds make 3 ticks, and each takes one command from the queue.
    game->Update(0.05);
    EXPECT_THAT(played, ElementsAre(1, 2, 3));
    // One second in 144 updates of less than half a tick each must still give 60 ticks, 3 + 60 =
    // 63, so the remainder has to carry over between updates.
    for (int i = 0; i < 144; ++i) game->Update(1.0 / 144);
    EXPECT_EQ(game->Verified().Number(), 63);
    // Without a remote player there is nothing to predict, so both names lead to the same frame.
    EXPECT_EQ(&game->Predicted(), &game->Verified());
}

TEST_F(SessionTest, EverySlotGetsInputOnEveryTickWithItsPlayerAsGiven) {
    dispatcher.PollInput.Subscribe(*this, [](InputPoll& poll) {
        if (poll.Tick <= 2) poll.SetInput(Input{.PlayerRef = FIRST, .Left = true});
    });
    StartLocal();
    // The reference is taken before the first tick and read after each update. It belongs to the
    // second slot, whose PlayerRef still has to be FIRST, as the handler set it.
    const Input& input = game->Verified().GetPlayerInput(1);

    game->Update();
    EXPECT_EQ(input.PlayerRef, FIRST);
    // Left counts as pressed on tick 1 only, is merely held on tick 2, and is up on tick 3, where
    // the handler sets nothing.
    EXPECT_TRUE(input.Left.WasPressed());
    game->Update();
    EXPECT_TRUE(input.Left.IsDown() && !input.Left.WasPressed());
    game->Update();
    EXPECT_FALSE(input.PlayerRef.IsValid() || input.Left.IsDown());
    EXPECT_TRUE(game->Verified().IsPlayerPresent(SECOND));
    EXPECT_FALSE(game->Verified().IsPlayerPresent(PlayerSlot::FromIndex(2)));
}

TEST_F(SessionTest, AfterAMispredictionSyncedEventsArriveOnceAndWithdrawnOnesAreCancelled) {
    const auto& synced = Heard<EventCardPlayed>();
    const auto& early = Heard<EventCardStolen>();
    const auto& confirmed = Verdicts(dispatcher.EventConfirmed, -1);
    const auto& cancelled = Verdicts(dispatcher.EventCancelled, -2);
    StartJoined();

    // Each predicted tick takes one command, so the cards go into ticks 2 and 3. EventCardStolen
    // is heard at once from the prediction, whereas EventCardPlayed waits until its tick is
    // verified.
    game->SendCommand(PlayCardCommand{1});
    game->SendCommand(PlayCardCommand{2});
    RunTo(6);
    EXPECT_THAT(early, ElementsAre(2, 3));
    EXPECT_THAT(synced, IsEmpty());

    // The first card is in time. The second comes late, and is put into tick 4.
    server->Append(server->submitted[2]);
    server->Append(Idle());
    server->Append(server->submitted[3]);
    RunTo(6);
    // Tick 2 came as predicted. Tick 3 came without its card, which takes one rollback, and tick 4
    // is settled in the same update.
    EXPECT_EQ(game->Rollbacks(), 1);
    EXPECT_THAT(synced, ElementsAre(2, 4));
    // The event of tick 3 has already been heard and cannot be taken back, so it stays in this
    // list and is cancelled by its key instead.
    EXPECT_THAT(early, ElementsAre(2, 3, 4));
    EXPECT_THAT(confirmed, ElementsAre(2, 4));
    EXPECT_THAT(cancelled, ElementsAre(3));
    EXPECT_EQ(game->Predicted().Number(), 6);
}

TEST_F(SessionTest, EqualEventsOfOneTickAreDeliveredOnce) {
    const auto& collisions = Heard<EventBotCollision>();
    // Both local slots get the same input, and the tick yields two equal events. The frame keeps
    // both, but handlers hear only one.
    dispatcher.PollInput.Subscribe(*this, [](InputPoll& poll) { poll.SetInput(Input{.Brake = true}); });
    StartLocal();
    game->Update();
    EXPECT_EQ(game->Verified().Events().OfType<EventBotCollision>().size(), 2u);
    EXPECT_THAT(collisions, ElementsAre(1));
}

TEST_F(SessionTest, TheEndOfTheRaceWaitsForItsTickToBeVerified) {
    const auto& ended = Heard<EventRaceEnded>();
    StartJoined();
    game->SendCommand(ActivateCoreBoosterCommand{});
    RunTo(5);
    // Tick 2 has been predicted with the end of the race in it, but a wrong guess must not end a
    // race, so nothing is heard before the server confirms it.
    EXPECT_THAT(ended, IsEmpty());
    server->Append(server->submitted[2]);
    RunTo(5);
    EXPECT_THAT(ended, ElementsAre(2));
}

TEST_F(SessionTest, PredictionStallsAtItsLimitAndRightGuessesCostNoRollback) {
    constexpr int LIMIT = Session::MAX_PREDICTED_TICKS;
    StartJoined();
    server->delay = 2;
    RunTo(100);
    // Tick 1 is the last verified one, so prediction stops LIMIT ticks after it, however far away
    // the target is.
    EXPECT_EQ(game->Predicted().Number(), 1 + LIMIT);
    // With a delay of 2, input is sent two ticks ahead of the predicted one: 1 + LIMIT + 2.
    EXPECT_EQ(server->submitted.rbegin()->first, 3 + LIMIT);

    // Five confirmed ticks move the verified frame to 6 and the limit with it. The second player
    // had been guessed as idle, so nothing has to be replayed.
    for (int i = 0; i < 5; ++i) server->Append(Idle());
    RunTo(100);
    EXPECT_EQ(game->Predicted().Number(), 6 + LIMIT);
    EXPECT_EQ(game->Rollbacks(), 0);
}

TEST_F(SessionTest, UnderUnevenLagBothFramesEndWhereAStraightRunDoes) {
    dispatcher.PollInput.Subscribe(*this, [](InputPoll& poll) { poll.Bits = ToyTick(poll.Tick)[0].input; });
    StartOnline();
    SimFrame straight(ToySetup<ToyRules>());
    for (int tick = 1; tick <= 300; ++tick) {
        // The lag swings between 0 and 15 ticks. At tick 7 it is 49 % 16 = 1, so 6 ticks are
        // known, and at tick 8 it is 8, so none is added. On such turns the loop does nothing, as
        // confirmed ticks are never taken back.
        for (const int known = tick - tick * 7 % 16; straight.Number() < known;) {
            server->Append(ToyTick(straight.Number() + 1));
            RunToy(straight, 1);
            if (straight.Number() == 240) server->checksums[-240] = straight.Checksum();
        }
        RunTo(tick);
        if (straight.Number() < 2) continue;

        // What is predicted must be what the latest guesses give from the verified frame.
        const auto expected = straight.Clone();
        while (expected->Number() < game->Predicted().Number()) {
            TickInput guess = server->submitted.at(expected->Number() + 1);
            // The second player is guessed to go on with the last confirmed input. Only presence
            // and input are carried over, as a command or a record must not happen again on each
            // guessed tick.
            guess[1] = {.present = true, .input = ToyTick(straight.Number())[1].input};
            expected->Step(guess);
        }
        ASSERT_EQ(game->Predicted().Checksum(), expected->Checksum()) << tick;
    }
    // This makes sure that the lag did cause wrong guesses. Without rollbacks the comparisons
    // above would prove little.
    EXPECT_GT(game->Rollbacks(), 10);
    EXPECT_EQ(game->Verified().Checksum(), straight.Checksum());
    EXPECT_EQ(server->checksums.at(240), server->checksums.at(-240));
}

TEST_F(SessionTest, ARejoinCatchesUpInPortionsAndSilentlyThroughWhatItHadHeard) {
    const auto& played = Heard<EventCardPlayed>();
    StartOnline({.mode = SessionMode::Multiplayer, .localPlayers = {FIRST}, .silentThroughTick = 693});
    for (int tick = 1; tick <= 700; ++tick) server->Append(ToyTick(tick));

    RunTo(702);
    // One update works off only a portion of the 700 waiting ticks, and nothing is submitted while
    // the game is still behind.
    EXPECT_EQ(game->Verified().Number(), Session::MAX_TICKS_PER_UPDATE);
    EXPECT_THAT(server->submitted, IsEmpty());
    while (game->Verified().Number() < 700) RunTo(702);
    // Events up to tick 693 were heard before the rejoin and stay silent. Those of 695 and 700 are
    // new.
    EXPECT_THAT(played, ElementsAre(695, 700));
    EXPECT_EQ(server->submitted.begin()->first, 701);
    EXPECT_THAT(server->checksums, IsEmpty()) << "What it had heard was checked before";
    for (int tick = 701; tick <= 720; ++tick) server->Append(ToyTick(tick));
    RunTo(721);
    EXPECT_THAT(server->checksums, ElementsAre(Key(720)));
}

TEST_F(SessionTest, ASpectatorSendsNothingAndCanExplainAMismatch) {
    StartOnline({.mode = SessionMode::Spectating, .localPlayers = {FIRST}});
    for (int tick = 1; tick <= 65; ++tick) server->Append(ToyTick(tick));
    RunTo(70);
    EXPECT_FALSE(game->SendCommand(FIRST, PlayCardCommand{}));
    EXPECT_THAT(server->submitted, IsEmpty());

    SimFrame cheater(ToySetup<ToyRules>());
    // This run matches the spectator's up to tick 60 and then differs in one field. The game is
    // already at tick 65, so it has to recall an older state to compare.
    RunToy(cheater, 60);
    (*cheater.All<Bot>()).Kills = 9;
    SimBitStream theirs;
    cheater.Write(theirs);
    EXPECT_THAT(game->DescribeMismatch(60, theirs.Written()),
                HasSubstr("Kills = 0\n\nOnly in their frame:\nBot of E1.1.Kills = 9\n"));
    // Two bytes are no readable frame. The answer is a text that says so, not an exception.
    EXPECT_THAT(game->DescribeMismatch(60, Bytes{1, 2}), HasSubstr("cannot be compared"));
}

TEST_F(SessionTest, ABadOrRepeatedPlayerRecordIsDropped) {
    StartJoined();
    TickInput tick = Idle();
    // The first player has joined already, so a second record must neither change the data nor add
    // a racer. The single byte in slot 2 is no valid record, so no third racer appears either.
    tick[0].record = RuntimePlayer{.isBot = true}.ToByteArray();
    tick[2].record = {0xFF};
    server->Append(tick);
    const tandor::test::LogCapture log;
    game->Update();
    EXPECT_EQ(game->Verified().Count<Bot>(), 2);
    EXPECT_FALSE(game->Verified().GetPlayerData(FIRST)->isBot);
    EXPECT_EQ(log.Count("The record of player 2 was dropped"), 1);
}

/// Keeps a count where no rollback reaches it.
class Forgetful : public EntitySystem<Bot> {
    // The count lives in the system object, so replayed ticks go on counting where the first pass
    // got the old numbers. With two bots the first one gets 1, 3, 5, 7, and a replay gives it a
    // higher number than 7.
    void UpdateEntity(SimFrame&, EntityHandle, Bot& bot) override { bot.Willpower = ++_calls; }

    int _calls = 0;
};

TEST_F(SessionTest, ForcedRollbackFindsStateOutsideTheFrame) {
    const tandor::test::LogCapture log;
    // A forced rollback replays ticks with the same input and compares the results. The toy rules
    // keep their state in the frame, so this first race shows no difference.
    StartLocal(ToySetup<ToyRules>(), 4);
    game->SendCommand(PlayCardCommand{});
    game->Update(0.2);
    EXPECT_FALSE(game->Desync());

    StartLocal(ToySetup<ToyRules, Forgetful>(), 4);
    game->Update(0.2);
    EXPECT_THAT(game->Desync(), testing::Optional(HasSubstr("Willpower = 7")));
}

TEST_F(SessionTest, AHandlerMayShutTheGameDownAndDropIt) {
    // The handler drops the last reference of the test while the game is still inside Update, so
    // the game has to stay alive until that call returns.
    dispatcher.SubscribeOnce<EventCardPlayed>(*this, [this](const EventCardPlayed& event) {
        event.Game().Shutdown();
        game.reset();
    });
    const auto& later = Heard<EventCardStolen>();
    int stops = 0;
    dispatcher.GameStopped.Subscribe(*this, [&] { ++stops; });

    // The second game shows that subscriptions outlast the first, except for the one that is spent.
    for (int round = 0; round < 2; ++round) {
        StartLocal();
        game->SendCommand(PlayCardCommand{});
        game->Update(0.1);
        EXPECT_EQ(game == nullptr, round == 0);
    }
    // Only the second game delivers this event. The first was shut down by the handler of an event
    // in the same tick, and nothing may be delivered after that.
    EXPECT_THAT(later, ElementsAre(1));
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace tandor::sim::test
