#pragma once

#include "platform/engine/render/gl/gl.h"
#include "platform/engine/render/texture.h"

namespace tandor::gfx::gl {

/// A texture to draw into, with a depth buffer if asked.
class RenderTarget {
public:
    enum class Depth { Without, With };

    explicit RenderTarget(Depth depth = Depth::Without) : _depthKind(depth) {}

    /// Draws into a texture of its own from now on, which is replaced when the size changes.
    void Bind(int width, int height);
    /// Draws into the given texture from now on.
    void Bind(const Texture& texture);

    const Texture& Image() const { return _image; }

private:
    Depth _depthKind;
    Texture _image;
    Name _framebuffer, _depth;
};

}  // namespace tandor::gfx::gl
