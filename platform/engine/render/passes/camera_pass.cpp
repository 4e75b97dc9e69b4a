/*
 * Draws a camera's meshes and quads into a scene buffer, then carries the picture on to the screen
 * or to the camera's target. Both ways meet in DrawScene, which clears the colour once and draws
 * the camera's objects, then those of its overlays. The quality level sets the sample counts and,
 * for the screen, the size and the effects.
 */
#include "platform/engine/render/passes/camera_pass.h"

#include "platform/engine/render/passes/mesh_pass.h"
#include "platform/engine/render/passes/post_pass.h"
#include "platform/engine/render/passes/quad_pass.h"
#include "platform/engine/render/renderer.h"

namespace tandor::gfx {
namespace {

/// What a quality level spends.
struct Budget {
    /// The 3D picture has at most this many rows, and is stretched over the screen.
    float rows;
    int samples;
    int textureSamples;
    bool smoothEdges;
    bool postProcess;
};

// Indexed by the number behind the quality level, so the rows must stay in the order of the
// levels.
constexpr Budget BUDGETS[] = {
    {.rows = 540, .samples = 1, .textureSamples = 1, .smoothEdges = false, .postProcess = false},
    {.rows = 1080, .samples = 1, .textureSamples = 4, .smoothEdges = true, .postProcess = true},
    {.rows = 2160, .samples = 4, .textureSamples = 4, .smoothEdges = false, .postProcess = true},
};

const Budget& CurrentBudget() {
    return BUDGETS[static_cast<int>(Renderer::GetQuality())];
}

PostProfile CurrentProfile() {
    // The last running volume decides alone; profiles are not mixed.
    const auto volumes = PostVolume::Running();
    return volumes.empty() || !CurrentBudget().postProcess ? PostProfile{} : volumes.back()->profile;
}

}  // namespace

void CameraPass::DrawToScreen(const Camera& camera, const std::function<void()>& bindScreen) {
    const Budget& budget = CurrentBudget();
    const Vec2 screen = camera.PictureSize();
    // With 540 rows, a 1920 by 1080 screen gets a scale of 0.5 and a picture of 960 by 540. The
    // scale stops at 1, and each side keeps at least one pixel, as View divides one by the other.
    const Vec2 pixels = glm::max(glm::round(screen * std::min(budget.rows / screen.y, 1.f)), 1.f);
    const Texture& picture = DrawScene(camera, pixels, budget.samples);

    const PostProfile profile = CurrentProfile();
    const Texture bloom = profile.bloom > 0 ? DrawBloom(picture, profile) : Texture();
    // Bound only now, because DrawBloom binds targets of its own.
    bindScreen();
    DrawPicture(picture, bloom, budget.smoothEdges);
}

void CameraPass::DrawToTexture(const Camera& camera) {
    const Texture& picture = DrawScene(camera, camera.PictureSize(), CurrentBudget().textureSamples);
    _output.Bind(camera.target);
    DrawAsTexture(picture);
}

const Texture& CameraPass::DrawScene(const Camera& camera, Vec2 pixels, int samples) {
    gl::ResetState();
    _scene.Bind(pixels.x, pixels.y, samples);
    // This multiplies the alpha by itself too, so the clear takes alpha from the camera: 0.5
    // rather than 0.25.
    const Color background = camera.background * camera.background.a;
    glClearColor(background.r, background.g, background.b, camera.background.a);
    glClear(GL_COLOR_BUFFER_BIT);

    DrawObjects(camera, pixels, samples);
    for (const Ref<Camera>& overlay : camera.overlays) {
        if (overlay && overlay->IsActiveAndEnabled() && overlay->layers != 0) DrawObjects(*overlay, pixels, samples);
    }
    gl::ResetState();
    return _scene.Resolve();
}

void CameraPass::DrawObjects(const Camera& camera, Vec2 pixels, int samples) {
    glDepthMask(GL_TRUE);
    // A depth clear does nothing while depth writes are off, which is how DrawQuads leaves them.
    // Fresh depth lets an overlay cover what was drawn before it.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);

    const View view(camera, pixels);
    const ScreenGrab& grab = Renderer::GetScreenGrab();
    MeshPass(view, ~grab.layers).Draw();
    DrawQuads(view);

    const MeshPass afterGrab(view, grab.layers);
    if (afterGrab.Empty()) return;
    // The copy is taken after the other layers and the quads, so the grab layers can sample the
    // picture behind them.
    Material::SetGlobal(grab.textureName, _scene.Copy());
    _scene.Bind(pixels.x, pixels.y, samples);
    afterGrab.Draw();
    Material::ClearGlobal(grab.textureName);
}

}  // namespace tandor::gfx
