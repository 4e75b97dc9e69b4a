/*
 * Lets the visible sources fill a batch with quads, then draws each group of the batch with one
 * indexed call. A group with a texture uses one shader, and a group without uses another that
 * paints a soft round spot. The batch, shaders, index list and geometry are kept between calls.
 * Depth testing is left as the caller set it.
 */
#include "platform/engine/render/passes/quad_pass.h"

#include "platform/engine/render/gl/geometry.h"
#include "platform/engine/render/gl/shader.h"
#include "platform/engine/render/scene/quad_batch.h"

namespace tandor::gfx {
namespace {

using Corner = QuadBatch::PackedCorner;

// Needs View::GLSL in front of it for FogAt and the uniforms. Fog scales colour and alpha
// together, so a quad fades out instead of taking the fog's colour.
constexpr const char* VERTEX = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec2 aUv;
    layout(location = 2) in vec4 aColor;
    out vec2 uv;
    out vec4 color;
    void main() {
        uv = aUv;
        color = aColor * (1.0 - FogAt(aPosition));
        gl_Position = uViewProjection * vec4(aPosition, 1.0);
    })";

// Multiplies by the texel's alpha but not by the corner's own. A corner with colour and no alpha
// therefore adds light without covering.
constexpr const char* TEXTURED_FRAGMENT = R"(
    in vec2 uv;
    in vec4 color;
    out vec4 pixel;
    uniform sampler2D uPicture;
    void main() {
        vec4 texel = texture(uPicture, uv);
        pixel = color * vec4(texel.rgb, 1.0) * texel.a;
    })";

// Full at the centre and 0.5625 halfway to an edge, where 1 - 0.25 is squared. At a corner the
// value is -1, and without the max its square would light the corner up.
constexpr const char* SPOT_FRAGMENT = R"(
    in vec2 uv;
    in vec4 color;
    out vec4 pixel;
    void main() {
        vec2 offset = uv * 2.0 - 1.0;
        float nearness = max(1.0 - dot(offset, offset), 0.0);
        pixel = color * (nearness * nearness);
    })";

struct QuadPass {
    QuadBatch batch;
    std::vector<std::uint32_t> indices;
    gl::Shader textured{std::string(View::GLSL) + VERTEX, TEXTURED_FRAGMENT};
    gl::Shader spot{std::string(View::GLSL) + VERTEX, SPOT_FRAGMENT};
    gl::Geometry geometry{
        sizeof(Corner),
        {{3, offsetof(Corner, position)}, {2, offsetof(Corner, uv)}, {4, offsetof(Corner, color), GL_UNSIGNED_BYTE}}};

    std::span<const std::uint32_t> IndicesFor(std::size_t quads) {
        // Only missing indices are added, and the list never shrinks. With 12 indices for two
        // quads, a third starts at corner 8 and adds 8, 9, 10, 8, 10, 11. The returned span holds
        // until the list grows again.
        for (std::uint32_t first = indices.size() / 6 * 4; first < quads * 4; first += 4) {
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        return std::span(indices).first(quads * 6);
    }

    void Draw(const QuadBatch::Group& group, const View& view) {
        gl::Shader& shader = group.texture ? textured : spot;
        // The shader must be in use before View::Apply, which sets some uniforms directly in the
        // current program.
        shader.Use();
        view.Apply(shader);
        group.texture.Bind();

        const auto used = IndicesFor(group.corners.size() / 4);
        geometry.Upload(std::as_bytes(std::span(group.corners)), used);
        geometry.Draw(0, used.size());
    }
};

RunLocal<QuadPass> pass;

}  // namespace

void DrawQuads(const View& view) {
    pass->batch.Restart(view.Eye());
    for (const QuadSource* source : QuadSource::Running()) {
        if (view.Sees(*source)) source->AddQuads(pass->batch);
    }

    gl::SetBlending(gl::Blending::Premultiplied);
    // Quads do not write depth, so they cannot hide one another, and without culling they show
    // from both sides. Mesh shaders set these states again for themselves.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const QuadBatch::Group& group : pass->batch.Groups()) {
        if (!group.corners.empty()) pass->Draw(group, view);
    }
}

}  // namespace tandor::gfx
