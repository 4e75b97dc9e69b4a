/*
 * Draws a frame in a fixed order: first the running cameras' texture targets, then the main camera
 * or a plain black clear, then the overlay. `DrawFrame` and `Screenshot` share that path and
 * differ in what follows it: one shows the result, the other reads it back. The settings, the
 * screen pass and the draw count sit in one run-local state that the static methods work on.
 */
#include "platform/engine/render/renderer.h"

#include <stdexcept>

#include "platform/base/run_local.h"
#include "platform/engine/render/passes/camera_pass.h"
#include "platform/engine/window/window.h"

namespace tandor::gfx {
namespace {

struct RendererState {
    Overlay overlay;
    Quality quality = Quality::Medium;
    ScreenGrab grab;
    CameraPass screenPass;
    /// Stands in for the screen offscreen, where the system's surface cannot be resized.
    gl::RenderTarget offscreen;
    int drawCalls = 0;
};

RunLocal<RendererState> state;

void BindScreen() {
    if (!Window::IsOnScreen()) return state->offscreen.Bind(Window::Width(), Window::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Window::Width(), Window::Height());
}

void ClearScreen() {
    gl::ResetState();
    BindScreen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Draw() {
    const Overlay& overlay = state->overlay;
    const bool covered = overlay.coversScreen && overlay.coversScreen();

    // Targets are filled first, so that the main picture and the overlay can show this frame's
    // textures. A camera without a target returns from `DrawOnce` at once.
    for (Camera* camera : Camera::Running()) camera->DrawOnce();
    if (const Ref<Camera> camera = Camera::Main(); camera && !covered) {
        state->screenPass.DrawToScreen(*camera, BindScreen);
    } else {
        // Without a main camera, or with a covering overlay, nothing else would wipe the last
        // frame from under the overlay.
        ClearScreen();
    }
    if (overlay.draw) overlay.draw();
    state->drawCalls = gl::TakeDrawCalls();
}

}  // namespace

void Renderer::SetOverlay(Overlay overlay) {
    state->overlay = std::move(overlay);
}

Quality Renderer::GetQuality() {
    return state->quality;
}

void Renderer::SetQuality(Quality quality) {
    // Relies on the levels being declared from lowest to highest; it catches values cast from
    // integers.
    if (quality < Quality::Low || quality > Quality::High) throw std::out_of_range("There is no such quality level.");
    state->quality = quality;
}

const ScreenGrab& Renderer::GetScreenGrab() {
    return state->grab;
}

void Renderer::SetScreenGrab(ScreenGrab grab) {
    state->grab = std::move(grab);
}

void Renderer::DrawFrame() {
    if (!Window::IsOpen()) return;
    Draw();
    Window::IsOnScreen() ? Window::Present() : glFlush();
}

Picture Renderer::Screenshot() {
    if (!Window::IsOpen()) throw std::logic_error("A headless run has no picture to take.");
    Draw();

    Picture picture(Window::Width(), Window::Height());
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // OpenGL returns the bottom row first, while a `Picture` starts at the top.
    picture.FlipVertically();
    // Blending may leave any alpha in the framebuffer, which would make the saved picture
    // see-through.
    for (Rgba& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

int Renderer::DrawCalls() {
    return state->drawCalls;
}

void Renderer::Finish() {
    if (Window::IsOpen()) glFinish();
}

}  // namespace tandor::gfx
