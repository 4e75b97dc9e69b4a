/*
 * Draws a rounded rectangle that is shortened from one side as its fill drops, and tells when it
 * covers its box completely.
 */
#include "platform/engine/ui/widgets/shape.h"

#include "platform/engine/ui/drawing/painter.h"

namespace tandor::ui {

void Shape::SetStyle(const ShapeStyle& style) {
    color = style.color;
    radius = style.radius;
    border = style.border;
    glow = style.glow;
    shade = style.shade;
    shadeAxis = style.shadeAxis;
}

void Shape::Paint(Painter& painter, Vec2 size) {
    Rect rect{{0, 0}, size};
    // At a fill of 0.25, a box 200 wide is drawn from 0 to 50 when filled from the left, or from
    // 150 to 200 from the right.
    const Vec2 filled = size * Clamp01(fillAmount);

    // A bar is shortened rather than cut, so that both of its ends stay round.
    switch (fillFrom) {
        case FillFrom::Left: rect.max.x = filled.x; break;
        case FillFrom::Right: rect.min.x = size.x - filled.x; break;
        case FillFrom::Bottom: rect.max.y = filled.y; break;
        case FillFrom::Top: rect.min.y = size.y - filled.y; break;
        case FillFrom::Clockwise:
            // No moved edge can make a dial, so here the painter limits what shows of the full
            // shape.
            return painter.Filled(rect, fillFrom, fillAmount, [&] { painter.DrawShape(rect, Style()); });
    }
    painter.DrawShape(rect, Style());
}

bool Shape::IsOpaque() const {
    return color.a >= 1 && shade.value_or(color).a >= 1 && radius == 0 && border.width == 0 && glow.width == 0 &&
           fillAmount >= 1;
}

}  // namespace tandor::ui
