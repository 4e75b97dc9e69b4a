/*
 * Breaks a text into lines, fits them to a box, and places carets and quads for the cells. A
 * Paragraph measures the cells once, at the style's full size; a smaller scale is tried by
 * dividing the box by it, and Place alone multiplies it back in. Size, Truncate and Place read the
 * lines that BreakLines leaves in `_lines`, so it has to run before them. Truncate also overwrites
 * cells with ellipses, so breaking the lines again after it would not give back the whole text.
 */
#include "platform/engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/engine/text/font.h"
#include "platform/engine/text/text_cells.h"

namespace tandor {
namespace {

/// Forgives rounding, so that a text fits the box that was measured for it. In canvas units.
constexpr float SLACK = 0.05f;
// Each step halves the range. For a size of 28 and a minimum of 16, it shrinks from 0.43 to about
// 0.003.
constexpr int SHRINK_STEPS = 7;
constexpr char32_t ELLIPSIS = 0x2026;

/// The cells from `begin` up to `end`, with the blanks and the line break that end them.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< Without the blanks at its end.
    float size = 0;   ///< Of its largest cell.
    // True if a word too wide for a whole line was cut, for want of a blank or hyphen to break at.
    bool splitsWord = false;
};

bool IsBlank(const TextCell& cell) {
    return cell.character == ' ' || cell.character == '\n';
}

/// A text broken into lines at its full size. Shrinking it is the same as giving it a larger box.
class Paragraph {
public:
    Paragraph(std::string_view text, const TextStyle& style)
        : _style(style), _cells(MeasureCells(text, style)), _endOffset(text.size()) {}

    // Ends because LineFrom takes at least one cell, however narrow the width. Without wrapping,
    // the infinite width leaves only line breaks to end a line.
    void BreakLines(float width) {
        _lines.clear();
        // Runs once even for an empty text, so that `_lines` has a first line for Truncate and
        // Fits to read.
        do {
            _lines.push_back(LineFrom(_lines.empty() ? 0 : _lines.back().end, _style.wrap ? width : INFINITY));
        } while (_lines.back().end < _cells.size());
        // A final line break opens an empty line, which gives the last caret its place: "a\n" has
        // two lines.
        if (!_cells.empty() && _cells.back().character == '\n') _lines.push_back(LineFrom(_cells.size(), width));
    }

    Vec2 Size() const {
        Vec2 size{0, 0};
        for (const Line& line : _lines) size = {std::max(size.x, line.width), size.y + Height(line)};
        return size;
    }

    /// The largest scale at which the text fits with its words whole, or else the smallest that its style allows.
    float ShrinkToFit(Vec2 box) {
        if (Fits(box)) return 1;
        // The lower limit keeps the divisions by the scale away from zero, and the upper one stops
        // a `minSize` above `size` from enlarging the text.
        float low = std::clamp(_style.minSize / _style.size, 0.01f, 1.0f);
        float high = 1;
        for (int step = 0; step < SHRINK_STEPS; ++step) {
            // `high` is known not to fit, while `low` may be the untested minimum, so the result
            // can still need truncating. At a scale of 0.75, a box 300 wide is tried as one 400
            // wide.
            const float middle = (low + high) / 2;
            (Fits(box / middle) ? low : high) = middle;
        }
        return low;
    }

    /// Keeps what fits the box, and at least one line. Returns whether anything was lost.
    bool Truncate(Vec2 box) {
        std::size_t kept = 1;
        for (float height = Height(_lines[0]); kept < _lines.size(); ++kept) {
            height += Height(_lines[kept]);
            if (height > box.y + SLACK) break;
        }
        // Dropping just the empty line after a final line break loses no text, and so calls for no
        // ellipsis.
        const bool dropsText = _lines[kept - 1].end < _cells.size();
        _lines.resize(kept);

        bool truncated = false;
        for (Line& line : _lines) {
            // The last kept line gets an ellipsis even if it is narrow, when text after it was
            // dropped.
            if (line.width <= box.x + SLACK && !(dropsText && &line == &_lines.back())) continue;
            EndWithEllipsis(line, box.x);
            truncated = true;
        }
        return truncated;
    }

    TextLayout Place(Vec2 box, float scale) const {
        TextLayout layout{.size = Size() * scale, .lineCount = static_cast<int>(_lines.size())};
        // The alignments count 0, 1, 2, so half their value is the share of free space to skip;
        // reordering the enums would break this. A text 40 high in the middle of a box of 100 has
        // its top at 100 - 60 / 2 = 70.
        float top = box.y - (box.y - layout.size.y) * static_cast<float>(_style.verticalAlign) / 2;
        TextCaret caret;
        for (const Line& line : _lines) {
            const float height = Height(line) * scale;
            const float left = (box.x - line.width * scale) * static_cast<float>(_style.align) / 2;
            caret = {.center = {left, top - height / 2}, .height = height};
            PlaceLine(line, scale, caret, layout);
            top -= height;
        }
        // PlaceLine has left the caret at the right end of the last line.
        caret.offset = _endOffset;
        layout.carets.push_back(caret);
        return layout;
    }

private:
    float Height(const Line& line) const { return line.size * _style.lineHeight; }

    /// Short boxes are common and harmless for a single line, whose ink is lower than its line height.
    bool Fits(Vec2 box) {
        // Replaces `_lines`, so a caller has to break them again for the scale it settles on.
        BreakLines(box.x);
        const Vec2 size = Size();
        const float height = _lines.size() == 1 ? std::min(size.y, _lines[0].size) : size.y;
        return size.x <= box.x + SLACK && height <= box.y + SLACK && std::ranges::none_of(_lines, &Line::splitsWord);
    }

    Line LineFrom(std::size_t begin, float width) const {
        Line line{.begin = begin, .end = begin};
        std::optional<Line> upToLastBreak;
        for (float pen = 0; line.end < _cells.size();) {
            const TextCell& cell = _cells[line.end];
            pen += (line.end > begin ? cell.kerning : 0) + cell.advance;
            // Blanks may hang over the edge, and the first cell is taken at any width.
            if (!IsBlank(cell) && pen > width + SLACK && line.end > begin) {
                line.splitsWord = true;
                // The saved line was copied before `splitsWord` was set, so the flag survives only
                // where there was no break to return to.
                return upToLastBreak.value_or(line);
            }
            ++line.end;
            line.size = std::max(line.size, cell.size);
            if (!IsBlank(cell)) line.width = pen;
            if (cell.character == '\n') break;
            if (cell.character == ' ' || cell.character == '-') upToLastBreak = line;
        }
        if (line.end == begin) line.size = _style.size;
        return line;
    }

    // Needs a line with at least one cell. Truncate sees to that: an empty line has no width and
    // stands at the end of the text, so it is passed over.
    void EndWithEllipsis(Line& line, float width) {
        const TextCell ellipsis = CellLike(_cells[line.end - 1], ELLIPSIS);
        const std::size_t end = std::exchange(line.end, line.begin);
        line.width = 0;
        float pen = 0;
        // Leaves out the last cell, so that the ellipsis has a cell to overwrite and cannot spill
        // into the next line. If nothing fits beside it, it stands alone.
        for (std::size_t i = line.begin; i + 1 < end; ++i) {
            pen += (i > line.begin ? _cells[i].kerning : 0) + _cells[i].advance;
            if (pen + ellipsis.advance > width + SLACK) break;
            // The end stays at the last character that is not blank, giving "Hello…" and not
            // "Hello …".
            if (IsBlank(_cells[i])) continue;
            line.end = i + 1;
            line.width = pen;
        }
        line.width += ellipsis.advance;
        _cells[line.end++] = ellipsis;
    }

    /// Moves the caret from the line's left end to its right end.
    void PlaceLine(const Line& line, float scale, TextCaret& caret, TextLayout& layout) const {
        // Centres the capitals of the largest size on the line; smaller cells share that baseline.
        const float baseline = caret.center.y - Font::Of(_style.font).CapitalHeight() * line.size * scale / 2;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextCell& cell = _cells[i];
            if (i > line.begin) caret.center.x += cell.kerning * scale;
            caret.offset = cell.offset;
            layout.carets.push_back(caret);
            if (cell.quad) {
                TextQuad& quad = layout.quads.emplace_back(*cell.quad);
                quad.rect =
                    Rect::FromSize(Vec2{caret.center.x, baseline} + quad.rect.min * scale, quad.rect.Size() * scale);
                quad.em *= scale;
            }
            caret.center.x += cell.advance * scale;
        }
    }

    // Held by reference, so the style must outlive the paragraph.
    const TextStyle& _style;
    std::vector<TextCell> _cells;
    std::vector<Line> _lines;
    std::size_t _endOffset;
};

}  // namespace

Color TextQuad::ColorIn(Color textColor) const {
    return color ? Color{color->r, color->g, color->b, color->a * textColor.a} : textColor;
}

const TextCaret& TextLayout::CaretAt(std::size_t offset) const {
    // The search relies on ascending offsets. With carets at 0, 1 and 3, offset 2 gives the one at
    // 1.
    const auto after = std::ranges::upper_bound(carets, offset, {}, &TextCaret::offset);
    return after == carets.begin() ? carets.front() : *std::prev(after);
}

const TextCaret& TextLayout::CaretNearest(Vec2 point) const {
    return *std::ranges::min_element(carets, {}, [point](const TextCaret& caret) {
        // Pairs compare the vertical distance first, so the nearest line wins and the horizontal
        // distance decides within it.
        return std::pair(std::abs(caret.center.y - point.y), std::abs(caret.center.x - point.x));
    });
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize) {
    const Vec2 box{std::max(boxSize.x, 0.0f), std::max(boxSize.y, 0.0f)};
    Paragraph paragraph(text, style);
    const float scale = style.overflow == TextOverflow::Shrink ? paragraph.ShrinkToFit(box) : 1;
    // Still needed after ShrinkToFit, whose last trial may have used another scale.
    paragraph.BreakLines(box.x / scale);
    const bool truncated = style.overflow != TextOverflow::Visible && paragraph.Truncate(box / scale);

    TextLayout layout = paragraph.Place(box, scale);
    layout.truncated = truncated;
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    Paragraph paragraph(text, style);
    paragraph.BreakLines(maxWidth);
    return paragraph.Size();
}

}  // namespace tandor
