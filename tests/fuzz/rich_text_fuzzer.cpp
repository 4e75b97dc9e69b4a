/*
 * Splits each input into a text style, a box and a text, and runs them through the parser, the
 * layout, the measuring and the escaping. The first result that breaks a rule aborts the process.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/engine/text/rich_text.h"
#include "platform/engine/text/text_layout.h"

using namespace tandor;

namespace {

// Unlike assert, this still checks in a build with NDEBUG.
void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

/// The first four bytes choose the style and the box; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::uint8_t choice = data[0], more = data[3];
    // Each field takes its own digit of the byte, so that the fields vary independently. With more
    // = 100, align is 25 % 3 = 1, verticalAlign is 8 % 3 = 2 and uppercase is on. The digits run
    // through 4 * 3 * 3 * 2 * 2 = 144 values, and larger bytes repeat them without rich text.
    const TextStyle style{.font = static_cast<FontFace>(more % 4),
                          .align = static_cast<TextAlign>(more / 4 % 3),
                          .verticalAlign = static_cast<TextVerticalAlign>(more / 12 % 3),
                          .wrap = choice % 2 == 0,
                          .overflow = static_cast<TextOverflow>(choice / 2 % 3),
                          .minSize = static_cast<float>(choice / 6 % 4 * 8),
                          .letterSpacing = more / 36 % 2 * 0.1f,
                          .uppercase = more / 72 % 2 == 1,
                          .richText = more < 144};
    const Vec2 box{static_cast<float>(data[1]), static_cast<float>(data[2])};
    const std::string_view text(reinterpret_cast<const char*>(data) + 4, size - 4);

    std::size_t offset = 0;
    for (const TextRun& run : ParseRichText(text)) {
        // Runs may share an offset but must not go backwards.
        Require(run.offset >= offset && run.offset <= text.size());
        Require(!run.size || std::isfinite(*run.size));
        offset = run.offset;
    }

    const TextLayout layout = LayOutText(text, style, box);
    Require(std::isfinite(layout.size.x) && std::isfinite(layout.size.y));
    // This holds for an empty text too, which still needs a caret.
    Require(!layout.carets.empty() && layout.CaretAt(text.size()).offset == text.size());
    for (const TextQuad& quad : layout.quads) {
        // One infinite or NaN edge makes the sum non-finite.
        Require(std::isfinite(quad.rect.min.x + quad.rect.min.y + quad.rect.max.x + quad.rect.max.y));
    }
    for (const TextCaret& caret : layout.carets) Require(caret.offset <= text.size());
    Require(layout.CaretNearest(box / 2.0f).offset <= text.size());

    const Vec2 needed = MeasureText(text, style, box.x);
    Require(std::isfinite(needed.x) && std::isfinite(needed.y));

    const std::string plain = PlainText(text);
    Require(PlainText(EscapeRichText(plain)) == plain);
    return 0;
}
