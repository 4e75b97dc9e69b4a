/*
 * Moves a ball through a turned trigger box, one engine step per place, and counts the entries
 * reported.
 */
#include "platform/engine/space/trigger_volume.h"

#include "platform/engine/objects/object.h"
#include "tests/support/engine_test.h"

namespace tandor {
namespace {

using TriggerVolumeTest = test::EngineTest;

TEST_F(TriggerVolumeTest, TellsOnceOfEachEntryIntoATurnedBox) {
    const auto zone = Object::Create("Zone")->Add<TriggerVolume>();
    zone->size = {20, 2, 2};
    zone->GetTransform().localRotation = Euler({0, 90, 0});
    int entries = 0;
    zone->Entered.Subscribe(*zone, [&](Ref<Collider>) { ++entries; });

    const auto ball = Object::Create("Ball")->Add<Collider>();
    // Turned by 90 degrees, the box reaches 10 along z and 1 along x. A centre at x = 1.4 already
    // enters through the collider's own extent; z = 11 is outside, so z = 9 counts anew.
    const std::pair<Vec3, int> journey[] = {
        {{8, 0, 0}, 0}, {{1.4f, 0, 8}, 1}, {{0, 0, 0}, 1}, {{0, 0, 11}, 1}, {{0, 0, 9}, 2}};
    for (const auto& [position, expected] : journey) {
        ball->GetTransform().localPosition = position;
        Step();
        EXPECT_EQ(entries, expected);
    }
}

}  // namespace
}  // namespace tandor
