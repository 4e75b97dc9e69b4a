/*
 * Checks the order in which a component pool hands out its items, and that released ones are
 * deactivated and reused before new ones are made. Sibling indices under the grid tell which item
 * was taken.
 */
#include "client/screens/component_pool.h"

#include "tests/support/engine_test.h"

namespace tandor {
namespace {

using ComponentPoolTest = test::EngineTest;

struct Tile : Component {};

int SiblingIndex(const Ref<Tile>& tile) {
    return tile->GetObject().SiblingIndex();
}

TEST_F(ComponentPoolTest, GrowsOnDemandAndRefillsInScreenOrder) {
    const Ref<Object> grid = Object::Create("Grid");
    ComponentPool<Tile> pool([](Object& item) { item.Add<Tile>(); }, grid, 2);
    // Two items are made up front and the last one goes out first, giving 1 then 0; the third Take
    // finds none left and creates index 2.
    for (const int expected : {1, 0, 2}) EXPECT_EQ(SiblingIndex(pool.Take()), expected);
    ASSERT_EQ(pool.UsedItems().size(), 3u);
    EXPECT_EQ(SiblingIndex(pool.UsedItems().front()), 1);

    pool.ReleaseAll();
    EXPECT_FALSE(grid->GetInChildren<Tile>());
    EXPECT_TRUE(pool.UsedItems().empty());
    // ReleaseAll puts the items back so that they come out from index 0 upwards, unlike the first
    // fill.
    for (const int expected : {0, 1, 2}) EXPECT_EQ(SiblingIndex(pool.Take()), expected);
    EXPECT_EQ(grid->ChildCount(), 3);
}

TEST_F(ComponentPoolTest, AReleasedItemIsTheNextOneTaken) {
    const Ref<Object> grid = Object::Create("Grid");
    ComponentPool<Tile> pool([](Object& item) { item.Add<Tile>(); }, grid);
    const Ref<Tile> first = pool.Take(), second = pool.Take();
    pool.Release(first);
    EXPECT_FALSE(first->GetObject().IsActiveSelf());
    EXPECT_EQ(pool.UsedItems(), std::vector{second});
    EXPECT_EQ(pool.Take(), first);

    pool.Release(std::vector{first, second});
    EXPECT_TRUE(pool.UsedItems().empty());
    // A list is released front to back, so its last element is the next one taken.
    EXPECT_EQ(pool.Take(), second);
    EXPECT_EQ(grid->ChildCount(), 4);
}

TEST_F(ComponentPoolTest, AForeignItemJoinsThePoolAndAnItemReleasedTwiceIsTakenOnce) {
    const Ref<Object> grid = Object::Create("Grid");
    ComponentPool<Tile> pool([](Object& item) { item.Add<Tile>(); }, grid, 1);
    const Ref<Tile> foreign = Object::Create("Stray")->Add<Tile>();
    pool.Release(foreign);
    EXPECT_FALSE(foreign->GetObject().IsActiveSelf());
    EXPECT_EQ(pool.Take(), foreign);
    EXPECT_TRUE(foreign->GetObject().IsActiveSelf());

    const Ref<Tile> own = pool.Take();
    pool.Release(own);
    // If the second release were stored as well, the two Takes below would give one tile to two
    // holders.
    pool.Release(own);
    EXPECT_EQ(pool.Take(), own);
    EXPECT_NE(pool.Take(), own);
}

}  // namespace
}  // namespace tandor
