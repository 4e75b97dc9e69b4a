#include "client/screens/component_pool.h"

#include "tests/support/engine_test.h"

namespace tandor {
namespace {

using ComponentPoolTest = test::EngineTest;

struct Tile : Component {};

TEST_F(ComponentPoolTest, GrowsOnDemand) {
    const Ref<Object> grid = Object::Create("Grid");
    ComponentPool<Tile> pool([](Object& item) { item.Add<Tile>(); }, grid, 2);
    for (const int expected : {1, 0, 2}) EXPECT_EQ(pool.Take()->GetObject().SiblingIndex(), expected);
    EXPECT_EQ(grid->ChildCount(), 3);
}

}  // namespace
}  // namespace tandor
