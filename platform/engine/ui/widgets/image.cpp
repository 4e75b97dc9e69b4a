/*
 * Fits a sprite to its box by shrinking either the drawn rectangle or the shown part of the
 * sprite, and derives the size it asks of a layout from the sprite's proportions.
 */
#include "platform/engine/ui/widgets/image.h"

#include "platform/engine/ui/drawing/painter.h"

namespace tandor::ui {
namespace {

Rect ScaledAboutCenter(Rect rect, Vec2 factor) {
    const Vec2 reach = rect.Size() * factor / 2.0f;
    return {rect.Center() - reach, rect.Center() + reach};
}

}  // namespace

void Image::Paint(Painter& painter, Vec2 size) {
    const Sprite& shown = ShownSprite();
    const Vec2 ownSize = shown.Size() * glm::abs(uv.Size());
    // The sizes are divided by below. Written as a negation, the test turns away NaN as well as
    // zero.
    if (!(ownSize.x > 0 && ownSize.y > 0 && size.x > 0 && size.y > 0)) return;

    Rect rect{{0, 0}, size};
    Rect part = uv;
    const Vec2 stretch = size / ownSize;
    if (sliceBorder == 0 && fit == Fit::Contain)
        rect = ScaledAboutCenter(rect, std::min(stretch.x, stretch.y) / stretch);
    // A square sprite in a box of 200 by 100 has a stretch of (2, 1), so its full width shows but
    // only the middle half of its height.
    if (fit == Fit::Cover) part = ScaledAboutCenter(part, stretch / std::max(stretch.x, stretch.y));

    painter.Filled(rect, fillFrom, fillAmount, [&] {
        sliceBorder > 0 ? painter.DrawSliced(rect, shown, color, sliceBorder)
                        : painter.DrawSprite(rect, shown, color, part, radius);
    });
}

bool Image::IsOpaque() const {
    return opaque && fit != Fit::Contain && color.a >= 1 && radius == 0 && fillAmount >= 1 &&
           ShownSprite().Size().x > 0;
}

// A picture that adapts to its box asks for no room of its own.

float Image::PreferredWidth() {
    const Vec2 own = fit == Fit::Contain && sliceBorder == 0 ? ShownSprite().Size() : Vec2{};
    // A sprite of 200 by 100 in a box with a set height of 50 asks for a width of 100.
    return own.y > 0 ? GetBox().height.value_or(own.y) * own.x / own.y : 0;
}

float Image::PreferredHeight(float width) {
    const Vec2 own = fit == Fit::Contain && sliceBorder == 0 ? ShownSprite().Size() : Vec2{};
    return own.x > 0 ? (GetBox().width ? width : std::min(width, own.x)) * own.y / own.x : 0;
}

}  // namespace tandor::ui
