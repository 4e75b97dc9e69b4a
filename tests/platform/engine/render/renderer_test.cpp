/*
 * Draws a tiny texture over the whole window through an overlay and reads pixels back, to check
 * texture updates, resizing and a restart of the graphics context.
 */
#include "platform/engine/render/renderer.h"

#include "platform/engine/render/gl/geometry.h"
#include "platform/engine/render/gl/shader.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/window/window.h"
#include "tests/support/engine_test.h"

namespace tandor::gfx {
namespace {

constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

using RendererTest = test::EngineTest;

TEST_F(RendererTest, TheOverlayShowsATextureAsItIsUpdatedAndTheWindowResized) {
    RestartOffscreen(16, 16);
    const Texture texture(Picture(2, 2, RED));
    texture.Update(1, 0, Picture(1, 1, GREEN));
    // Texture rows run from the top down while uv.y grows upwards, so y is flipped here.
    gl::Shader shader(gl::FULL_SCREEN_VERTEX_SHADER, R"(
        in vec2 uv; out vec4 pixel; uniform sampler2D picture;
        void main() { pixel = texture(picture, vec2(uv.x, 1.0 - uv.y)); })");
    // Both are captured by reference, so they have to outlive every frame drawn with this overlay.
    Renderer::SetOverlay({.draw = [&] {
        shader.Use();
        texture.Bind();
        gl::DrawFullScreen();
    }});
    Step();
    EXPECT_EQ(Renderer::DrawCalls(), 1);

    texture.Update(0, 1, Picture(1, 1, BLUE));
    Window::Resize(40, 20);
    // No step comes in between, so the screenshot itself must draw with the new texture and size.
    const Picture shot = Renderer::Screenshot();
    EXPECT_EQ(shot.At(0, 0), RED);
    EXPECT_EQ(shot.At(39, 0), GREEN);
    EXPECT_EQ(shot.At(0, 19), BLUE);
    // Two columns starting at column 1 would reach past the width of 2.
    EXPECT_THROW(texture.Update(1, 1, Picture(2, 1)), std::out_of_range);

    // The texture and the shader outlive their context.
    RestartOffscreen(16, 16);
}

}  // namespace
}  // namespace tandor::gfx
