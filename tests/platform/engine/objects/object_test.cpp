/*
 * Checks the life of objects and components: the order of their hooks, what survives a change of
 * scene, and what becomes of tasks and routines whose object goes away. Diarist writes a word for
 * each hook into a diary, and Subject builds an object with a Diarist inside and hands out the
 * text. The diary is shared, so it can still be read after the component is destroyed. Reading
 * empties it, so each check sees only what happened since the last one.
 */
#include "platform/engine/objects/object.h"

#include "platform/engine/objects/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/main/log_capture.h"

namespace tandor {
namespace {

using ObjectTest = test::EngineTest;

/// Writes each of its hooks into a diary.
class Diarist : public Component {
public:
    std::shared_ptr<std::string> diary;
    Ref<Object> child;

    // The child is looked up after the wait, when the scene may be gone, so the component and its
    // child must still be readable then.
    Task<std::string> ReadChildAfter(double seconds) {
        co_await Delay(seconds);
        co_return child->name;
    }

    // Waits on a second routine, so stopping this one has to stop the inner one too.
    Routine Chatter() { co_await Repeat(); }

    // Switches off its own object, which must end this routine at the wait and keep the last note
    // from being written.
    Routine Leave() {
        SetActive(false);
        co_await NextFrame();
        Note("unreachable");
    }

private:
    Routine Repeat() {
        for (;; co_await NextFrame()) Note("tick");
    }

    void Note(const std::string& word) { *diary += word + " "; }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

// The order of the members matters: creating the object runs the wiring, which fills diarist and
// uses diary. If diarist were declared after object, its own initialization would overwrite the
// reference.
struct Subject {
    std::shared_ptr<std::string> diary = std::make_shared<std::string>();
    Ref<Diarist> diarist;
    Ref<Object> object = Object::Create("Subject", [this](Object& root) {
        diarist = root.AddChild("Inner")->Add<Diarist>();
        diarist->diary = diary;
        diarist->child = diarist->GetObject().AddChild("Leaf");
    });

    std::string Read() const { return std::exchange(*diary, {}); }
};

TEST_F(ObjectTest, HooksRunInOrderAfterTheWiring) {
    const Subject subject;
    // The wiring sets the diary after Add returns. The create hook already writes into it, so
    // hooks must wait until the wiring is done.
    EXPECT_EQ(subject.Read(), "create enable ");
    Step(2);
    EXPECT_EQ(subject.Read(), "start update update ");

    subject.object->SetActive(false);
    Step();
    subject.object->SetActive(true);
    // Switching off and on takes effect at once, without a step, and start does not run a second
    // time.
    EXPECT_EQ(subject.Read(), "disable enable ");

    subject.object->Destroy();
    // Destruction is put off: the component lives through one more update and is gone after the
    // step.
    EXPECT_TRUE(subject.diarist);
    Step();
    EXPECT_EQ(subject.Read(), "update disable destroy ");
    EXPECT_FALSE(subject.diarist);
}

TEST_F(ObjectTest, APersistentObjectOutlivesItsSceneAndHearsTheQuit) {
    const Subject passing, lasting;
    lasting.object->MakePersistent();
    Scenes::Load("Next", [](Object&) {});
    Step();
    EXPECT_FALSE(passing.object);
    EXPECT_EQ(Scenes::Find<Diarist>(), lasting.diarist);

    // Throws away the words written so far, so that only those of the shutdown are compared.
    lasting.Read();
    engine.reset();
    EXPECT_EQ(lasting.Read(), "quit disable destroy ");
}

TEST_F(ObjectTest, ATaskResumesAfterItsSceneWasUnloaded) {
    const Subject subject;
    const Task<std::string> task = subject.diarist->ReadChildAfter(1);
    Scenes::Load("Next", [](Object&) {});
    Step();
    // The reference already counts as empty while the task is still waiting to read through the
    // same component.
    EXPECT_FALSE(subject.diarist);

    StepSeconds(1);
    EXPECT_EQ(task.Result(), "Leaf");
    EXPECT_THROW(subject.diarist->IsEnabled(), NullReference);
}

TEST_F(ObjectTest, RoutinesStopWithTheirObject) {
    const Subject subject;
    // A disabled component gets no updates, which keeps the diary to ticks, but its routines still
    // run.
    subject.diarist->SetEnabled(false);
    subject.Read();

    const RoutineHandle chatter = subject.diarist->StartRoutine(subject.diarist->Chatter());
    Step();
    subject.diarist->StartRoutine(subject.diarist->Leave());
    subject.diarist->SetActive(true);
    Step(3);
    // Two ticks in all: three further frames with the object switched on again add none, and Leave
    // never reaches its note.
    EXPECT_EQ(subject.Read(), "tick tick ");
    EXPECT_FALSE(chatter.IsRunning());
}

TEST_F(ObjectTest, AFailingHookOrTemplateLeavesTheRestRunning) {
    struct Faulty : Component {
        void OnUpdate() override { throw std::runtime_error("faulty hook"); }
    };
    test::AllowLoggedException("faulty hook");
    // Created before the subject, whose update must still run. An exception from a hook is logged,
    // while one from a template goes to the caller and leaves no object behind.
    Object::Create("Faulty")->Add<Faulty>();
    EXPECT_THROW(Object::Create("Broken", [](Object&) { throw std::runtime_error("broken"); }), std::runtime_error);

    const Subject subject;
    Step();
    EXPECT_EQ(subject.Read(), "create enable start update ");
    EXPECT_FALSE(Scenes::Root().Find("Broken"));
}

TEST_F(ObjectTest, WorldPlacementGoesThroughTheParents) {
    const Ref<Object> parent = Object::Create("Parent");
    Transform& child = parent->AddChild("Child")->transform;
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localRotation = Euler({0, 90, 0});
    parent->transform.localScale = Vec3(2);
    child.localPosition = FORWARD;
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by 10 to (12, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4f);

    // World values are given here, so the setters have to undo the parent's scale, turn and
    // offset.
    child.SetPosition({1, 2, 3});
    child.SetRotation(Euler({20, 30, 40}));
    EXPECT_LT(glm::distance(Vec3(child.WorldMatrix()[3]), Vec3(1, 2, 3)), 1e-4f);
    EXPECT_LT(glm::distance(EulerAngles(child.Rotation()), Vec3(20, 30, 40)), 1e-3f);
}

}  // namespace
}  // namespace tandor
