/*
 * Flattens the box trees of the canvases into one list, ordered from back to front, and finds what
 * lies under a point by searching it from the end. `Collect` walks down each tree and hands the
 * transform, clip, opacity, material and pointer blocking on to the children. The sizes here are
 * in canvas units, which `PixelsPerUnit` ties to the window.
 */
#include "platform/engine/ui/stage.h"

#include "platform/base/run_local.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/pointer/pointer_handler.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/window/window.h"

namespace tandor::ui {
namespace {

/// A smaller control still takes the presses within a square of this size that no other control takes.
constexpr float TOUCH_TARGET = 88;

RunLocal<std::vector<Ref<Canvas>>> canvases;

// A nested canvas is reached through the one around it and would otherwise be listed twice.
bool IsOutermost(const Canvas& canvas) {
    const Ref<Object> parent = canvas.GetObject().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

bool Covers(const ShownBox& shown, Vec2 point, float leastSize) {
    // A scale of 0 has no inverse for the test below. The clip also bounds the enlarged reach, so
    // a control scrolled out of view takes no presses.
    if (!shown.blocksPointer || !shown.clip.Contains(point) || shown.toCanvas.Scale() == 0) return false;
    // A box of 40 by 100 with a least size of 88 reaches 24 further to the left and right, and no
    // further up or down.
    const Vec2 reach = glm::max(leastSize - shown.size, Vec2{}) / 2.0f;
    return Rect{-reach, shown.size + reach}.Contains(shown.toCanvas.Inverse()(point));
}

bool IsSolid(const ShownBox& shown) {
    return shown.handlesPointer || std::ranges::any_of(shown.graphics, [](const Graphic* graphic) {
               return graphic->blocksPointer && graphic->IsEnabled();
           });
}

/// Whether a press on the object is meant for a control of its own, rather than for one around `other` too.
bool BelongsToAnotherControl(const Object& object, const Object& other) {
    const Ref<Component> control = object.GetInParents<PointerHandler>().As<Component>();
    // A plain panel has no control and so yields to the near miss, as does a control that contains
    // it.
    return control && !other.IsWithin(control->GetObject());
}

}  // namespace

bool ShownBox::HidesScreen() const {
    if (graphics.size() != 1 || alpha < 1 || !toCanvas.IsUpright()) return false;
    const Graphic& graphic = *graphics.front();
    const Material effects = material.With(graphic.material);
    if (!graphic.IsEnabled() || graphic.alpha < 1 || effects.dissolve > 0 || effects.additive) return false;

    // Grown a little, so that rounding at the edges does not make a full-screen box fail.
    const Rect area = Bounds().Intersection(clip).Grown(0.1f);
    return graphic.IsOpaque() && area.Contains({0, 0}) && area.Contains(Stage::Size());
}

Vec2 Stage::Size() {
    return FromPixels(Window::Size());
}

float Stage::PixelsPerUnit() {
    // Taking at least one pixel keeps the result above 0 for an empty window, as other code
    // divides by it. The smaller scale wins, so the reference size fits both ways.
    const Vec2 scale = glm::max(Window::Size(), Vec2{1}) / REFERENCE_SIZE;
    return std::min(scale.x, scale.y);
}

Insets Stage::UnsafeEdges() {
    const SafeInsets pixels = Window::SafeArea();
    const float unit = PixelsPerUnit();
    return {pixels.left / unit, pixels.top / unit, pixels.right / unit, pixels.bottom / unit};
}

std::vector<ShownBox> Stage::Shown() {
    std::erase_if(*canvases, [](const Ref<Canvas>& canvas) { return !canvas; });

    std::vector<ShownBox> shown;
    for (const Ref<Canvas>& canvas : *canvases) {
        if (!canvas->IsActiveAndEnabled() || !IsOutermost(*canvas)) continue;
        Box& box = canvas->GetBox();
        // `Collect` reads the stored rectangles and children, so they are refreshed first.
        box.Refresh();
        Collect(box, {.clip = {{0, 0}, Size()}, .depth = {canvas->sortingOrder, 0}}, shown);
    }
    // The second part of the depth is the place in the list, so boxes of equal sorting order keep
    // their tree order. Sorting is needed only when canvases are out of order.
    if (!std::ranges::is_sorted(shown, {}, &ShownBox::depth)) std::ranges::sort(shown, {}, &ShownBox::depth);
    return shown;
}

// The topmost solid box decides, unless a small control above it was narrowly missed. A press 20
// beyond the edge of a button of 40 goes to the button rather than the panel behind, but not if it
// hits a neighbouring control.
Ref<Object> Stage::HitTest(Vec2 point, std::span<const ShownBox> all) {
    Ref<Object> nearMiss;
    for (auto shown = all.rbegin(); shown != all.rend(); ++shown) {
        Object& object = shown->box->GetObject();
        if (IsSolid(*shown) && Covers(*shown, point, 0)) {
            return nearMiss && !BelongsToAnotherControl(object, *nearMiss) ? nearMiss : object;
        }
        if (!nearMiss && shown->handlesPointer && Covers(*shown, point, TOUCH_TARGET)) nearMiss = object;
    }
    return nearMiss;
}

void Stage::Add(Canvas& canvas) {
    canvases->emplace_back(canvas);
}

// `inherited` is a copy, so what one box changes reaches its children but not its siblings.
void Stage::Collect(Box& box, ShownBox inherited, std::vector<ShownBox>& shown) {
    if (const Canvas* canvas = box._canvas) {
        if (!canvas->IsEnabled()) return;
        if (canvas->overridesSorting) {
            inherited.depth.first = canvas->sortingOrder;
            // A canvas with its own sorting escapes the clips around it, but keeps the opacity and
            // transform it inherits.
            inherited.clip = {{0, 0}, Size()};
        }
    }
    if (const Group* group = box._group; group && group->IsEnabled()) {
        inherited.alpha *= Clamp01(group->alpha);
        // An inner group cannot switch back on what an outer one has switched off.
        inherited.blocksPointer &= group->blocksPointer;
        inherited.material = inherited.material.With(group->material);
    }

    inherited.box = &box;
    inherited.depth.second = shown.size();
    inherited.graphics = box._graphics;
    inherited.size = box._rect.Size();
    inherited.toCanvas = inherited.toCanvas * box.ToOuter();
    inherited.handlesPointer = std::ranges::any_of(box._pointerHandlers, &Component::IsEnabled);
    shown.push_back(inherited);

    // Comes after the box is listed, so it clips the children and not the box itself.
    if (box.clipsChildren) {
        const Rect window = inherited.toCanvas.Bounds({-box.clipOverhang, inherited.size + box.clipOverhang});
        inherited.clip = inherited.clip.Intersection(window);
    }
    for (Box* child : box._children) Collect(*child, inherited, shown);
}

}  // namespace tandor::ui
