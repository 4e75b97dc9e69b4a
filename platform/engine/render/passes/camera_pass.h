#pragma once

#include <functional>

#include "platform/engine/render/gl/scene_target.h"
#include "platform/engine/render/scene/camera.h"

namespace tandor::gfx {

/// Draws what a camera sees, at the current quality, and keeps the buffers that this takes.
class CameraPass {
public:
    void DrawToScreen(const Camera& camera, const std::function<void()>& bindScreen);
    void DrawToTexture(const Camera& camera);

private:
    const Texture& DrawScene(const Camera& camera, Vec2 pixels, int samples);
    void DrawObjects(const Camera& camera, Vec2 pixels, int samples);

    gl::SceneTarget _scene;
    gl::RenderTarget _output;
};

}  // namespace tandor::gfx
