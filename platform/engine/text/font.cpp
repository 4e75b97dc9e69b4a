/*
 * Reads fonts through HarfBuzz and hands out glyph indices, metrics, kerning and outlines, with
 * lengths in ems. Font::Of opens a face on demand and keeps it in loadedFonts. The constructor
 * works out _emsPerUnit, which scales HarfBuzz's font units wherever a length is returned. Measure
 * and Kerning remember their answers, while Outline sends a Pen through HarfBuzz's drawing
 * callbacks at each call.
 */
#include "platform/engine/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <hb.h>

#include "platform/base/run_local.h"
#include "platform/engine/content/asset_files.h"

namespace tandor {
namespace {

// Font::Of indexes this with the value of a FontFace, so the order must match that enum.
constexpr std::array FONT_FILES{"fonts/Inter-Regular.otf", "fonts/Inter-Bold.otf", "fonts/Inter-BlackItalic.otf",
                                "fonts/materialdesignicons-webfont.ttf"};

/// How far the straight edges of an outline may stray from its curves, in ems.
constexpr float CURVE_TOLERANCE = 0.0006f;

RunLocal<std::array<std::optional<Font>, FONT_FILES.size()>> loadedFonts;

std::shared_ptr<hb_font_t> OpenFont(const std::string& bytes) {
    // The blob copies the bytes, so the font may outlive the caller's string. Face and font hold
    // HarfBuzz references to what they were made from, so the local pointers can go on return.
    const std::shared_ptr<hb_blob_t> blob(
        hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    return {hb_font_create(face.get()), hb_font_destroy};
}

/// Turns the strokes of a glyph, given in font units, into straight edges.
struct Pen {
    float emsPerUnit;
    std::vector<Font::Edge> edges;

    void Line(Vec2 from, Vec2 to) { edges.push_back({from * emsPerUnit, to * emsPerUnit}); }

    void Curve(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        // A cubic cut into n equal steps strays from its chords by at most 0.75 * bend / n
        // squared; this solves that for n at CURVE_TOLERANCE. A bend of 0.01 ems gives sqrt(12.5),
        // about 3.5, and so 4 pieces, while a straight stroke gives 1.
        const float bend = std::max(glm::length(a - b * 2.0f + c), glm::length(b - c * 2.0f + d)) * emsPerUnit;
        const float pieces = std::max(1.0f, std::ceil(std::sqrt(0.75f * bend / CURVE_TOLERANCE)));
        Vec2 from = a;
        // The last t is exactly 1, so the curve ends on d itself and the contour stays closed.
        for (float piece = 1; piece <= pieces; ++piece) {
            const float t = piece / pieces;
            const float s = 1 - t;
            const Vec2 to = a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
            Line(from, to);
            from = to;
        }
    }
};

void OnLine(hb_draw_funcs_t*, void* pen, hb_draw_state_t* state, float x, float y, void*) {
    static_cast<Pen*>(pen)->Line({state->current_x, state->current_y}, {x, y});
}

void OnCurve(hb_draw_funcs_t*, void* pen, hb_draw_state_t* state, float x1, float y1, float x2, float y2, float x,
             float y, void*) {
    static_cast<Pen*>(pen)->Curve({state->current_x, state->current_y}, {x1, y1}, {x2, y2}, {x, y});
}

}  // namespace

Font& Font::Of(FontFace face) {
    const auto index = static_cast<std::size_t>(face);
    std::optional<Font>& font = (*loadedFonts)[index];
    // If the constructor throws, the slot stays empty and the next call tries again.
    return font ? *font : font.emplace(FONT_FILES[index]);
}

Font::Font(const std::string& assetPath) : _font(OpenFont(AssetFiles::Read(assetPath))) {
    const hb_face_t* face = hb_font_get_face(_font.get());
    // HarfBuzz reports no error for unreadable data but yields a face without glyphs.
    if (hb_face_get_glyph_count(face) == 0) throw std::runtime_error(assetPath + " is not a font");
    _emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face));
}

Font::GlyphIndex Font::GlyphFor(char32_t character) const {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(_font.get(), character, &glyph);
    return static_cast<GlyphIndex>(glyph);
}

std::optional<Font::GlyphIndex> Font::GlyphNamed(std::string_view name) const {
    hb_codepoint_t glyph = 0;
    if (name.empty() || !hb_font_get_glyph_from_name(_font.get(), name.data(), static_cast<int>(name.size()), &glyph)) {
        return std::nullopt;
    }
    return static_cast<GlyphIndex>(glyph);
}

const Font::Metrics& Font::Measure(GlyphIndex glyph) {
    const auto [entry, isNew] = _metrics.try_emplace(glyph);
    if (isNew) {
        // HarfBuzz measures ink down from its top edge with y up, so the height is negative: a
        // bearing of 700 and a height of -710 put the bottom at -10.
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(_font.get(), glyph, &ink);
        const auto ems = [this](hb_position_t units) { return static_cast<float>(units) * _emsPerUnit; };
        entry->second = {.advance = ems(hb_font_get_glyph_h_advance(_font.get(), glyph)),
                         .low = {ems(ink.x_bearing), ems(ink.y_bearing + ink.height)},
                         .high = {ems(ink.x_bearing + ink.width), ems(ink.y_bearing)}};
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so AV and VA have separate entries.
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = ShapedKerning(left, right);
    return entry->second;
}

// The fonts keep their kerning in tables that only shaping reads, so each pair is shaped once on its own.
float Font::ShapedKerning(char32_t left, char32_t right) const {
    const std::array<hb_codepoint_t, 2> pair{left, right};
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // A ligature leaves one glyph and a substitution changes the first; neither says how far apart
    // the two plain glyphs belong.
    if (count != pair.size() || shaped->codepoint != GlyphFor(left)) return 0;
    const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
    // Kerning shows as a change in the first glyph's advance: 1300 units shaped against 1400
    // alone, at 2000 units per em, is -0.05 ems.
    return static_cast<float>(kerned - hb_font_get_glyph_h_advance(_font.get(), shaped->codepoint)) * _emsPerUnit;
}

std::vector<Font::Edge> Font::Outline(GlyphIndex glyph) const {
    // Quadratic curves arrive as cubic ones, and the closing stroke of a contour as a line.
    const std::shared_ptr<hb_draw_funcs_t> strokes(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_line_to_func(strokes.get(), OnLine, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(strokes.get(), OnCurve, nullptr, nullptr);

    Pen pen{_emsPerUnit};
    hb_font_get_glyph_shape(_font.get(), glyph, strokes.get(), &pen);
    return std::move(pen.edges);
}

float Font::Middle() const {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(_font.get(), &extents);
    // The descender is negative below the baseline, so 900 and -100 give 400 units.
    return static_cast<float>(extents.ascender + extents.descender) / 2 * _emsPerUnit;
}

}  // namespace tandor
