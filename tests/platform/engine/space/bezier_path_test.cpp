/*
 * Walks paths by distance instead of by curve parameter, as a closed loop and as an open path with
 * ends.
 */
#include "platform/engine/space/bezier_path.h"

#include <gtest/gtest.h>

namespace tandor {
namespace {

TEST(BezierPathTest, EqualDistancesAreEqualStepsAllRoundAnUnevenLoop) {
    const BezierPath path({{{0, 0, 0}}, {{0, 0, 20}}, {{150, 30, 300}}, {{200, 0, -80}}});
    // Starting below zero and running past two lengths makes the loop wrap in both directions.
    for (float distance = -10; distance < 2 * path.Length(); distance += 3.7f) {
        const Vec3 step = path.PointAt(distance + 0.5f) - path.PointAt(distance);
        ASSERT_NEAR(glm::length(step), 0.5f, 0.02f) << distance;
        ASSERT_GT(glm::dot(glm::normalize(step), path.RotationAt(distance) * FORWARD), 0.99f) << distance;
        ASSERT_NEAR((path.RotationAt(distance) * RIGHT).y, 0, 1e-4f) << distance;
    }
}

TEST(BezierPathTest, AnOpenPathStopsAtItsEndsAndBanksToTheRight) {
    const BezierPath path({{{0, 0, 0}}, {{0, 0, 10}, 30}}, BezierPath::Ends::Open);
    EXPECT_NEAR(path.Length(), 10, 1e-3f);
    EXPECT_EQ(path.PointAt(-5), Vec3(0));
    EXPECT_EQ(path.PointAt(NAN), Vec3(0));
    EXPECT_NEAR(path.PointAt(50).z, 10, 1e-3f);
    // The last point banks by 30 degrees, so the right-hand vector dips by sin 30 = 0.5.
    EXPECT_NEAR((path.RotationAt(10) * RIGHT).y, -0.5f, 1e-3f);
    EXPECT_THROW(BezierPath({{{1, 0, 0}}, {{1, 0, 0}}}), std::invalid_argument);
}

}  // namespace
}  // namespace tandor
