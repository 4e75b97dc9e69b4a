#pragma once

#include <span>
#include <vector>

#include "platform/engine/objects/object.h"
#include "platform/engine/ui/drawing/affine.h"
#include "platform/engine/ui/layout/placement.h"

namespace tandor::ui {

class Canvas;
class Graphic;
class Group;
class Layout;

/// The rectangle of a UI object. The object's transform moves, scales and turns it further, about its pivot.
///
/// Nothing has to be rebuilt by hand: whatever is asked of a box is up to date, and only what changed is laid out.
class Box final : public Component, public Placement {
public:
    /// What is inside shows, and takes the pointer, only within this box.
    bool clipsChildren = false;
    /// How far beyond the box the clipping lies, to the sides and at the top and bottom.
    Vec2 clipOverhang{0};
    /// The margin follows the screen's notches. For a box whose parent covers the screen.
    bool keepsToSafeArea = false;

    static Box& Of(Object& object);
    static Box& Of(const Component& component) { return Of(component.GetObject()); }

    Vec2 Size();
    /// In canvas units from the lower left corner of the screen.
    Rect Bounds();
    /// From the lower left corner of this box to that of the screen.
    Affine ToCanvas();
    /// Changes `position` so that the pivot lies on a point of the canvas.
    void MovePivotTo(Vec2 canvasPoint);
    Vec2 PivotOnCanvas() { return ToCanvas()(pivot * _rect.Size()); }

    // For layouts, while they measure and arrange their children. All three include the margin.

    float WantedWidth();
    float WantedHeight(float givenWidth);
    void Place(Rect slot);

private:
    friend class Stage;

    Box* Outer() const;
    void Refresh();
    bool NoteChanges();
    void NoteComponents();
    bool NoteChildren();

    void PlaceByAnchors(Vec2 outerSize);
    float ContentWidth();
    float ContentHeight(float ownWidth);
    Affine ToOuter() const;

    // These point into the tree, and are read only straight after `NoteChanges` has renewed them.
    std::vector<Box*> _children;
    std::vector<Box*> _flowing;

    // The components beside this one, which live as long as it does.
    std::size_t _componentCount = 0;
    std::vector<Graphic*> _graphics;
    Layout* _layout = nullptr;
    Group* _group = nullptr;
    Canvas* _canvas = nullptr;
    std::vector<Component*> _pointerHandlers;

    Placement _seen;
    bool _changed = true;
    std::optional<float> _contentWidth;
    std::optional<Vec2> _contentHeightAtWidth;
    Rect _rect;  ///< In the outer box, before `position` is added.
};

/// A component that lives on a box.
class Widget : public Component {
public:
    Box& GetBox() const { return Box::Of(*this); }

    /// Where things that are built in this widget go.
    virtual Object& Inside() const { return GetObject(); }

protected:
    void OnAttach() override { GetBox(); }
};

/// Stores `now` in `seen`, and tells whether that changed it.
template <class T, class U>
bool Renew(T& seen, const U& now) {
    if (seen == now) return false;
    seen = now;
    return true;
}

}  // namespace tandor::ui
