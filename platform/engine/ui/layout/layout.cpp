/*
 * Works out how wide and high a row, column or grid wants to be, then places its children in the
 * area it is given. Height is always measured for a known width, since wrapping content grows as
 * it narrows. Measuring and arranging share the same helpers, `Lengths` for stacks and `CellIn`
 * for grids, so both reach the same sizes from the same width. Offsets run from the top left
 * downwards until `FromTopLeft` turns them into y-up rectangles.
 */
#include "platform/engine/ui/layout/layout.h"

#include <numeric>

namespace tandor::ui {
namespace {

/// The part of the spare room that comes before something so aligned.
float LeadOf(Align align) {
    // `Stretch` falls to the half too: a child that fills the room has nothing to spare, and one
    // held back by a fixed length or `maxWidth` is centred.
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

Rect FromTopLeft(Rect area, Vec2 offset, Vec2 size) {
    // In an area from y 0 to 100, an offset of 10 and a height of 20 give a box from y 70 to 90.
    const Vec2 corner{area.min.x + offset.x, area.max.y - offset.y - size.y};
    return {corner, corner + size};
}

/// Narrows the widest children first, so that a long name gives way before the short number beside it.
void Squeeze(Boxes children, std::vector<float>& widths, float excess) {
    // Pointers are sorted rather than the widths, which must stay in the order of the children.
    std::vector<float*> soft;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->width) soft.push_back(&widths[i]);
    }
    std::ranges::sort(soft, [](const float* a, const float* b) { return *a < *b; });

    // What the soft children may take up together. Widths of 50, 200 and 300 with an excess of 150
    // leave 400: the first keeps its 50, being below a third, and the others get 175 each.
    float room =
        std::accumulate(soft.begin(), soft.end(), -excess, [](float sum, const float* width) { return sum + *width; });
    // Going from the narrowest up, whatever a child leaves of its equal part goes to the wider
    // ones. If the fixed children alone overflow, the room is negative and the soft ones shrink to
    // 0.
    for (std::size_t i = 0; i < soft.size(); ++i) {
        *soft[i] = std::min(*soft[i], std::max(room, 0.0f) / (soft.size() - i));
        room -= *soft[i];
    }
}

}  // namespace

float Layout::Widest(Boxes children) {
    float widest = 0;
    for (Box* child : children) widest = std::max(widest, child->WantedWidth());
    return widest;
}

float Layout::Tallest(Boxes children, float width) {
    float tallest = 0;
    for (Box* child : children)
        tallest = std::max(tallest, child->WantedHeight(child->width ? child->WantedWidth() : width));
    return tallest;
}

float Stack::MeasureWidth(Boxes children) {
    if (axis == Axis::Vertical) return Widest(children);
    float total = Gaps(children);
    for (Box* child : children) total += child->WantedWidth();
    return total;
}

float Stack::MeasureHeight(Boxes children, float width) {
    float height = 0;
    if (axis == Axis::Vertical) {
        for (Box* child : children) height += child->WantedHeight(WidthInColumn(*child, width));
        return height + Gaps(children);
    }
    // A row's lengths depend on the width alone, so the height of 0 is never read. Heights are
    // then taken at the squeezed widths.
    const std::vector<float> widths = Lengths(children, {width, 0});
    for (std::size_t i = 0; i < children.size(); ++i) height = std::max(height, children[i]->WantedHeight(widths[i]));
    return height;
}

void Stack::Arrange(Boxes children, Rect area) {
    const Vec2 room = area.Size();
    const int along = axis == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const std::vector<float> lengths = Lengths(children, room);

    Vec2 offset{};
    // With 300 of room, two children of 100 and a gap of 20, 80 are left and `Center` starts at
    // 40. A stack that is too long gives a negative offset, so a centred one sticks out equally at
    // both ends.
    offset[along] = (room[along] - Sum(lengths) - Gaps(children)) * LeadOf(justify);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Box& child = *children[i];
        // Sets both sides to the length; the branch below replaces the one across.
        Vec2 size{lengths[i]};
        if (axis == Axis::Vertical) {
            size.x = WidthInColumn(child, room.x);
        } else {
            size.y = AlignOf(child) == Align::Stretch && !child.height ? room.y : child.WantedHeight(size.x);
        }
        offset[across] = (room[across] - size[across]) * LeadOf(AlignOf(child));
        child.Place(FromTopLeft(area, offset, size));
        offset[along] += lengths[i] + spacing;
    }
}

float Stack::FlexOf(const Box& child) const {
    const bool isFixed = (axis == Axis::Horizontal ? child.width : child.height).has_value();
    // A share set on the child counts even beside a fixed length; only `even` passes over fixed
    // children.
    return even && !isFixed && child.flex == 0 ? 1 : child.flex;
}

float Stack::Gaps(Boxes children) const {
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    return children.empty() ? 0 : spacing * (children.size() - 1);
}

// Flexible children start at 0 and split the rest by share. With 320 of room, gaps of 10, a child
// of 100 and shares of 1 and 3, the spare 200 becomes 50 and 150. Without spare room they stay at
// 0.
std::vector<float> Stack::Lengths(Boxes children, Vec2 room) const {
    const bool isRow = axis == Axis::Horizontal;
    std::vector<float> lengths;
    float shares = 0;
    for (Box* child : children) {
        shares += FlexOf(*child);
        lengths.push_back(FlexOf(*child) > 0 ? 0
                          : isRow            ? child->WantedWidth()
                                             : child->WantedHeight(WidthInColumn(*child, room.x)));
    }

    const float spare = (isRow ? room.x : room.y) - Sum(lengths) - Gaps(children);
    // The tolerance keeps rounding errors from squeezing a row that was given just the width it
    // asked for. A column is never squeezed and overflows instead.
    if (isRow && spare < -0.01f) Squeeze(children, lengths, -spare);
    for (std::size_t i = 0; i < children.size() && spare > 0; ++i) {
        if (FlexOf(*children[i]) > 0) lengths[i] = spare * FlexOf(*children[i]) / shares;
    }
    return lengths;
}

float Stack::WidthInColumn(Box& child, float room) const {
    // A fixed width may exceed the room; other widths are cut to it.
    if (child.width) return child.WantedWidth();
    return std::min(room, AlignOf(child) == Align::Stretch ? child.maxWidth : child.WantedWidth());
}

Align Stack::AlignOf(const Box& child) const {
    return child.align.value_or(align);
}

float Grid::MeasureWidth(Boxes children) {
    // Without a column count, the grid asks for enough width to put its children in one row.
    const int count = columns > 0 ? columns : std::max(1, static_cast<int>(children.size()));
    return count * ((cellSize.x > 0 ? cellSize.x : Widest(children)) + spacing.x) - spacing.x;
}

float Grid::MeasureHeight(Boxes children, float width) {
    const int rows = (static_cast<int>(children.size()) + ColumnsIn(width) - 1) / ColumnsIn(width);
    // No children means no rows, and the bound stops the subtracted gap from making the height
    // negative.
    return std::max(0.0f, rows * (CellIn(children, width).y + spacing.y) - spacing.y);
}

void Grid::Arrange(Boxes children, Rect area) {
    const std::size_t perRow = ColumnsIn(area.Size().x);
    const Vec2 cell = CellIn(children, area.Size().x);
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->Place(FromTopLeft(area, Vec2{i % perRow, i / perRow} * (cell + spacing), cell));
    }
}

int Grid::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // A row has one gap fewer than cells, hence the added gap: 320 wide with cells of 100 and gaps
    // of 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing the last column.
    return cellSize.x > 0 ? std::max(1, static_cast<int>((width + spacing.x + 0.01f) / (cellSize.x + spacing.x))) : 1;
}

Vec2 Grid::CellIn(Boxes children, float width) const {
    // At a width of 350, cells of 100 with gaps of 10 fit three times and are widened to 360 / 3 -
    // 10 = 110.
    const float cellWidth =
        columns > 0 && cellSize.x > 0 ? cellSize.x : (width + spacing.x) / ColumnsIn(width) - spacing.x;
    return {cellWidth, cellSize.y > 0 ? cellSize.y : Tallest(children, cellWidth)};
}

}  // namespace tandor::ui
