#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/render/gl/geometry.h"
#include "platform/engine/render/gl/shader.h"
#include "platform/engine/text/glyph_atlas.h"
#include "platform/engine/ui/drawing/draw_list.h"

namespace tandor::ui {

/// Hands a draw list to the graphics card: one upload, and one call for each batch.
class DrawListRenderer {
public:
    DrawListRenderer();

    void Draw(const DrawList& list, GlyphAtlas& glyphs, Vec2 screenPixels);

private:
    void UploadNewGlyphs(GlyphAtlas& glyphs);
    gfx::gl::Shader& ShaderFor(const BatchKey& key);

    gfx::gl::Geometry _geometry;
    gfx::Texture _glyphTexture{GlyphAtlas::SIZE, GlyphAtlas::SIZE, gfx::TextureFormat::Single};
    std::map<std::pair<Shading, bool>, gfx::gl::Shader> _shaders;
    std::vector<std::uint32_t> _indices;
};

}  // namespace tandor::ui
