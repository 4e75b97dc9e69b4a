/*
 * Checks the small developer tools: Bezier curves and the editable path made from them, the frame
 * time display, the benchmark spawners and the walker along a line. Each case puts the component
 * on a fresh object, sets its public fields, steps the engine where the tool works per frame, and
 * compares the result with values worked out by hand. Paths and FrameTimes are aliases of the same
 * engine fixture, so they differ only in the name under which the cases are grouped.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "client/devtools/tools/benchmarks.h"
#include "client/devtools/tools/frame_time_counter.h"
#include "client/devtools/tools/line_renderer_follow.h"
#include "client/devtools/tools/path_creator.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/render/mesh/mesh_builder.h"
#include "tests/support/engine_test.h"

namespace tandor::test {
namespace {

// Compares each axis within 0.0001, since curve points come out of float arithmetic and are seldom
// exact.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Bezier, HoldsTheProgressWithinTheCurve) {
    const Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 0};
    ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, -1), p0);
    ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, 2), p3);
    // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8: x is 0.375 + 1.125 + 0.5 = 2 and y is
    // 0.75 + 0.75 = 1.5.
    ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, 0.5f), {2, 1.5f, 0});
}

using Paths = EngineTest;

TEST_F(Paths, GrowAndShrinkByWholeCurves) {
    const auto path = Object::Create("Path")->Add<PathCreator>();
    path->AddCurve();
    // A new path has 4 points, and each further curve shares its first point with the last one, so
    // it adds 3. Modes belong to joints: two curves have three.
    ASSERT_EQ(path->ControlPointCount(), 7);
    for (int i = 0; i < 7; ++i) ExpectNear(path->GetControlPoint(i), {i + 1.f, 0, 0});
    EXPECT_EQ(path->CurveCount(), 2);
    EXPECT_EQ(path->modes.size(), 3u);
    // 0.75 of two curves is 1.5, that is halfway along the second one, which runs through points 3
    // to 6.
    ExpectNear(path->GetLocalPoint(0.75f), Bezier::GetPoint({4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, 0.5f));
    // The very end has to stay on the last curve: 1 times 2 curves would otherwise point past it.
    ExpectNear(path->GetLocalPoint(1), {7, 0, 0});

    // The joint that goes last takes the mode of the one before it, which is then kept at it.
    path->AddCurve();
    // Points 3 and 6 are the second and third joints. Point 6 is set free so that moving its
    // handle 5 leaves the opposite handle 7 where it was.
    path->SetControlPointMode(3, BezierControlPointMode::Aligned);
    path->SetControlPointMode(6, BezierControlPointMode::Free);
    path->SetControlPoint(5, {6, 1, 0});
    ExpectNear(path->GetControlPoint(7), {8, 0, 0});
    path->RemovePoint();
    ASSERT_EQ(path->ControlPointCount(), 7);
    EXPECT_EQ(path->modes, std::vector({BezierControlPointMode::Mirrored, BezierControlPointMode::Aligned,
                                        BezierControlPointMode::Aligned}));
    ExpectNear(path->GetLocalPoint(1), {7, 0, 0});
    path->RemovePoint();
    EXPECT_EQ(path->CurveCount(), 1);
    EXPECT_EQ(path->modes.size(), 2u);
    // The last remaining curve can't be removed, so this call changes nothing.
    path->RemovePoint();
    EXPECT_EQ(path->CurveCount(), 1);
}

TEST_F(Paths, MoveAJointWithItsHandlesAndKeepTheModeAtIt) {
    const auto path = Object::Create("Path")->Add<PathCreator>();
    path->AddCurve();
    path->SetControlPoint(3, {4, 1, 0});
    // The joint moved by (0, 1, 0), and both of its handles have moved by the same amount.
    ExpectNear(path->GetControlPoint(2), {3, 1, 0});
    ExpectNear(path->GetControlPoint(4), {5, 1, 0});

    // Mirrored: the far handle mirrors the moved one.
    path->SetControlPoint(2, {3, 2, 0});
    // The joint is (4, 1, 0), so the opposite of (3, 2, 0) is twice the joint less the handle: (5,
    // 0, 0).
    ExpectNear(path->GetControlPoint(4), {5, 0, 0});

    // Aligned: the far handle turns the same way but keeps its length.
    path->SetControlPointMode(4, BezierControlPointMode::Aligned);
    // A joint and its two handles share one mode: it was set through point 4 and is read through
    // point 2, while point 5 belongs to the next joint.
    EXPECT_EQ(path->GetControlPointMode(2), BezierControlPointMode::Aligned);
    EXPECT_EQ(path->GetControlPointMode(5), BezierControlPointMode::Mirrored);
    path->SetControlPoint(4, {4, 1, 3});
    // Handle 2 lay (-1, 1, 0) from the joint, a length of √2. Handle 4 now points along +z, so
    // handle 2 points along -z at that same length.
    ExpectNear(path->GetControlPoint(2), {4, 1, -std::sqrt(2.f)});
    path->SetControlPointMode(2, BezierControlPointMode::Free);
    path->SetControlPoint(2, {0, 0, 0});
    ExpectNear(path->GetControlPoint(4), {4, 1, 3});
    ExpectNear(path->GetControlPoint(2), {0, 0, 0});
}

using FrameTimes = EngineTest;

TEST_F(FrameTimes, SurviveAFrameThatTookNoTime) {
    const auto object = Object::Create("Counter");
    const auto text = object->Add<ui::Label>();
    const auto counter = object->Add<FrameTimeCounter>();
    counter->_fpsText = text;
    for (int frame = 0; frame < 3; ++frame) engine->Step();
    // With no time elapsed the rate must read 0 and not become infinite.
    EXPECT_EQ(text->Text(), "GPU : 0.0ms\nCPU : 0.0ms\nFPS : 0");
    counter->GetFPS();
    EXPECT_EQ(text->Text(), "FPS : 60");
}

TEST_F(FrameTimes, AverageOverSixtyFramesWithTheUnfilledOnesAsNone) {
    const auto object = Object::Create("Counter");
    const auto text = object->Add<ui::Label>();
    object->Add<FrameTimeCounter>()->_fpsText = text;
    Step(30);
    // The window holds 60 frames: 30 filled at a rate of 60 and 30 empty ones average to 30. After
    // 70 frames it is full and shows 60.
    EXPECT_THAT(text->Text(), testing::EndsWith("FPS : 30"));
    Step(40);
    EXPECT_THAT(text->Text(), testing::EndsWith("FPS : 60"));
}

TEST_F(FrameTimes, CountTrianglesOfCopiesAndGiveThemBack) {
    const Template cube = [](Object& root) {
        gfx::MeshBuilder shape;
        shape.Box({1, 1, 1});
        root.Add<gfx::MeshRenderer>(shape.Build(), gfx::Material());
    };
    const Ref<Object> main = Object::Create("Main", cube);
    const int each = TriangleCount(*main);
    // If a cube counted as zero triangles, all the multiples below would hold without proving
    // anything.
    ASSERT_GT(each, 0);

    const auto benchmark = Object::Create("Benchmark")->Add<Instanciator>();
    benchmark->m_main = main;
    benchmark->m_instance = cube;
    Step();
    // Nothing has been created yet, so there is nothing to take away and the main object's own
    // count remains.
    benchmark->DestroyObjects();
    EXPECT_EQ(benchmark->polycount, each);
    for (int i = 0; i < 3; ++i) benchmark->CreateObject();
    EXPECT_EQ(benchmark->polycount, 4 * each);
    for (int i = 0; i < 3; ++i) benchmark->DestroyObjects();
    EXPECT_EQ(benchmark->polycount, each);

    for (int i = 0; i < 2; ++i) benchmark->CreateObject();
    benchmark->DestroyAll();
    // The step lets the destroyed copies leave the scene before the renderers are counted; only
    // the main object's is left.
    Step();
    EXPECT_EQ(benchmark->polycount, each);
    EXPECT_EQ(Scenes::FindAll<gfx::MeshRenderer>().size(), 1u);
    benchmark->DestroyObjects();
    EXPECT_EQ(benchmark->polycount, each);

    const auto spawner = Object::Create("Spawner")->Add<Spawner>();
    spawner->m_object = cube;
    spawner->CreateAnother();
    // The spawner's total starts at 4474 before it adds the triangles of a copy.
    EXPECT_EQ(spawner->totalPolyCount, 4474 + each);
    spawner->m_lightObject = [](Object&) {};
    spawner->CreateLight();
    spawner->CreateLight();
    // The light template is empty, so the count follows the calls and not the lights found in the
    // scene.
    EXPECT_EQ(spawner->lightCount, 2);
}

TEST_F(FrameTimes, WalkALineInEqualStepsToItsLastPoint) {
    const auto line = Object::Create("Line")->Add<LineRenderer>();
    line->positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    const auto follow = Object::Create("Walker")->Add<LineRendererFollow>();
    follow->toFollow = line;
    follow->forward = true;
    Step();
    EXPECT_FLOAT_EQ(follow->stepTime, 0.2f);
    StepSeconds(2);
    ExpectNear(follow->GetTransform().localPosition, {4, 0, 0});
    // The index ends one past the last point, 4, which marks the walk as finished.
    EXPECT_EQ(follow->linePositionIndex, 5);
}

}  // namespace
}  // namespace tandor::test
