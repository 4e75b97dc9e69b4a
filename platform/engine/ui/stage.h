#pragma once

#include <span>
#include <vector>

#include "platform/engine/ui/drawing/paint.h"
#include "platform/engine/ui/layout/box.h"

namespace tandor::ui {

/// A box as it stands on the screen, with all that it inherits. It is good until the tree next changes.
struct ShownBox {
    Box* box = nullptr;
    std::span<Graphic* const> graphics;
    Vec2 size{};
    Affine toCanvas;
    Rect clip;
    float alpha = 1;
    Material material;
    std::pair<int, std::size_t> depth;  ///< Its sorting order, then its place in the tree.
    bool blocksPointer = true;
    bool handlesPointer = false;

    Rect Bounds() const { return toCanvas.Bounds({{0, 0}, size}); }
    /// Whether nothing behind it can be seen anywhere.
    bool HidesScreen() const;
};

/// The screen as the UI sees it. Canvas units run from its lower left corner, and at least `REFERENCE_SIZE` of them
/// fit each way.
class Stage {
public:
    static constexpr Vec2 REFERENCE_SIZE{1920, 1080};

    static Vec2 Size();
    static float PixelsPerUnit();
    static Vec2 FromPixels(Vec2 pixels) { return pixels / PixelsPerUnit(); }
    static Vec2 ToPixels(Vec2 point) { return point * PixelsPerUnit(); }

    /// What a notch or a rounded corner may hide.
    static Insets UnsafeEdges();

    /// Every active box of every canvas, laid out, from the back to the front.
    static std::vector<ShownBox> Shown();

    /// The object that a press at this point would land on.
    static Ref<Object> HitTest(Vec2 point) { return HitTest(point, Shown()); }
    /// The same among boxes that `Shown` gave, while the tree has not changed since.
    static Ref<Object> HitTest(Vec2 point, std::span<const ShownBox> shown);

private:
    friend class Canvas;

    static void Add(Canvas& canvas);
    static void Collect(Box& box, ShownBox inherited, std::vector<ShownBox>& shown);
};

}  // namespace tandor::ui
