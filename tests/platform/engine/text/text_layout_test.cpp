/*
 * Lays out text and compares widths, line counts, quads and carets with values worked out from
 * other layouts, so few font measures are written down as numbers. The y axis points up, so the
 * first line has the highest y. The last test takes a glyph from a layout into an atlas and
 * samples the distance field drawn there.
 */
#include "platform/engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "platform/engine/text/glyph_atlas.h"
#include "platform/engine/text/sprite_sheets.h"

namespace tandor {
namespace {

float Width(std::string_view text, const TextStyle& style = {}) {
    return MeasureText(text, style).x;
}

/// The distance field at a place in a quad, given as shares of its width and height.
int FieldAt(GlyphAtlas& atlas, Glyph glyph, Vec2 place) {
    // Find is called on every sample because a glyph's place may change when the atlas starts
    // afresh. Its shares of the atlas become texels by multiplying with SIZE, and Pixels is
    // indexed row by row.
    const Rect uv = atlas.Find(glyph);
    const Vec2 texel = (uv.min + uv.Size() * place) * float{GlyphAtlas::SIZE};
    return atlas.Pixels()[static_cast<int>(texel.y) * GlyphAtlas::SIZE + static_cast<int>(texel.x)];
}

TEST(TextLayout, KernsAndFollowsTags) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    EXPECT_EQ(Width("<b>Wide"), Width("Wide", {.font = FontFace::Bold}));
    EXPECT_NEAR(Width("<size=14>half"), Width("half", {.size = 28}) / 2, 0.01);
    // With tags switched off "<b>" is shown literally, and <lt> is the tag that draws a "<", so
    // both sides show the same three characters.
    EXPECT_EQ(Width("<b>", {.richText = false}), Width("<lt>b>"));
}

TEST(TextLayout, BreaksLinesAtBlanksAndOnlyThenInsideWords) {
    // The limit is exactly the width of "one two". Trailing blanks neither wrap nor widen the
    // line. "oneone" moves whole to its own line because it fits there, while "oneoneone" fits
    // nowhere and is split. A final line break opens an empty line.
    const float width = Width("one two");
    const std::pair<const char*, int> cases[] = {
        {"", 1},          {"one two", 1}, {"one two   ", 1}, {"one two one", 2}, {"one oneone one", 3},
        {"oneoneone", 2}, {"a\n\nb", 3},  {"a\n", 2},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayOutText(text, {}, {width, 500});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_LE(layout.size.x, width) << text;
        EXPECT_EQ(layout.size, MeasureText(text, {}, width)) << text;
    }
    // Even with no width at all each line takes one character, so the layout ends instead of
    // looping.
    EXPECT_EQ(LayOutText("abc", {}, {0, 0}).lineCount, 3);
}

TEST(TextLayout, CentresCapitalsAndIconsInTheBox) {
    for (const char* text : {"H", "H  "}) {
        const TextLayout layout = LayOutText(text, {.size = 50, .align = TextAlign::Center}, {200, 100});
        // Blanks yield no quads, and the trailing ones must not shift the centring either.
        ASSERT_EQ(layout.quads.size(), 1U);
        EXPECT_NEAR(layout.quads[0].rect.Center().x, 100, 0.5) << text;
        EXPECT_NEAR(layout.quads[0].rect.Center().y, 50, 0.5) << text;
    }

    // This icon is a square of three quarters of an em.
    const Rect square = LayOutIcon("checkbox-blank", {{0, 0}, {200, 80}}).value().rect.Grown(-GLYPH_SPREAD * 80);
    EXPECT_EQ(square.max, (Vec2{130, 70}));
}

TEST(TextLayout, ShrinksBeforeItCutsShort) {
    const TextStyle style{.size = 40, .overflow = TextOverflow::Shrink, .minSize = 20};
    const float full = Width("Thunderbolt", style);

    // Three quarters of the full width needs a size of 0.75 * 40 = 30, which is above the minimum
    // of 20.
    const TextLayout shrunk = LayOutText("Thunderbolt", style, {full * 0.75f, 200});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.quads[0].em, 30, 0.3);
    EXPECT_FALSE(shrunk.truncated);

    // This width would need a size of 12. Shrinking stops at 20, and the rest is cut and ended
    // with an ellipsis.
    const TextLayout cut = LayOutText("Thunderbolt", style, {full * 0.3f, 30});
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.quads[0].em, 20);
    EXPECT_LE(cut.size.x, full * 0.3f);
    EXPECT_EQ(cut.quads.back().glyph, LayOutText("…", style, {99, 99}).quads[0].glyph);
}

TEST(TextLayout, CaretsLieBetweenWholeCharacters) {
    const TextLayout layout = LayOutText("aé\nb", {}, {200, 200});

    // Offsets count bytes and "é" takes two, so the carets are at 0, 1, 3, 4 and 5. Offset 2 lies
    // inside "é" and falls back to 1.
    ASSERT_EQ(layout.carets.size(), 5U);
    EXPECT_EQ(layout.CaretAt(2).offset, 1U);
    EXPECT_FLOAT_EQ(layout.CaretAt(3).center.x, Width("aé"));
    EXPECT_EQ(layout.CaretNearest({500, 200}).offset, 3U);
    EXPECT_EQ(layout.CaretNearest({500, 0}).offset, 5U);
}

TEST(TextLayout, FindsSpritesBySheetIndexAndName) {
    const Color amber{1, 0.8f, 0.2f, 1};
    AddSprites(DEFAULT_SPRITE_SHEET, {{.name = "Coin", .icon = "coin", .color = amber}});
    AddSprites("Effects", {{.name = "Stun", .picture = "stun.svg"}});

    // "Effects" has no "Coin", so the third tag falls back to the default sheet. The index 7 and
    // the unknown name leave no quad.
    const auto quads = LayOutText(R"(<sprite=0><sprite="Effects" name="Stun"><sprite="Effects" name="Coin">)"
                                  R"(<sprite=7><sprite name=Unknown>)",
                                  {}, {500, 50})
                           .quads;

    ASSERT_EQ(quads.size(), 3U);
    // The sprite keeps its own colour and takes only the alpha from the text: 1 * 0.5.
    EXPECT_EQ(quads[0].ColorIn({0, 0, 0, 0.5f}), (Color{1, 0.8f, 0.2f, 0.5f}));
    EXPECT_EQ(quads[1].picture, "stun.svg");
    EXPECT_EQ(quads[2].glyph, quads[0].glyph);
    EXPECT_EQ(LayOutText("<sprite=0>", {.spriteSheet = "Effects"}, {500, 50}).quads.at(0).picture, "stun.svg");
}

TEST(GlyphAtlas, DrawsGlyphsUprightOnceAndStartsAfreshWhenFull) {
    GlyphAtlas atlas;
    const Glyph letter = LayOutText("P", {.font = FontFace::Bold, .size = 100}, {99, 99}).quads.at(0).glyph;
    const auto expectLetter = [&] {
        // Places count from the bottom left. An upside-down P would have its bowl where the second
        // sample expects emptiness.
        EXPECT_GT(FieldAt(atlas, letter, {0.25f, 0.25f}), 150) << "the stem";
        EXPECT_LT(FieldAt(atlas, letter, {0.75f, 0.2f}), 50) << "under the bowl";
        EXPECT_LT(FieldAt(atlas, letter, {0.5f, 0.62f}), 100) << "the hole";
    };
    expectLetter();
    // Drawing the letter marks rows as changed, and taking them clears the mark. Finding the same
    // glyph again must not draw it, so nothing is left to take.
    EXPECT_TRUE(atlas.TakeChangedRows());
    atlas.Find(letter);
    EXPECT_FALSE(atlas.TakeChangedRows());

    // Once these icons have gone through the atlas, the letter must still be found and drawn
    // correctly, wherever it now lies.
    for (std::uint16_t icon = 1; icon < 400; ++icon) atlas.Find({FontFace::Icons, true, icon});
    expectLetter();
}

}  // namespace
}  // namespace tandor
