/*
 * Computes line counts and cell sizes from the number of children and the room, then places the
 * children row by row. Arrange and MeasureHeight both go through Fit, which overwrites the public
 * fields that they read afterwards.
 */
#include "client/screens/widgets/flexible_grid.h"

namespace tandor {
namespace {

int LinesFor(int cells, int perLine) {
    // Rounds up: 7 cells at 3 per line take (7 + 2) / 3 = 3 lines.
    return (cells + perLine - 1) / perLine;
}

float Share(float room, float gap, int cells) {
    return (room - gap * static_cast<float>(cells - 1)) / static_cast<float>(cells);
}

}  // namespace

void FlexibleGrid::Fit(Vec2 room) {
    using enum FitType;

    // An empty grid counts as one cell, so that nothing is divided by zero.
    const int count = std::max(GetObject().ChildCount(), 1);
    if (fitType == Uniform || fitType == Width || fitType == Height) {
        fitX = fitY = true;
        // The smallest square that holds all: 5 children give 3 by 3, which Width then trims to 2
        // rows.
        rows = columns = static_cast<int>(std::ceil(std::sqrt(count)));
    }
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    if (fitType == Width || fitType == FixedColumns) rows = LinesFor(count, columns);
    if (fitType == Height || fitType == FixedRows) columns = LinesFor(count, rows);

    if (fitX) cellSize.x = Share(room.x, spacing.x, columns);
    if (fitY) cellSize.y = Share(room.y, spacing.y, rows);
    if (squareCell) cellSize.y = cellSize.x;
}

void FlexibleGrid::Arrange(ui::Boxes children, Rect area) {
    Fit(area.Size());
    int index = 0;
    for (ui::Box* child : children) {
        const Vec2 offset = (cellSize + spacing) * Vec2(index % columns, index / columns);
        // Y grows upwards, so rows are counted down from the top edge.
        child->Place(Rect::FromSize({area.min.x + offset.x, area.max.y - offset.y - cellSize.y}, cellSize));
        ++index;
    }
}

float FlexibleGridWithVerticalFitter::MeasureHeight(ui::Boxes, float width) {
    // The height follows from the cells here, so it cannot also decide them.
    const float cellHeight = cellSize.y;
    Fit({width, 0});
    if (!squareCell) cellSize.y = cellHeight;
    // Uses the true child count, so an empty grid has no height.
    return (cellSize.y + spacing.y) * static_cast<float>(LinesFor(GetObject().ChildCount(), columns));
}

}  // namespace tandor
