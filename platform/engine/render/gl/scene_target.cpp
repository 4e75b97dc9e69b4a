/*
 * Draws into a framebuffer with depth, whose colour is a texture for one sample a pixel and a
 * multisampled buffer otherwise. Bind rebuilds it when its settings change or its context is gone.
 * Resolve hands out the texture itself where there is one, and otherwise a copy.
 */
#include "platform/engine/render/gl/scene_target.h"

namespace tandor::gfx::gl {

void SceneTarget::Bind(int width, int height, int samples) {
    if (!_framebuffer || width != _width || height != _height || samples != _samples) {
        _width = width;
        _height = height;
        _samples = samples;
        Create();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, width, height);
}

const Texture& SceneTarget::Resolve() {
    return _image ? _image : Copy();
}

const Texture& SceneTarget::Copy() {
    // This binds the copy for both reading and drawing, so the read side can only be pointed back
    // here afterwards.
    _copy.Bind(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return _copy.Image();
}

void SceneTarget::Create() {
    _framebuffer = Name(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    _color = _samples > 1 ? Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8) : Name();
    _image = _samples > 1 ? Texture() : Texture(_width, _height);
    if (_image) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _image.GlName(), 0);
}

Name SceneTarget::Attach(GLenum attachment, GLenum format) const {
    Name buffer(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete; 0
    // matches the plain texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples > 1 ? _samples : 0, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace tandor::gfx::gl
