/*
 * Compiles and links a pair of GLSL sources on first use and remembers where the uniforms are. Use
 * has to come before Location, which asks the program that Use has linked. Failed steps end in an
 * exception that carries GL's log.
 */
#include "platform/engine/render/gl/shader.h"

#include <array>
#include <stdexcept>

namespace tandor::gfx::gl {
namespace {

// The #line makes the compiler's messages count from the first line of the given source.
constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp int;\n#line 1\n";

template <class GetStatus, class GetLog>
void Require(GLuint object, GLenum step, GetStatus getStatus, GetLog getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, step, &succeeded);
    if (succeeded) return;

    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

Name Compile(GLenum stage, const std::string& source) {
    Name shader(glCreateShader(stage), [](GLsizei, const GLuint* name) { glDeleteShader(*name); });
    const std::array sources{PREAMBLE, source.c_str()};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

}  // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

void Shader::Use() {
    if (!_program) Link();
    glUseProgram(_program);
}

GLint Shader::Location(std::string_view uniform) {
    auto known = _locations.find(uniform);
    if (known == _locations.end()) {
        const std::string name(uniform);
        // A uniform that the program lacks is stored as -1, so it too is looked up only once.
        known = _locations.emplace(name, glGetUniformLocation(_program, name.c_str())).first;
    }
    return known->second;
}

void Shader::Link() {
    Name program(glCreateProgram(), [](GLsizei, const GLuint* name) { glDeleteProgram(*name); });
    // The compiled stage is deleted at the end of this statement, but GL keeps it while it is
    // attached.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, _vertexSource));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, _fragmentSource));
    glLinkProgram(program);
    Require(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    // Reached only after a successful link, so after a failure the next Use tries again.
    _program = std::move(program);
    _locations.clear();
}

}  // namespace tandor::gfx::gl
