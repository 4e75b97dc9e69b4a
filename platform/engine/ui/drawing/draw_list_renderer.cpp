/*
 * Turns a draw list into OpenGL calls. Draw first brings the glyph texture up to date, then
 * uploads all vertices together with the indices of all batches, and finally walks the batches in
 * the same order, drawing each one's range of indices. Fragment shaders are put together from a
 * common start, a body for the shading and an optional dissolve, and are kept for later frames.
 */
#include "platform/engine/ui/drawing/draw_list_renderer.h"

#include <cstddef>

namespace tandor::ui {
namespace {

// Pixel 0 maps to -1 and the screen's full size to 1. The flat outputs are not interpolated, so
// they must be equal at all corners of a polygon.
constexpr const char* VERTEX_SHADER = R"(
    layout(location = 0) in vec2 aPosition;
    layout(location = 1) in vec2 aUv;
    layout(location = 2) in vec4 aColor;
    layout(location = 3) in vec4 aEdgeColor;
    layout(location = 4) in vec4 aForm;
    layout(location = 5) in vec4 aEffects;
    uniform vec2 screen;
    out vec2 uv;
    out vec4 color;
    flat out vec4 edgeColor, form, effects;
    void main() {
        uv = aUv;
        color = aColor;
        edgeColor = aEdgeColor;
        form = aForm;
        effects = aEffects;
        gl_Position = vec4(aPosition / screen * 2.0 - 1.0, 0.0, 1.0);
    })";

// Leaves main open; ShaderFor closes it after the body and the dissolve.
constexpr const char* FRAGMENT_START = R"(
    uniform sampler2D picture;
    uniform vec2 screen;
    in vec2 uv;
    in vec4 color;
    flat in vec4 edgeColor, form, effects;
    out vec4 result;
    void main() {)";

const char* BodyOf(Shading shading) {
    switch (shading) {
        case Shading::Flat: return "result = color;";
        case Shading::Shape:
            // `outside` is the distance from the rounded edge, negative within. With `form` (42,
            // 12, 8, 2), a half size of 50 by 20, the point (49, 0) gives 7 - 8 = -1: one pixel
            // inside, and so in the border of 2.
            return R"(
                vec2 beyond = abs(uv) - form.xy;
                float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - form.z;
                float cover = clamp(0.5 - outside * effects.z, 0.0, 1.0);
                result = mix(color, edgeColor, clamp(outside + form.w + 0.5, 0.0, 1.0));
                result *= cover * cover * (3.0 - 2.0 * cover);)";
        case Shading::Picture:
            // Multiplies the texel by its own alpha, since the blending expects premultiplied
            // colours.
            return R"(
                vec4 texel = texture(picture, uv);
                texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effects.y);
                result = vec4(texel.rgb, 1.0) * texel.a * color;)";
        case Shading::Glyph:
            // A texture value equal to `form.y` gives half cover, and `form.x` sets how steeply
            // the cover changes around it.
            return "result = color * clamp((texture(picture, uv).r - form.y) * form.x + 0.5, 0.0, 1.0);";
    }
    return "";
}

/// Square crumbs go in random order, and each flares just before it does.
constexpr const char* DISSOLVE = R"(
    vec2 crumb = floor(gl_FragCoord.xy * 180.0 / screen.y);
    float life = fract(sin(dot(crumb, vec2(12.9898, 78.233))) * 437.585) * 0.999 - effects.x;
    result.rgb += result.a * 0.4 * step(life, min(effects.x, 0.08));
    result *= step(0.0, life);)";

}  // namespace

// The fields must keep the order and sizes of the vertex shader's locations 0 to 5.
DrawListRenderer::DrawListRenderer()
    : _geometry(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                                 {2, offsetof(Vertex, uv)},
                                 {4, offsetof(Vertex, color)},
                                 {4, offsetof(Vertex, edgeColor)},
                                 {4, offsetof(Vertex, form)},
                                 {4, offsetof(Vertex, effects)}}) {}

void DrawListRenderer::Draw(const DrawList& list, GlyphAtlas& glyphs, Vec2 screenPixels) {
    UploadNewGlyphs(glyphs);
    _indices.clear();
    // The indices already count from the start of the shared vertex buffer, so they can be joined
    // without an offset.
    for (const auto& batch : list.Batches())
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    if (_indices.empty()) return;
    _geometry.Upload(std::as_bytes(std::span(list.Vertices())), _indices);

    std::size_t first = 0;
    for (const auto& [key, indices, pieces] : list.Batches()) {
        gfx::gl::Shader& shader = ShaderFor(key);
        shader.Use();
        shader.Set("screen", screenPixels);
        (key.shading == Shading::Glyph ? _glyphTexture : key.texture).Bind();
        gfx::gl::SetBlending(key.opaque ? gfx::gl::Blending::Off : gfx::gl::Blending::Premultiplied);
        _geometry.Draw(first, indices.size());
        // Has to advance by the same counts, in the same order, as the indices were joined above.
        first += indices.size();
    }
}

void DrawListRenderer::UploadNewGlyphs(GlyphAtlas& glyphs) {
    constexpr int WIDTH = GlyphAtlas::SIZE;
    if (const auto rows = glyphs.TakeChangedRows()) {
        _glyphTexture.Update(0, rows->first, WIDTH, rows->count,
                             glyphs.Pixels().subspan(rows->first * WIDTH, rows->count * WIDTH));
    }
}

gfx::gl::Shader& DrawListRenderer::ShaderFor(const BatchKey& key) {
    // Texture and opacity are left out, as they change the state of a draw and not the shader's
    // source.
    const std::pair variant{key.shading, key.dissolves};
    if (!_shaders.contains(variant)) {
        const std::string source =
            std::string(FRAGMENT_START) + BodyOf(key.shading) + (key.dissolves ? DISSOLVE : "") + "}";
        _shaders.try_emplace(variant, VERTEX_SHADER, source);
    }
    return _shaders.at(variant);
}

}  // namespace tandor::ui
