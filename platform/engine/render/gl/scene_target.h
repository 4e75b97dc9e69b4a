#pragma once

#include "platform/engine/render/gl/render_target.h"

namespace tandor::gfx::gl {

/// Colour and depth to draw 3D into, with several samples a pixel if asked.
class SceneTarget {
public:
    /// Draws here from now on. The contents stay unless the size or the samples change.
    void Bind(int width, int height, int samples);

    /// What has been drawn. It leaves another framebuffer bound.
    const Texture& Resolve();
    /// A copy of what has been drawn, which can be read while drawing here goes on.
    const Texture& Copy();

private:
    void Create();
    Name Attach(GLenum attachment, GLenum format) const;

    int _width = 0, _height = 0, _samples = 0;
    /// With one sample a pixel the colour goes straight into a texture.
    Texture _image;
    Name _framebuffer, _color, _depth;
    RenderTarget _copy;
};

}  // namespace tandor::gfx::gl
