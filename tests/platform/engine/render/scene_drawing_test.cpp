/*
 * Draws small scenes off screen and checks the colour seen at chosen points in the world. The
 * fixture sets up a camera and a shared cube mesh; tests add cubes, fog, outlines or overlays and
 * then ask SeenAt, which takes a screenshot of the current state. Plain unlit colours are used so
 * that results can be compared exactly. Objects often stand on one line of sight, at (3, 3, 10)
 * and (6, 6, 20) for example, so that draw order decides what is seen.
 */
#include "platform/engine/render/gl/geometry.h"
#include "platform/engine/render/gl/shader.h"
#include "platform/engine/render/mesh/mesh_builder.h"
#include "platform/engine/render/model/model.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/scene/backdrop.h"
#include "platform/engine/render/scene/fog.h"
#include "platform/engine/render/scene/follow_camera.h"
#include "platform/engine/render/scene/mesh_renderer.h"
#include "platform/engine/render/scene/outline.h"
#include "platform/engine/render/scene/post_volume.h"
#include "platform/engine/render/scene/quad_batch.h"
#include "tests/support/engine_test.h"

namespace tandor::gfx {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// A camera at the origin that looks along z.
class SceneDrawingTest : public test::EngineTest {
protected:
    SceneDrawingTest() {
        RestartOffscreen(200, 200);
        camera = Object::Create("Camera")->Add<Camera>();
        MeshBuilder mesh;
        mesh.Box({2, 2, 2});
        cube = mesh.Build();
    }

    // OpenGL keeps its errors until asked, so one check after each test catches what any draw call
    // left behind.
    void TearDown() override { EXPECT_EQ(glGetError(), GL_NO_ERROR); }

    static Material Plain(Color color) { return Material(shadings::Unlit(), {{"_Color", color}}); }

    Ref<MeshRenderer> AddCube(Vec3 position, const Material& material, int layer = 0) {
        const auto object = Object::Create("Cube");
        object->transform.localPosition = position;
        object->layer = layer;
        return object->Add<MeshRenderer>(cube, material);
    }

    // The point must lie in front of the camera, as the result is used without a check. Screen y
    // grows upwards and picture rows downwards, hence 199 - y in a window 200 high.
    Rgba SeenAt(Vec3 point) const {
        const Vec2 pixel = *camera->WorldToScreen(point);
        return Renderer::Screenshot().At(pixel.x, 199 - pixel.y);
    }

    Ref<Camera> camera;
    Mesh cube;
};

TEST_F(SceneDrawingTest, NearHidesFarAndBlendedSurfacesLayerAtEveryQuality) {
    AddCube({3, 3, 10}, Plain(RED));
    AddCube({6, 6, 20}, Plain(GREEN));
    AddCube({-3, 3, 10}, Plain(RED));
    // Halfway to the red cube at (-3, 3, 10), so its light adds to the red behind it.
    AddCube({-1.5f, 1.5f, 5}, Material(shadings::Additive(), {{"_Color", BLUE}}));
    // The near cube is created before the far one, so drawing in order of creation would put red
    // on top.
    AddCube({0, -3, 10}, Material(shadings::Textured(), {{"_Color", GREEN}}));
    AddCube({0, -6, 20}, Material(shadings::Textured(), {{"_Color", RED}}));

    EXPECT_GT(camera->WorldToScreen({3, 3, 10})->x, 100);
    for (Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        Renderer::SetQuality(quality);
        EXPECT_EQ(SeenAt({3, 3, 10}), ToRgba(RED));
        EXPECT_EQ(SeenAt({-3, 3, 10}), ToRgba(RED + BLUE));
        EXPECT_EQ(SeenAt({0, -3, 10}), ToRgba(GREEN));
    }
}

TEST_F(SceneDrawingTest, CopiesShareDrawCallsAndTheUnseenCostNone) {
    const Material shared = Plain(RED);
    // Sixty cubes from x = -15 to 14.5 share one material, and the checks at both ends make sure
    // that none is lost when they are drawn together.
    for (int i = 0; i < 60; ++i) AddCube({(i - 30) * 0.5f, 0, 40}, shared);
    // These three must cost nothing: one is behind the camera, one too far away, and one on a
    // layer the camera leaves out.
    AddCube({0, 0, -10}, Plain(GREEN));
    AddCube({0, 0, 2000}, Plain(GREEN));
    AddCube({0, 0, 5}, Plain(GREEN), 3);
    camera->layers = ~LayerBit(3);
    EXPECT_EQ(SeenAt({-15, 0, 40}), ToRgba(RED));
    EXPECT_EQ(SeenAt({14.5f, 0, 40}), ToRgba(RED));
    EXPECT_EQ(Renderer::DrawCalls(), 3);

    // An overlay that covers the screen makes drawing the scene pointless, so the count drops to
    // zero.
    Renderer::SetOverlay({.coversScreen = [] { return true; }});
    Step();
    EXPECT_EQ(Renderer::DrawCalls(), 0);
}

TEST_F(SceneDrawingTest, AnOwnPropertyBeatsAGlobalAndLeavesOthersAlone) {
    const Material shared(shadings::Unlit());
    AddCube({-3, 0, 10}, shared);
    // OwnMaterial gives this renderer a material of its own. Setting the colour on the shared one
    // would turn the other cube red too.
    AddCube({3, 0, 10}, shared)->OwnMaterial().Set("_Color", RED);
    // Set after the cube's own colour, to show that the later call does not win. It reaches the
    // first cube because the shared material sets no colour.
    Material::SetGlobal("_Color", BLUE);
    EXPECT_EQ(SeenAt({-3, 0, 10}), ToRgba(BLUE));
    EXPECT_EQ(SeenAt({3, 0, 10}), ToRgba(RED));
}

TEST_F(SceneDrawingTest, PartsRideOnTheirBonesInsideAnOutline) {
    const auto robot = Object::Create("Robot");
    BuildModel(*robot,
               ModelDescription::Parse("paint Red #FF0000 glow 1\nnode Arm at 3 0 0 mirror\n box 2 2 2 paint Red"));
    robot->transform.localPosition = {0, 0, 12};
    // Moves the left arm from x = -3 to the middle. The mesh has to follow its bone for red to
    // appear there.
    robot->Find("ArmL")->transform.localPosition = {0, 0, 0};
    robot->Find("ArmR")->SetActive(false);
    const auto outline = robot->Add<Outline>();
    outline->color = GREEN;
    outline->width = 80;

    EXPECT_EQ(SeenAt({0, 0, 11}), ToRgba(RED));
    // The box ends at y = 1, so this point just above it can only be outline.
    EXPECT_EQ(SeenAt({0, 1.25f, 11}), ToRgba(GREEN));
    // The right arm's node is switched off, so its part of the mesh must vanish together with its
    // outline.
    EXPECT_EQ(SeenAt({3, 0, 11}), ToRgba(BLACK));
}

TEST_F(SceneDrawingTest, TheNewestFogCountsAndTheBackdropStaysBehind) {
    // At a distance of 50 the cube is well past 20, where the fog is complete, so it shows the
    // colour of the fog alone.
    AddCube({0, 0, 50}, Plain(RED));
    Object::Create("Scene fog")->Add<Fog>(Fog::MakeMaterial(GREEN, 10, 20));
    const auto rig = Object::Create("Rig");
    rig->Add<Fog>(Fog::MakeMaterial(GREEN, 10, 20));
    // The fog is drawn by a renderer, so an own property can recolour it like any other surface.
    rig->Get<MeshRenderer>()->OwnMaterial().Set("_Color", BLUE);
    AddSky(*rig, {.zenith = WHITE, .middle = WHITE, .horizon = WHITE});
    AddGroundGrid(*rig, {.height = -10});
    EXPECT_EQ(SeenAt({0, 0, 50}), ToRgba(BLUE));
    EXPECT_EQ(SeenAt({0, -10, 200}), ToRgba(BLUE));
    // The sky lies behind everything but is spared by the fog, unlike the ground checked above.
    EXPECT_EQ(SeenAt({-5, 4, 10}), ToRgba(WHITE));

    // With the newer fog gone, the older one takes over again.
    rig->SetActive(false);
    EXPECT_EQ(SeenAt({0, 0, 50}), ToRgba(GREEN));
}

TEST_F(SceneDrawingTest, BloomSpreadsLightExceptAtTheLowestQuality) {
    AddCube({0, 0, 11}, Plain(RED));
    camera->GetObject().Add<PostVolume>()->profile = {.bloom = 1};
    // The cube's front face is at z = 10 and ends at x = 1, so red at 1.4 can only come from
    // bloom.
    EXPECT_GT(SeenAt({1.4f, 0, 10}).r, 20);
    Renderer::SetQuality(Quality::Low);
    EXPECT_EQ(SeenAt({1.4f, 0, 10}).r, 0);
}

TEST_F(SceneDrawingTest, ACameraTextureIsUprightWithAClearBackground) {
    camera->target = Texture(200, 200);
    camera->background = CLEAR;
    // A disabled camera draws no frames by itself. DrawOnce fills the target, and the screen shows
    // just the overlay.
    camera->SetEnabled(false);
    const auto billboard = Object::Create("Marker")->Add<Billboard>();
    billboard->GetTransform().localPosition = {0, 3, 10};
    billboard->look.texture = Texture(Picture(1, 1, ToRgba(RED)));
    camera->DrawOnce();

    // Alpha is shown in the green channel: the opaque red marker turns yellow, and a clear
    // background stays black.
    gl::Shader shader(gl::FULL_SCREEN_VERTEX_SHADER, R"(
        in vec2 uv; out vec4 pixel; uniform sampler2D picture;
        void main() { pixel = texture(picture, vec2(uv.x, 1.0 - uv.y)).raba; })");
    Renderer::SetOverlay({.draw = [&] {
        shader.Use();
        camera->target.Bind();
        gl::DrawFullScreen();
    }});
    EXPECT_EQ(SeenAt({0, 3, 10}), ToRgba(RED + GREEN));
    // The mirrored point below the centre, where the marker would show up if the texture were
    // upside down.
    EXPECT_EQ(SeenAt({0, -3, 10}), ToRgba(BLACK));
}

TEST_F(SceneDrawingTest, AGrabbedPictureReachesTheLayersDrawnAfterIt) {
    // Materials refer to their shading, and the scene is still there when the test body ends, so
    // this has to be static. It swaps red and green, which tells the grabbed picture from the
    // plain view of the cube behind.
    static const Shading SWAP{.properties = {{"_Grab", Texture()}},
                              .fragment = "result = texture(_Grab, gl_FragCoord.xy / uPixels).grba;"};
    // The picture is taken before layer 5 is drawn, so the cube on that layer can look through
    // itself.
    Renderer::SetScreenGrab({"_Grab", LayerBit(5)});
    AddCube({0, 4, 20}, Plain(RED));
    AddCube({0, 2, 10}, Material(SWAP), 5);
    for (Quality quality : {Quality::Low, Quality::High}) {
        Renderer::SetQuality(quality);
        EXPECT_EQ(SeenAt({0, 2, 10}), ToRgba(GREEN));
    }
}

TEST_F(SceneDrawingTest, AFollowCameraSwingsRoundLateAndKeepsItsAim) {
    const auto racer = Object::Create("Racer");
    const auto rig = camera->GetObject().Add<FollowCamera>();
    rig->follow = rig->lookAt = racer;
    Step();
    racer->transform.localRotation = Euler({0, 90, 0});
    Step();
    // One frame after the turn the camera is still nearly 10 behind the old heading, yet it
    // already looks straight at the racer.
    EXPECT_LT(camera->GetTransform().Position().z, -9);
    EXPECT_LT(glm::distance(*camera->WorldToScreen({0, 0, 0}), Vec2(100)), 0.1f);

    StepSeconds(1.2);
    // The racer now faces along x, so the camera settles 10 behind it and 5 above.
    EXPECT_LT(glm::distance(camera->GetTransform().Position(), Vec3(-10, 5, 0)), 0.05f);
}

}  // namespace
}  // namespace tandor::gfx
