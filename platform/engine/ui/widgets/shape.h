#pragma once

#include "platform/engine/ui/widgets/graphic.h"

namespace tandor::ui {

/// A rounded rectangle, pill or circle that is sharp at any size. `ShapeStyle` explains the fields.
class Shape : public Fillable {
public:
    float radius = 0;
    Stroke border;
    Stroke glow;
    std::optional<Color> shade;
    Axis shadeAxis = Axis::Vertical;

    explicit Shape(const ShapeStyle& style = {}) { SetStyle(style); }

    ShapeStyle Style() const { return {color, radius, border, glow, shade, shadeAxis}; }
    void SetStyle(const ShapeStyle& style);

    void Paint(Painter& painter, Vec2 size) override;
    bool IsOpaque() const override;
};

}  // namespace tandor::ui
