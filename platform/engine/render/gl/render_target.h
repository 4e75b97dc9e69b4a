#pragma once

#include "platform/engine/render/gl/gl.h"
#include "platform/engine/render/texture.h"

namespace tandor::gfx::gl {

/// A texture to draw into.
class RenderTarget {
public:
    /// Draws into a texture of its own from now on, which is replaced when the size changes.
    void Bind(int width, int height);
    /// Draws into the given texture from now on.
    void Bind(const Texture& texture);

    const Texture& Image() const { return _image; }

private:
    Texture _image;
    Name _framebuffer;
};

}  // namespace tandor::gfx::gl
