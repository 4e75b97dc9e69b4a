#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/text/text_style.h"

struct hb_font_t;

namespace tandor {

/// One font file. Lengths are in ems, measured from the pen on the baseline with y up.
class Font {
public:
    using GlyphIndex = std::uint16_t;

    struct Metrics {
        float advance = 0;
        Vec2 low{};   ///< The lower left corner of the ink.
        Vec2 high{};  ///< The upper right corner; equal to `low` for a blank.
    };

    /// A straight piece of a glyph's outline.
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    /// Loads the face at its first use; throws if its file is missing or damaged.
    static Font& Of(FontFace face);

    explicit Font(const std::string& assetPath);

    /// The font's own "missing" shape if it has no glyph for the character.
    GlyphIndex GlyphFor(char32_t character) const;
    std::optional<GlyphIndex> GlyphNamed(std::string_view name) const;

    const Metrics& Measure(GlyphIndex glyph);
    float Kerning(char32_t left, char32_t right);
    std::vector<Edge> Outline(GlyphIndex glyph) const;

    float CapitalHeight() { return Measure(GlyphFor('H')).high.y; }

    /// Halfway between the font's ascent and descent, which is where icons are centred.
    float Middle() const;

private:
    float ShapedKerning(char32_t left, char32_t right) const;

    std::shared_ptr<hb_font_t> _font;
    float _emsPerUnit = 0;
    std::unordered_map<GlyphIndex, Metrics> _metrics;
    std::unordered_map<std::uint64_t, float> _kerning;
};

}  // namespace tandor
