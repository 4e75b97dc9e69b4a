/*
 * Works out where UI boxes lie. A question such as Size or ToCanvas calls Refresh, which climbs to
 * the outermost box; from there NoteChanges scans the tree downwards and gathers what differs from
 * the last scan, and PlaceByAnchors and Place then hand out rectangles. The scan must come first,
 * because it refills the child lists and drops the stale measurements that placing relies on. Each
 * rectangle is relative to the outer box, and ToOuter adds the position and the transform.
 */
#include "platform/engine/ui/layout/box.h"

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layout/layout.h"
#include "platform/engine/ui/pointer/pointer_handler.h"
#include "platform/engine/ui/stage.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor::ui {
namespace {

Box* FindBox(const Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* box = dynamic_cast<Box*>(component.get())) return box;
    }
    return nullptr;
}

}  // namespace

Box& Box::Of(Object& object) {
    Box* box = FindBox(object);
    return box ? *box : *object.Add<Box>();
}

Vec2 Box::Size() {
    Refresh();
    return _rect.Size();
}

Rect Box::Bounds() {
    // ToCanvas also refreshes, so it has to run before `_rect` is read.
    const Affine toCanvas = ToCanvas();
    return toCanvas.Bounds({{0, 0}, _rect.Size()});
}

Affine Box::ToCanvas() {
    Refresh();
    Affine toCanvas;
    for (const Box* box = this; box; box = box->Outer()) toCanvas = box->ToOuter() * toCanvas;
    return toCanvas;
}

void Box::MovePivotTo(Vec2 canvasPoint) {
    // Only the outer box's scale and turn matter for a difference: if it is scaled by 2, moving
    // the pivot 40 to the right on the canvas adds 20 to `position`. A scale of zero has no
    // inverse, and the box then stays put.
    const Affine outerToCanvas = Outer() ? Outer()->ToCanvas() : Affine{};
    if (outerToCanvas.Scale() > 0) position += outerToCanvas.Inverse().Direction(canvasPoint - PivotOnCanvas());
}

float Box::WantedWidth() {
    // A fixed width ignores both limits, and the maximum wins over the minimum. Content of 300
    // with a maximum of 200 and margins of 10 on both sides wants 220.
    return (width ? *width : std::min(std::max(ContentWidth(), minWidth), maxWidth)) + margin.Total().x;
}

float Box::WantedHeight(float givenWidth) {
    return (height ? *height : ContentHeight(givenWidth - margin.Total().x)) + margin.Total().y;
}

void Box::Place(Rect slot) {
    Rect rect = margin.Inside(slot);
    // Margins wider than the slot give an empty box instead of a negative size.
    rect.max = glm::max(rect.max, rect.min);
    const bool resized = rect.Size() != _rect.Size();
    _rect = rect;
    // The new rectangle is already stored, so a box that only moved can stop here: its children
    // are placed relative to it. The exchange stands first so that the flag is cleared in either
    // case.
    if (!std::exchange(_changed, false) && !resized) return;

    if (_layout) _layout->Arrange(_flowing, _layout->padding.Inside({{0, 0}, rect.Size()}));
    for (Box* child : _children) {
        if (!_layout || child->floating) child->PlaceByAnchors(rect.Size());
    }
}

Box* Box::Outer() const {
    const Ref<Object> parent = GetObject().Parent();
    // `Of` gives the parent a box if it has none, which leaves no gap in the chain of boxes.
    return parent && parent->GetInParents<Box>() ? &Of(*parent) : nullptr;
}

/// A hidden box is no part of its parent's layout, but can still be measured.
void Box::Refresh() {
    // An active box is scanned and placed by its outer box's pass. The outermost box and a hidden
    // one, which NoteChildren skips, have to do it themselves.
    Box* outer = Outer();
    if (outer) outer->Refresh();
    if (outer && GetObject().IsActiveSelf()) return;
    NoteChanges();
    PlaceByAnchors(outer ? outer->_rect.Size() : Stage::Size());
}

bool Box::NoteChanges() {
    if (keepsToSafeArea) margin = Stage::UnsafeEdges();
    if (Renew(_componentCount, GetObject().Components().size())) NoteComponents();

    // Moving a box disturbs nothing else, so a slide or a scroll needs no layout.
    _seen.position = position;
    bool changed = Renew(_seen, static_cast<const Placement&>(*this));
    // `|=` does not stop at the first change. NoteChildren has to run each time, as it refills
    // `_flowing` and scans the boxes below.
    for (Graphic* graphic : _graphics) changed |= graphic->TakeSizeChange();
    if (_layout) changed |= _layout->TakeChange();
    changed |= NoteChildren();

    _changed |= changed;
    if (_changed) {
        _contentWidth.reset();
        _contentHeightAtWidth.reset();
    }
    // Returns the stored flag, so that a change is reported to the outer boxes until Place has
    // dealt with it.
    return _changed;
}

void Box::NoteComponents() {
    _changed = true;
    _graphics.clear();
    _pointerHandlers.clear();
    for (const auto& owned : GetObject().Components()) {
        Component* component = owned.get();
        if (auto* graphic = dynamic_cast<Graphic*>(component)) _graphics.push_back(graphic);
        if (auto* layout = dynamic_cast<Layout*>(component)) _layout = layout;
        if (auto* group = dynamic_cast<Group*>(component)) _group = group;
        if (auto* canvas = dynamic_cast<Canvas*>(component)) _canvas = canvas;
        if (dynamic_cast<PointerHandler*>(component) || dynamic_cast<DragHandler*>(component))
            _pointerHandlers.push_back(component);
    }
}

bool Box::NoteChildren() {
    const Object& object = GetObject();
    bool changed = false;
    std::size_t count = 0;
    _flowing.clear();
    for (int index = 0; index < object.ChildCount(); ++index) {
        Object& child = object.Child(index);
        // An object with children but no box is given one below, while a childless object without
        // a box is passed over.
        if (!child.IsActiveSelf() || (child.ChildCount() == 0 && !FindBox(child))) continue;

        Box& box = Of(child);
        if (count == _children.size()) _children.push_back(nullptr);
        // The list still holds the last scan's boxes, so each slot shows whether a child was
        // added, removed or reordered. Old pointers are compared but not followed, as their boxes
        // may be gone.
        changed |= Renew(_children[count++], &box);
        changed |= box.NoteChanges();
        if (!box.floating) _flowing.push_back(&box);
    }
    changed |= count != _children.size();
    _children.resize(count);
    return changed;
}

// Where the anchors meet, or a size is fixed, the box takes its wanted size; otherwise it
// stretches between them. A width of 200 without margins, anchored from 0 to 1 in 800 with its
// pivot at 0.5, lies from 300 to 500. The width comes first because the height depends on it.
void Box::PlaceByAnchors(Vec2 outerSize) {
    const Rect anchors{anchorMin * outerSize, anchorMax * outerSize};
    Vec2 size = anchors.Size();
    if (width || anchorMin.x == anchorMax.x) size.x = WantedWidth();
    if (height || anchorMin.y == anchorMax.y) size.y = WantedHeight(size.x);

    const Vec2 corner = anchors.min + (anchors.Size() - size) * pivot;
    Place({corner, corner + size});
}

float Box::ContentWidth() {
    if (!_contentWidth) {
        float widest =
            _layout ? _layout->MeasureWidth(_flowing) + _layout->padding.Total().x : Layout::Widest(_flowing);
        for (Graphic* graphic : _graphics) widest = std::max(widest, graphic->PreferredWidth());
        _contentWidth = widest;
    }
    return *_contentWidth;
}

float Box::ContentHeight(float ownWidth) {
    // Holds one measurement, with the width in `x` and the height found for it in `y`; another
    // width is measured anew.
    if (!_contentHeightAtWidth || _contentHeightAtWidth->x != ownWidth) {
        const Vec2 padding = _layout ? _layout->padding.Total() : Vec2{};
        float tallest = _layout ? _layout->MeasureHeight(_flowing, ownWidth - padding.x) + padding.y
                                : Layout::Tallest(_flowing, ownWidth);
        for (Graphic* graphic : _graphics) tallest = std::max(tallest, graphic->PreferredHeight(ownWidth));
        _contentHeightAtWidth = {ownWidth, tallest};
    }
    return _contentHeightAtWidth->y;
}

Affine Box::ToOuter() const {
    const Transform& transform = GetTransform();
    Affine toOuter = Affine::Scaling(Vec2{transform.localScale});
    if (transform.localRotation != NO_ROTATION) {
        toOuter = Affine{Vec2{transform.localRotation * RIGHT}, Vec2{transform.localRotation * UP}} * toOuter;
    }
    const Vec2 toPivot = pivot * _rect.Size();
    // Shifts the origin so that the pivot stays in place: a box 100 wide, scaled by 2 about its
    // middle, starts 50 further left.
    toOuter.origin = _rect.min + position + Vec2{transform.localPosition} + toPivot - toOuter.Direction(toPivot);
    return toOuter;
}

}  // namespace tandor::ui
