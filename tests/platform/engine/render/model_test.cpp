/*
 * Turns short model texts into objects and checks the skeleton, the renderers and the error
 * messages. Parse reads the text, where indentation makes one node the child of another, and
 * BuildModel creates the nodes and one renderer for each piece. Mistakes surface in Parse as a
 * ModelError, before any object exists.
 */
#include "platform/engine/render/model/model.h"

#include <gmock/gmock.h>

#include "platform/engine/render/scene/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace tandor::gfx {
namespace {

using ModelTest = test::EngineTest;

TEST_F(ModelTest, BuildsAMirroredSkeletonWithARendererForEachPiece) {
    const auto root = Object::Create("Robot");
    BuildModel(*root, ModelDescription::Parse(R"(
        piece Eyes Unlit  // A comment.
        node Chest at 0 3 0
            node Arm at 1 0 0 turn 0 0 90 mirror
                node Hand at 0 -2 0
                    box 1 1 1
            sphere 1 in Eyes)"));

    // The turn of 90 degrees takes the hand's (0, -2, 0) to (2, 0, 0). With the arm at 1 and the
    // chest at height 3 that gives (3, 3, 0), and x is negated for the mirrored side.
    EXPECT_LT(glm::distance(root->Find("HandR")->transform.Position(), Vec3(3, 3, 0)), 1e-4f);
    EXPECT_LT(glm::distance(root->Find("HandL")->transform.Position(), Vec3(-3, 3, 0)), 1e-4f);
    EXPECT_FALSE(root->Find("Halo"));
    EXPECT_EQ(&root->Find("Eyes")->Get<MeshRenderer>()->SharedMaterial().GetShading(), &shadings::Unlit());
    const auto body = root->Find("Body")->Get<SkinnedMeshRenderer>();
    // The box names no piece and lands in Body. Its mirrored copy comes last and must hang on the
    // left hand's bone, not the right one's.
    EXPECT_EQ(body->bones.at(body->mesh.Vertices().back().bone)->name, "HandL");
}

TEST_F(ModelTest, SaysWhatIsWrongAndWhere) {
    // Lines count from 1, blank ones included. A prism needs three points, so 6 values. Each
    // mirror doubles all that is below it, so the five nested nodes of the last case would become
    // 2 + 4 + 8 + 16 + 32 = 62.
    const std::pair<const char*, const char*> cases[] = {
        {"\nblob 1", "Line 2: 'blob' is not a command"},
        {"box 1 1", "'box' takes 3 values"},
        {"sphere 1e30", "not a usable number"},
        {"sphere 1 colour Red", "'colour' means nothing here"},
        {"sphere 1 paint Red", "no paint 'Red'"},
        {"sphere 1 in Eyes", "no piece 'Eyes'"},
        {"paint Red #F00", "not a colour"},
        {"prism 1 points 0 0, 1 1", "'points' takes 6 values"},
        {"sphere 1\n  sphere 2", "only a node"},
        {"node A mirror\n node B mirror\n  node C mirror\n   node D mirror\n    node E mirror", "too many nodes"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ModelDescription::Parse(text); },
                    testing::ThrowsMessage<ModelError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace tandor::gfx
