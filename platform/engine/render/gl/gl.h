#pragma once

// The headers of this folder are for the engine's own drawing code, and need an open window.

#include <utility>

#include <GLES3/gl3.h>

namespace tandor::gfx::gl {

/// The window reports the life of its context, so that objects which outlive it never call into GL.
void BeginContext();
void EndContext();

/// Owns one GL object. It reads as 0 once the object's context is gone.
class Name {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    Name() = default;
    Name(GLuint name, Delete destroy);
    Name(Generate generate, Delete destroy);
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept;
    ~Name();

    operator GLuint() const;

private:
    GLuint _name = 0;
    unsigned _context = 0;
    Delete _destroy = nullptr;
};

/// `Alpha` takes straight colours from the shader, `Premultiplied` colours already multiplied by their alpha.
enum class Blending { Off, Alpha, Premultiplied };

void SetBlending(Blending blending);

/// Switches off the depth test, culling, the scissor and blending.
void ResetState();

/// Draw calls made since the last call.
int TakeDrawCalls();
void CountDrawCall();

}  // namespace tandor::gfx::gl
