/*
 * Keeps indexed triangles in a vertex array with two buffers and draws ranges of them. The first
 * upload creates the GL objects and records the attribute layout; later ones only replace the
 * buffers' contents. Draw reads whatever was uploaded last, so an upload has to come first.
 */
#include "platform/engine/render/gl/geometry.h"

namespace tandor::gfx::gl {

Geometry::Geometry(std::size_t vertexSize, std::vector<Attribute> layout)
    : _vertexSize(vertexSize), _layout(std::move(layout)) {}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    // The name also reads as 0 once its context has ended, so everything is created again in the
    // new one.
    if (!_array) Create();
    // The element buffer binding is part of the vertex array, so this has to come before the
    // indices are filled.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount, int instances) const {
    if (indexCount == 0) return;
    glBindVertexArray(_array);
    // GL wants the start in bytes: a firstIndex of 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), instances);
    CountDrawCall();
}

void Geometry::Create() {
    _array = Name(glGenVertexArrays, glDeleteVertexArrays);
    _vertices = Name(glGenBuffers, glDeleteBuffers);
    _indices = Name(glGenBuffers, glDeleteBuffers);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);

    for (GLuint location = 0; location < _layout.size(); ++location) {
        const Attribute& field = _layout[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, field.components, field.type, field.type != GL_FLOAT, _vertexSize,
                              reinterpret_cast<const void*>(field.offset));
    }
}

void DrawFullScreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CountDrawCall();
}

}  // namespace tandor::gfx::gl
