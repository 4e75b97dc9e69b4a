#include "platform/engine/render/renderer.h"

#include <stdexcept>

#include "platform/base/run_local.h"
#include "platform/engine/render/gl/render_target.h"
#include "platform/engine/window/window.h"

namespace tandor::gfx {
namespace {

struct RendererState {
    Overlay overlay;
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

void ResetState() {
    for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND}) glDisable(feature);
}

void Draw() {
    const Overlay& overlay = state->overlay;
    if (overlay.coversScreen) overlay.coversScreen();

    ResetState();
    BindScreen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (overlay.draw) overlay.draw();
    state->drawCalls = gl::TakeDrawCalls();
}

}  // namespace

void Renderer::SetOverlay(Overlay overlay) {
    state->overlay = std::move(overlay);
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
    picture.FlipVertically();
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
