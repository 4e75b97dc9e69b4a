/*
 * Exercises the frame that holds a race's entities, their components and the collections those
 * refer to. Many tests store a number in a Trap's EndFrame and read the numbers back in iteration
 * order, so that one list shows both what survived and in which order. Others step several frames
 * side by side and compare checksums, since frames given the same input must agree after a clone,
 * a read or a shortage. Witness then records when systems and signals run, and the last tests
 * build entities from prototypes and from a map.
 */
#include <gmock/gmock.h>

#include "tests/support/main/log_capture.h"
#include "tests/support/toy_race.h"

namespace tandor::sim::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// EndFrame serves only as a label here, which Marks reads back without needing the handle.
EntityHandle AddTrap(Frame& frame, int mark) {
    const EntityHandle entity = frame.Create();
    frame.Add(entity, Trap{.EndFrame = mark});
    return entity;
}

std::vector<int> Marks(const Frame& frame) {
    std::vector<int> marks;
    for (const Trap& trap : frame.All<Trap>()) marks.push_back(trap.EndFrame);
    return marks;
}

// Order belongs to the components, not to the slots. Mark 4 takes over the slot of mark 1 and
// still comes last, so the list reads 2, 3, 4.
TEST(Frame, ComponentsKeepTheirOrderOfCreationWhenSlotsAreReused) {
    SimFrame frame(ToySetup());
    const EntityHandle first = AddTrap(frame, 1);
    const EntityHandle second = AddTrap(frame, 2);
    AddTrap(frame, 3);
    frame.Destroy(first);
    frame.Step();

    const EntityHandle reused = AddTrap(frame, 4);
    EXPECT_EQ(reused.Index, first.Index);
    // The old handle has the same index as the reused one but means an entity that is gone.
    // Destroying it again must not touch the new owner of the slot, so mark 4 has to survive.
    frame.Destroy(first);
    EXPECT_THAT(Marks(frame), ElementsAre(2, 3, 4));
    EXPECT_EQ(frame.Find<Trap>(first), nullptr);
    // Get demands a component that the entity has, and Add one that it lacks. Find is the call
    // that answers a miss with null.
    EXPECT_THROW(frame.Get<Bot>(second), SimError);
    EXPECT_THROW(frame.Add<Trap>(second), SimError);
}

// Trace: at mark 1 the loop destroys entities 1 and 2 and creates 10, then it skips 2, and at mark
// 3 it creates 30. Entities created on the way are not visited, or the loop would feed itself
// without end.
TEST(Frame, ALoopSurvivesDestroyingAndCreatingUnderItsReference) {
    SimFrame frame(ToySetup());
    AddTrap(frame, 1);
    const EntityHandle second = AddTrap(frame, 2);
    AddTrap(frame, 3);

    std::vector<int> visited;
    for (auto [entity, trap] : frame.Each<Trap>()) {
        frame.Destroy(entity);
        frame.Destroy(second);
        AddTrap(frame, trap.EndFrame * 10);
        // The reference is read once more after its entity was destroyed and another trap was
        // added, so neither step may move or overwrite the component while the loop is on it.
        visited.push_back(trap.EndFrame);
    }
    EXPECT_THAT(visited, ElementsAre(1, 3));
    EXPECT_THAT(Marks(frame), ElementsAre(10, 30));
    EXPECT_EQ(frame.Count<Trap>(), 2);
}

TEST(Frame, RemovingAComponentForgetsItsCollectionsWithoutFreeingThem) {
    SimFrame frame(ToySetup());
    const EntityHandle entity = AddTrap(frame, 1);
    GameplayState& state = frame.Add<GameplayState>(entity);
    frame.Add<Bot>(entity);
    const auto positions = frame.Allocate(state.obstaclePositions);
    positions.Add(5);

    // GameplayState is a singleton, so a second one is refused even on another entity.
    EXPECT_THROW(frame.Add<GameplayState>(frame.Create()), SimError);
    EXPECT_TRUE(frame.Remove<GameplayState>(entity));
    // This reads the component through a reference taken before its removal. Its handle must be
    // null by then, while the list that it led to still holds the 5.
    EXPECT_FALSE(state.obstaclePositions.IsValid());
    EXPECT_EQ(positions[0], 5);
    // The list is still allocated, but no component leads to it any more, which makes it the one
    // collection that is live and not reachable.
    EXPECT_EQ(frame.LiveCollections() - frame.ReachableCollections(), 1);
    EXPECT_EQ(frame.FindSingleton<GameplayState>(), nullptr);
    EXPECT_TRUE(frame.Find<Trap>(entity) && frame.Find<Bot>(entity));
}

TEST(Frame, CollectionsKeepTheirOrderAndAFreedOneStaysEmpty) {
    SimFrame frame(ToySetup());
    FrameList<int> handle;
    const auto list = frame.Allocate(handle, 1);
    for (int i = 1; i <= 4; ++i) list.Add(i);
    // The list goes from 1, 2, 3, 4 to 9, 1, 2, 3, 4, and RemoveAt(2) then takes out the 2. Index
    // 4 is now one past the end and throws.
    list.Insert(0, 9);
    list.RemoveAt(2);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(9, 1, 3, 4));
    EXPECT_THROW(list[4], SimError);

    frame.Free(handle);
    // The new list is allocated through the same handle and may take over the freed memory. The
    // old view must notice this and stay empty, not show the 7.
    frame.Allocate(handle).Add(7);
    EXPECT_TRUE(list.empty());
    EXPECT_THROW(list.Add(1), SimError);
    // The same pointer under another element type resolves to an empty list, so memory is not read
    // as a type that it does not hold.
    EXPECT_TRUE(frame.Resolve(FrameList<Bot>{handle.Ptr}).empty());

    FrameDictionary<int, int> pairs;
    const auto dictionary = frame.Allocate(pairs);
    for (const int key : {5, 2, 8}) dictionary.Set(key, key * 10);
    EXPECT_FALSE(dictionary.TryAdd(8, 0));
    EXPECT_TRUE(dictionary.Remove(5));
    // Removing the first pair must close the gap in order. Moving the last pair into it would put
    // 8 in front.
    EXPECT_EQ(dictionary.begin()->Key, 2);
    // The value is still 80, so the failed TryAdd did not overwrite it.
    EXPECT_EQ(*std::as_const(frame).Resolve(pairs).Find(8), 80);
}

TEST(Frame, MemoryIsReusedSoALongRaceDoesNotGrow) {
    SimFrame frame(ToySetup<ToyRules>());
    RunToy(frame, 200);
    // The first 200 ticks let the race reach its full use of memory. After that, ten times as many
    // ticks may not add a single byte.
    const std::size_t used = frame.UsedBytes();
    RunToy(frame, 2000);
    EXPECT_EQ(frame.UsedBytes(), used);
    EXPECT_EQ(frame.LiveCollections(), frame.ReachableCollections());
}

TEST(Frame, RunningOutIsLoggedAndTheRaceGoesOnAlikeEverywhere) {
    // Each round makes one resource scarce, first entity slots and then heap bytes. The copy is
    // taken after 5 ticks, before the log is watched.
    for (const SimulationConfig limits : {SimulationConfig{.EntityCapacity = 8}, SimulationConfig{.HeapBytes = 8000}}) {
        RaceSetup setup = ToySetup<ToyRules>();
        setup.Config.SimulationConfig = setup.Assets.Add("limits", limits);
        SimFrame frame(std::move(setup));
        RunToy(frame, 5);
        const auto copy = frame.Clone();

        tandor::test::AllowLoggedException("The frame");
        const tandor::test::LogCapture log;
        RunToy(frame, 200);
        RunToy(*copy, 200);
        EXPECT_GT(log.Count(limits.EntityCapacity == 8 ? "too many entities" : "heap is full"), 0);
        // Running out has to be as repeatable as the rest of a step. If the copy failed at another
        // point or in another way, the two checksums would part.
        EXPECT_EQ(copy->Checksum(), frame.Checksum());
    }
}

TEST(Frame, ACopyAndAFrameReadBackStepOnIdentically) {
    SimFrame frame(ToySetup<ToyRules>());
    RunToy(frame, 100);
    const auto copy = frame.Clone();

    SimBitStream written;
    frame.Write(written);
    // Another seed and 30 ticks of its own make this frame differ from the one to be read, so
    // anything that Read failed to replace would show up below.
    SimFrame restored(ToySetup<ToyRules>(/*seed=*/8));
    RunToy(restored, 30);
    SimBitStream reading(written.Written());
    restored.Read(reading);

    // The frames are compared at ticks 100, 170 and 240, since a difference in hidden state may
    // show only after more steps.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(copy->Checksum(), frame.Checksum());
        EXPECT_EQ(restored.Checksum(), frame.Checksum());
        EXPECT_EQ(restored.Dump(), frame.Dump());
        for (Frame* each : std::initializer_list<Frame*>{&frame, copy.get(), &restored}) RunToy(*each, 70);
    }

    SimBitStream cutShort(ByteSpan(written.Written()).first(written.Written().size() - 1));
    EXPECT_THROW(restored.Read(cutShort), CorruptData);
}

TEST(Frame, TheChecksumSeesNestedContentAndPlayerRecordsButNotPadding) {
    SimFrame frame(ToySetup<ToyRules>());
    RunToy(frame, 20);
    const auto before = frame.Clone();

    Bot& bot = *frame.All<Bot>();
    // The test counts on byte 3 of a Bot being padding. A change of its layout that puts a field
    // there makes the next check fail.
    reinterpret_cast<unsigned char*>(&bot)[3] ^= 0xFF;
    EXPECT_EQ(frame.Checksum(), before->Checksum());

    const auto stacks = frame.Resolve(frame.Singleton<GameplayEffectData>().botToEffectStackDict);
    // The changed number lies two dictionaries deep, so the checksum has to follow handles inside
    // the values of a collection as well.
    frame.Resolve(stacks.begin()->Value.effectStacksEndFrame).Set(EEffectTypeBehavior::Stun, 1.5_fx);
    EXPECT_NE(frame.Checksum(), before->Checksum());
    EXPECT_THAT(
        DescribeMismatch(frame, *before),
        testing::StartsWith("Only in our frame:\nGameplayEffectData of "
                            "E0.1.botToEffectStackDict[0].Value.effectStacksEndFrame[0].Value = 1.5\n\nOnly in their"));

    frame.CopyFrom(*before);
    // Player records are kept apart from the components, so they need a check of their own. The
    // copy before it takes back the earlier change, so that only the record can make the
    // difference.
    frame.SetPlayerData(FIRST, {.isBot = true});
    EXPECT_NE(frame.Checksum(), before->Checksum());
    frame.CopyFrom(*before);
    EXPECT_FALSE(frame.GetPlayerData(FIRST)->isBot);
}

/// Writes its number into the frame when it runs, and when it hears of damage. System 1 echoes the damage once.
template <int Number>
class Witness : public SimSystem, public ISignalOnDamageTaken {
    bool StartEnabled() const override { return Number != 2; }
    void OnInit(SimFrame& frame) override { AddTrap(frame, -Number); }
    void Update(SimFrame& frame) override {
        AddTrap(frame, Number);
        // The comparison is false on tick 1 and true on tick 2. System 1 runs before System 2, so
        // enabling it takes effect in the same tick.
        if (Number == 1) frame.SetEnabled<Witness<2>>(frame.Number() == 2);
    }
    void OnDamageTaken(SimFrame& frame, PlayerSlot, PlayerSlot, Fixed damage) override {
        AddTrap(frame, damage.AsInt() + Number);
        // The echo is sent from inside the handler, before the first signal has reached the later
        // systems. It carries 20, which fails the test for 10, and so the nesting ends after one
        // level.
        if (Number == 1 && damage == 10) frame.Signal(&ISignalOnDamageTaken::OnDamageTaken, FIRST, FIRST, 20);
    }
};

// The -2 shows that OnInit runs for a system that starts disabled. Tick 1 then adds 1 and 3, and
// tick 2 adds 1, 2 and 3.
TEST(Systems, AllStartUpAndEnablingActsWithinTheTick) {
    SimFrame frame(ToySetup<Witness<1>, Witness<2>, Witness<3>>());
    frame.Step();
    const auto afterFirstTick = frame.Clone();
    frame.Step();
    EXPECT_THAT(Marks(frame), ElementsAre(-1, -2, -3, 1, 3, 1, 2, 3));

    frame.CopyFrom(*afterFirstTick);
    // Whether a system is enabled is part of the frame, so copying an earlier frame back undoes
    // the switch.
    EXPECT_FALSE(frame.IsEnabled<Witness<2>>());
}

TEST(Systems, SignalsReachEnabledReceiversInOrderAndNest) {
    SimFrame frame(ToySetup<Witness<1>, Witness<2>, Witness<3>>());
    frame.Signal(&ISignalOnDamageTaken::OnDamageTaken, FIRST, SECOND, 10);
    // System 1 writes 10 + 1 and sends the echo, which gives 20 + 1 and 20 + 3. Only then does the
    // first signal reach System 3, which writes 10 + 3. System 2 is disabled and hears neither.
    EXPECT_THAT(Marks(frame), ElementsAre(-1, -2, -3, 11, 21, 23, 13));
}

TEST(Prototypes, EachEntityGetsCollectionsOfItsOwnAndEmptyOnesStayNull) {
    SimFrame frame(ToySetup());
    const EntityHandle a = frame.Create({"toy/trap"});
    const EntityHandle b = frame.Create({"toy/", "trap"});
    // Emptying the lanes of one entity must not show in the other, though both come from the same
    // prototype.
    frame.Resolve(frame.Get<Trap>(a).Lanes).Clear();
    EXPECT_EQ(frame.Resolve(frame.Get<Trap>(b).Lanes)[1], 1);
    EXPECT_EQ(frame.PrototypeOf(b).Id, AssetIdOf("toy/trap"));
    EXPECT_THAT([&] { frame.Create({"toy/", "ghost"}); }, testing::ThrowsMessage<SimError>(HasSubstr("toy/ghost")));

    EntityPrototype prototype;
    prototype.Add(Deck{.cardsInHand = prototype.List<CardInfo>({})});
    // MapEntity counts from 1. In a single prototype, 1 is the entity being created, and 2 names
    // nothing, so that reference becomes null.
    prototype.Add(GameplayEffect{.EffectEntityRef = MapEntity(1), .TargetEntityRef = MapEntity(2)});
    const tandor::test::LogCapture log;
    const EntityHandle entity = frame.Create(prototype);
    EXPECT_FALSE(frame.Get<Deck>(entity).cardsInHand.IsValid());
    EXPECT_EQ(frame.Get<GameplayEffect>(entity).EffectEntityRef, entity);
    EXPECT_FALSE(frame.Get<GameplayEffect>(entity).TargetEntityRef.IsValid());
    EXPECT_EQ(log.Lines().size(), 1u);
    // Set returns false where it replaced a component and true where it added one.
    EXPECT_FALSE(frame.Set(entity, Deck{}));
    EXPECT_TRUE(frame.Set(entity, Bot{}));
}

TEST(Prototypes, AMapLinksItsEntitiesAndKeepsTheFirstOfTwoEqualKeys) {
    RaceSetup setup = ToySetup();
    auto& entities = setup.Assets.Find(setup.Config.Map)->Entities;
    entities.resize(2);
    // The first dictionary repeats key 1, so 10 stays and 20 is dropped with a log line. The
    // second refers to entity 2 from entity 1, which can be linked only when handles exist for
    // both.
    entities[0].Add(GameplayState{
        .botPulsePickupTime = entities[0].Dictionary<int, int>({{1, 10}, {1, 20}}),
        .pulsePipsData = entities[0].Dictionary<EntityHandle, EntityHandle>({{MapEntity(2), MapEntity(1)}}),
        .distanceToObstacles = 40,
    });

    const tandor::test::LogCapture log;
    // The map is built during construction, so the setup must be complete and the log capture in
    // place before this line.
    const SimFrame frame(std::move(setup));
    const GameplayState& state = frame.Singleton<GameplayState>();
    EXPECT_EQ(state.distanceToObstacles, 40);
    EXPECT_EQ(*frame.Resolve(state.botPulsePickupTime).Find(1), 10);
    EXPECT_EQ(*frame.Resolve(state.pulsePipsData).Find(frame.Entities()[1]), frame.Entities()[0]);
    EXPECT_EQ(log.Count("repeats a dictionary key"), 1);
}

}  // namespace
}  // namespace tandor::sim::test
