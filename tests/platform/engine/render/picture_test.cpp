/*
 * Checks that pictures survive encoding, that SVG is drawn at the requested width, and that bad
 * input raises a PictureError.
 */
#include "platform/engine/render/picture.h"

#include <gmock/gmock.h>

namespace tandor::gfx {
namespace {

using namespace std::string_literals;

TEST(PictureTest, SurvivesBeingEncoded) {
    Picture picture(3, 2, {1, 2, 3, 255});
    // The colour must come back exactly despite the low alpha, so it may not be multiplied by
    // alpha on the way.
    picture.At(2, 0) = {200, 100, 50, 25};

    const Picture decoded = Picture::Decode(picture.EncodePng());
    EXPECT_EQ(decoded.Width(), 3);
    EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), picture.Pixels()));
}

TEST(PictureTest, DrawsSvgAtTheSizeAskedFor) {
    const Picture picture =
        Picture::FromSvg(R"(<svg width="20" height="10"><rect width="10" height="10" fill="#f00"/></svg>)", 200);
    // Asked for 200 wide, the 20 by 10 drawing grows tenfold, so the red half ends at x = 100.
    ASSERT_EQ(picture.Height(), 100);
    EXPECT_EQ(picture.At(95, 50), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(105, 50).a, 0);
}

TEST(PictureTest, RefusesWhatIsDamagedOrHuge) {
    const std::string png = Picture(64, 64).EncodePng();
    // A PNG stores its width from byte 16 on. The third case ends in the middle of it, and the
    // fifth raises its top byte, making over two billion columns, which must be refused by size.
    // The s suffix keeps the zero bytes inside the last two strings.
    const std::pair<std::string, const char*> cases[] = {
        {"", "neither"},
        {"<svg/>", "neither"},
        {png.substr(0, 18), "damaged"},
        {png.substr(0, png.size() / 2), "damaged"},
        {std::string(png).replace(16, 1, "\x7f"), "too large"},
        {"\xff\xd8\xff\xe0\x00\x02\xff\xc0\x00\x11\x08\xf0\x00\xf0\x00"s, "too large"},
        {"\xff\xd8\xff\xe0\x00\x00"s, "damaged"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { Picture::Decode(bytes); }, testing::ThrowsMessage<PictureError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace tandor::gfx
