#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/render/gl/gl.h"

namespace tandor::gfx::gl {

/// One field of a vertex. Its place in the layout is its `location` in the shader; bytes are read as 0 to 1.
struct Attribute {
    int components;
    std::size_t offset;
    GLenum type = GL_FLOAT;
};

/// Indexed triangles on the graphics card. Every draw is counted.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::vector<Attribute> layout);

    /// `usage` is `GL_STREAM_DRAW` for what is replaced every frame.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                GLenum usage = GL_STREAM_DRAW);
    bool IsUploaded() const { return _array; }

    void Draw(std::size_t firstIndex, std::size_t indexCount, int instances = 1) const;

private:
    void Create();

    std::size_t _vertexSize;
    std::vector<Attribute> _layout;
    Name _array, _vertices, _indices;
};

/// Covers the viewport, for a shader whose vertex stage is `FULL_SCREEN_VERTEX_SHADER`.
void DrawFullScreen();

/// Hands `uv` to the fragment stage, from 0 at the bottom left to 1.
inline constexpr const char* FULL_SCREEN_VERTEX_SHADER = R"(
    out vec2 uv;
    void main() {
        uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
        gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
    })";

}  // namespace tandor::gfx::gl
