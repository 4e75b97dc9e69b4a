#pragma once

#include <tuple>

#include "platform/engine/ui/drawing/paint.h"
#include "platform/engine/ui/layout/box.h"

namespace tandor::ui {

using Boxes = std::span<Box* const>;

/// Places the children of its box that are active and not floating. Sizes and areas here leave out the padding.
class Layout : public Widget {
public:
    Insets padding;

    virtual float MeasureWidth(Boxes children) { return Widest(children); }
    virtual float MeasureHeight(Boxes children, float width) { return Tallest(children, width); }

    /// Calls `Place` on every child.
    virtual void Arrange(Boxes children, Rect area) = 0;

    /// Whether a setting changed since the last call. A layout that cannot tell is arranged every time.
    virtual bool TakeChange() { return true; }

    static float Widest(Boxes children);
    static float Tallest(Boxes children, float width);
};

/// A row or a column. Flexible children share what the others leave, and a row that is too long squeezes those
/// children which have no fixed width.
class Stack final : public Layout {
public:
    Axis axis = Axis::Vertical;
    float spacing = 0;
    /// Across the stack. A child of fixed size is centred rather than stretched.
    Align align = Align::Stretch;
    /// Along the stack, when no child is flexible.
    Align justify = Align::Start;
    /// Makes every child flexible whose length is not fixed.
    bool even = false;

    float MeasureWidth(Boxes children) override;
    float MeasureHeight(Boxes children, float width) override;
    void Arrange(Boxes children, Rect area) override;
    bool TakeChange() override { return Renew(_seen, std::tuple{padding, axis, spacing, align, justify, even}); }

private:
    float FlexOf(const Box& child) const;
    float Gaps(Boxes children) const;
    std::vector<float> Lengths(Boxes children, Vec2 room) const;
    float WidthInColumn(Box& child, float room) const;
    Align AlignOf(const Box& child) const;

    std::tuple<Insets, Axis, float, Align, Align, bool> _seen;
};

/// Equal cells, row by row from the top left.
class Grid final : public Layout {
public:
    /// With a width of 0 the columns share the grid's width; with a height of 0 the tallest child decides.
    Vec2 cellSize{0, 0};
    Vec2 spacing{0, 0};
    /// With 0, as many cells as fit, widened to fill the row.
    int columns = 0;

    float MeasureWidth(Boxes children) override;
    float MeasureHeight(Boxes children, float width) override;
    void Arrange(Boxes children, Rect area) override;
    bool TakeChange() override { return Renew(_seen, std::tuple{padding, cellSize, spacing, columns}); }

private:
    int ColumnsIn(float width) const;
    Vec2 CellIn(Boxes children, float width) const;

    std::tuple<Insets, Vec2, Vec2, int> _seen;
};

}  // namespace tandor::ui
