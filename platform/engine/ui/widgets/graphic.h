#pragma once

#include "platform/engine/ui/drawing/paint.h"
#include "platform/engine/ui/layout/box.h"

namespace tandor::ui {

class Painter;

/// Something that is drawn in a box. To draw anything new, derive from this and override `Paint`.
class Graphic : public Widget {
public:
    /// The fill of a shape, the tint of an image, the colour of a text.
    Color color = WHITE;
    /// Fades all of it: border, glow and outline too.
    float alpha = 1;
    Material material;
    /// Whether it keeps the pointer from what lies behind. Shapes and images do.
    bool blocksPointer = false;

    /// Called while the frame is drawn: it must not change the tree, nor ask a box for its size.
    virtual void Paint(Painter& painter, Vec2 size) = 0;

    /// Whether it hides everything behind its box.
    virtual bool IsOpaque() const { return false; }

    /// The size that a box which fits its content gives it.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }
    /// Whether that size may have changed since the last call.
    virtual bool TakeSizeChange() { return false; }
};

/// A graphic of which only a part may show, as in a health bar or a cooldown dial.
class Fillable : public Graphic {
public:
    /// From 0 to 1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

    Fillable() { blocksPointer = true; }
};

}  // namespace tandor::ui
