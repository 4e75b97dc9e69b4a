#include "client/app/service_locator.h"

#include "platform/engine/objects/scenes.h"
#include "tests/support/engine_test.h"

namespace tandor {
namespace {

using ServiceLocatorTest = test::EngineTest;

struct Radio : Component {};
struct Ledger : Tracked {};

TEST_F(ServiceLocatorTest, TheFirstServiceStaysAndASecondComponentIsDestroyed) {
    EXPECT_THROW(ServiceLocator::Get<Radio>(), NullReference);
    EXPECT_FALSE(ServiceLocator::TryGet<Radio>());

    ServiceLocator::Register(Ref<Radio>());
    const Ref<Radio> first = ServiceLocator::Register(Object::Create("First")->Add<Radio>());
    const Ref<Radio> second = ServiceLocator::Register(Object::Create("Second")->Add<Radio>());
    Step();
    EXPECT_EQ(ServiceLocator::Get<Radio>(), first);
    EXPECT_FALSE(second);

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
    EXPECT_TRUE(ServiceLocator::ContainsInstanceOf<Radio>());
    EXPECT_FALSE(ServiceLocator::Get<Radio>());
    EXPECT_FALSE(ServiceLocator::ContainsInstanceOf<Ledger>());
}

}  // namespace
}  // namespace tandor
