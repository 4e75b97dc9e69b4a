/*
 * Numbers the GL contexts and ties each owned GL object to the one it was made in. A Name compares
 * its stored number with the current one before it yields or deletes anything, and EndContext sets
 * the current number to 0. The blending state and the draw call counter are kept here too.
 */
#include "platform/engine/render/gl/gl.h"

namespace tandor::gfx::gl {
namespace {

// These belong to the process rather than to a run: a name has to tell the contexts of two runs apart.
unsigned contextsBegun = 0;
unsigned currentContext = 0;
int drawCalls = 0;

}  // namespace

void BeginContext() {
    currentContext = ++contextsBegun;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

void EndContext() {
    currentContext = 0;
}

Name::Name(GLuint name, Delete destroy) : _name(name), _context(currentContext), _destroy(destroy) {}

// The suffix in 0u matters, as a plain 0 could also be a null Generate pointer.
Name::Name(Generate generate, Delete destroy) : Name(0u, destroy) {
    generate(1, &_name);
}

Name& Name::operator=(Name&& other) noexcept {
    // The old object moves to other, whose destructor deletes it.
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    std::swap(_destroy, other._destroy);
    return *this;
}

Name::~Name() {
    if (*this) _destroy(1, &_name);
}

Name::operator GLuint() const {
    return _context == currentContext ? _name : 0;
}

void SetBlending(Blending blending) {
    if (blending == Blending::Off) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(blending == Blending::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void ResetState() {
    for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND}) glDisable(feature);
}

int TakeDrawCalls() {
    return std::exchange(drawCalls, 0);
}
void CountDrawCall() {
    ++drawCalls;
}

}  // namespace tandor::gfx::gl
