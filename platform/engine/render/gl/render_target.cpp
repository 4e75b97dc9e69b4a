/*
 * Points a framebuffer at a texture and fits the viewport to it, keeping the framebuffer while the
 * texture stays the same.
 */
#include "platform/engine/render/gl/render_target.h"

#include <algorithm>

namespace tandor::gfx::gl {

void RenderTarget::Bind(int width, int height) {
    // A size of 0 becomes 1, so that there is a pixel to draw into.
    width = std::max(width, 1);
    height = std::max(height, 1);
    Bind(_image.Width() == width && _image.Height() == height ? _image : Texture(width, height));
}

void RenderTarget::Bind(const Texture& texture) {
    glViewport(0, 0, texture.Width(), texture.Height());
    if (_framebuffer && texture == _image) return glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);

    _image = texture;
    _framebuffer = Name(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _image.GlName(), 0);
}

}  // namespace tandor::gfx::gl
