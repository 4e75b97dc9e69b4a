/*
 * Registers scene components and plain objects with the ServiceLocator and checks what stays
 * registered and what stays alive. Entries go by type, and an entry may exist while holding
 * nothing, so the two questions are asked apart. A component's destruction shows after the next
 * Step().
 */
#include "client/app/service_locator.h"

#include "platform/engine/objects/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/main/log_capture.h"

namespace tandor {
namespace {

using ServiceLocatorTest = test::EngineTest;

struct Radio : Component {};
struct Ledger : Tracked {};

TEST_F(ServiceLocatorTest, TheFirstServiceStaysAndASecondComponentIsDestroyed) {
    EXPECT_THROW(ServiceLocator::Get<Radio>(), NullReference);
    EXPECT_FALSE(ServiceLocator::TryGet<Radio>());

    // An empty registration does not count as the first: the component that follows still takes
    // the entry.
    ServiceLocator::Register(Ref<Radio>());
    const Ref<Radio> first = ServiceLocator::Register(Object::Create("First")->Add<Radio>());
    const Ref<Radio> second = ServiceLocator::Register(Object::Create("Second")->Add<Radio>());
    Step();
    EXPECT_EQ(ServiceLocator::Get<Radio>(), first);
    EXPECT_FALSE(second);

    // Unregistering by type destroys the component too, so the reference reads as empty after the
    // step.
    ServiceLocator::Unregister<Radio>();
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(ServiceLocator::ContainsInstanceOf<Radio>());
}

TEST_F(ServiceLocatorTest, UnloadingASceneRemovesOnlyEmptyEntries) {
    ServiceLocator::Register(Object::Create("Radio")->Add<Radio>());
    ServiceLocator::Register(Ref<Ledger>());
    Scenes::Load("Next", [](Object&) {});
    Step();
    // This entry held a component, so it outlives the unloading and hands out an empty reference.
    // The Ledger entry was empty from the start and is dropped.
    EXPECT_TRUE(ServiceLocator::ContainsInstanceOf<Radio>());
    EXPECT_FALSE(ServiceLocator::Get<Radio>());
    EXPECT_FALSE(ServiceLocator::ContainsInstanceOf<Ledger>());
}

TEST_F(ServiceLocatorTest, AnEmptyEntryIsFoundAndHoldsNothing) {
    const test::LogCapture log;
    ServiceLocator::Register(Ref<Ledger>());
    // The reference handed in is live beforehand, so its being empty afterwards shows that TryGet
    // overwrites it with what the entry holds.
    Ledger stale;
    Ref<Ledger> ledger(stale);
    EXPECT_TRUE(ServiceLocator::TryGet(ledger));
    EXPECT_FALSE(ledger);
    EXPECT_FALSE(ServiceLocator::Get<Ledger>());

    Ref<Radio> radio = Object::Create("Radio")->Add<Radio>();
    EXPECT_FALSE(ServiceLocator::TryGet(radio));
    EXPECT_FALSE(radio);
    bool called = false;
    EXPECT_FALSE(ServiceLocator::TryOnService<Radio>([&](Ref<Radio>) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count("was registered into the ServiceLocator."), 1);
}

TEST_F(ServiceLocatorTest, ASecondPlainServiceOnlyWarnsAndUnregisteringIgnoresTheInstanceGiven) {
    const test::LogCapture log;
    Ledger first;
    Ledger second;
    ServiceLocator::Register(Ref<Ledger>(first));
    ServiceLocator::Register(Ref<Ledger>(second));
    EXPECT_EQ(ServiceLocator::Get<Ledger>(), Ref<Ledger>(first));
    EXPECT_EQ(log.Count("is already registered!"), 1);
    EXPECT_EQ(log.Count("Destroying instance"), 0);

    const Ref<Radio> held = ServiceLocator::Register(Object::Create("Held")->Add<Radio>());
    const Ref<Radio> other = Object::Create("Other")->Add<Radio>();
    // The answer goes by type: other was not registered, held was. Unregistering through other
    // therefore removes held's entry, and held is left alive, unlike with Unregister<Radio>().
    EXPECT_TRUE(ServiceLocator::IsRegistered(*other));
    ServiceLocator::Unregister(*other);
    Step();
    EXPECT_FALSE(ServiceLocator::ContainsInstanceOf<Radio>());
    EXPECT_TRUE(held);
}

TEST_F(ServiceLocatorTest, ClearingForgetsEveryServiceAndDestroysNoSceneObject) {
    const Ref<Radio> radio = ServiceLocator::Register(Object::Create("Radio")->Add<Radio>());
    // The locator is left as the owner while ledger merely observes, so Clear() frees this one.
    // The component belongs to its scene object and survives.
    const Ref<Ledger> ledger = ServiceLocator::Register(std::make_shared<Ledger>());
    ServiceLocator::Clear();
    Step();
    EXPECT_FALSE(ServiceLocator::ContainsInstanceOf<Radio>());
    EXPECT_FALSE(ServiceLocator::ContainsInstanceOf<Ledger>());
    EXPECT_TRUE(radio);
    EXPECT_FALSE(ledger);

    ServiceLocator::Register(radio);
    EXPECT_EQ(ServiceLocator::Get<Radio>(), radio);
}

}  // namespace
}  // namespace tandor
