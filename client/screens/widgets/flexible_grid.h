#pragma once

#include "platform/engine/ui/layout/layout.h"

namespace tandor {

/// A grid that sizes its cells to fit its box. It writes the counts and the size that it arrives at into its fields.
class FlexibleGrid : public ui::Layout {
public:
    /// The first three choose a count from the number of children, and fit both ways.
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns };

    FitType fitType = FitType::Uniform;
    int rows = 1;
    int columns = 1;
    Vec2 cellSize{0};
    bool squareCell = false;
    Vec2 spacing{0};
    bool fitX = false;
    bool fitY = false;

    void Arrange(ui::Boxes children, Rect area) override;

protected:
    /// Settles the counts and the cell size for the room inside the padding.
    void Fit(Vec2 room);
};

/// A flexible grid that is as tall as its rows, for the inside of a scroll view.
class FlexibleGridWithVerticalFitter : public FlexibleGrid {
public:
    float MeasureHeight(ui::Boxes children, float width) override;
};

}  // namespace tandor
