#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/engine/render/gl/gl.h"

namespace tandor::gfx::gl {

/// A shader program, compiled when it is first used.
class Shader {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines.
    Shader(std::string vertexSource, std::string fragmentSource);

    /// Throws `std::runtime_error` with the compiler's message if the sources are wrong.
    void Use();

    /// These set a uniform of the shader in use. One that it lacks is ignored.
    void Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(std::string_view uniform, Vec2 value) { glUniform2f(Location(uniform), value.x, value.y); }
    void Set(std::string_view uniform, Vec3 value) { glUniform3f(Location(uniform), value.x, value.y, value.z); }
    void Set(std::string_view uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Color value) { glUniform4fv(Location(uniform), 1, &value.r); }

    GLint Location(std::string_view uniform);

private:
    void Link();

    std::string _vertexSource;
    std::string _fragmentSource;
    Name _program;
    std::map<std::string, GLint, std::less<>> _locations;
};

}  // namespace tandor::gfx::gl
