#pragma once

#include <string>

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layout/layout.h"

namespace tandor::ui {

/// Where something is to be built: an object, one of its components, or a reference to either.
class Parent {
public:
    Parent(Object& object) : _object(object) {}
    Parent(const Component& component) : _object(component.GetObject()) {}
    Parent(const Widget& widget) : _object(widget.Inside()) {}

    template <class T>
    Parent(const Ref<T>& reference) : Parent(*reference) {}

    Object& operator*() const { return _object; }
    Object* operator->() const { return &_object; }

private:
    Object& _object;
};

enum class Edge { Left, Top, Right, Bottom };

/// The untyped half of `Node`.
namespace placing {
void SetLength(Box& box, Axis axis, float length);
void Pin(Box& box, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot);
void Dock(Box& box, Edge edge, float thickness);
Stack& StackOf(Box& box);
Layout& LayoutOf(Box& box);
}  // namespace placing

/// A reference to a component that has just been built, with chained calls that place its box.
///
///     popup.title = kit::Text(body, "ENTRY FEE", theme::Heading).At(Anchor::TopLeft, {32, -24}).Named("Title");
///
/// Unless told otherwise, a box takes its turn in its parent's row, column or grid, or else fills its parent.
template <class T>
class Node : public Ref<T> {
public:
    using Ref<T>::Ref;
    Node(const Ref<T>& reference) : Ref<T>(reference) {}

    Object& GetObject() const { return (*this)->GetObject(); }
    Box& GetBox() const { return Box::Of(GetObject()); }

    // Its size.

    Node Width(float width) const {
        placing::SetLength(GetBox(), Axis::Horizontal, width);
        return *this;
    }
    Node Height(float height) const {
        placing::SetLength(GetBox(), Axis::Vertical, height);
        return *this;
    }
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node MinWidth(float width) const { return Set(&Box::minWidth, width); }
    Node MaxWidth(float width) const { return Set(&Box::maxWidth, width); }
    Node Margin(Insets margin) const { return Set(&Box::margin, margin); }

    // Its place in a row or column.

    Node Flex(float share = 1) const { return Set(&Box::flex, share); }
    Node AlignSelf(Align align) const { return Set(&Box::align, align); }

    // Or a place of its own, outside any layout.

    /// Puts its own `anchor` point on the parent's, and moves it by `offset`, y up. It fits its content.
    Node At(Vec2 anchor, Vec2 offset = {}) const {
        placing::Pin(GetBox(), anchor, anchor, anchor);
        return Set(&Box::position, offset);
    }
    Node Pivot(Vec2 pivot) const { return Set(&Box::pivot, pivot); }
    /// Stretches between two points of the parent, given as fractions of its size.
    Node Span(Vec2 from, Vec2 to) const {
        placing::Pin(GetBox(), from, to, Anchor::Center);
        return *this;
    }
    Node Fill(Insets margin = {}) const { return Span({0, 0}, {1, 1}).Margin(margin); }
    /// Runs along one edge of the parent.
    Node Dock(Edge edge, float thickness) const {
        placing::Dock(GetBox(), edge, thickness);
        return *this;
    }
    Node InSafeArea() const { return Fill().Set(&Box::keepsToSafeArea, true); }

    // How it lays out its children.

    Node AsRow(float gap = 0) const {
        placing::StackOf(GetBox()).axis = Axis::Horizontal;
        return Gap(gap);
    }
    Node AsColumn(float gap = 0) const {
        placing::StackOf(GetBox()).axis = Axis::Vertical;
        return Gap(gap);
    }
    Node Gap(float gap) const {
        placing::StackOf(GetBox()).spacing = gap;
        return *this;
    }
    Node Pad(Insets padding) const {
        placing::LayoutOf(GetBox()).padding = padding;
        return *this;
    }
    /// Across the row or column.
    Node AlignItems(Align align) const {
        placing::StackOf(GetBox()).align = align;
        return *this;
    }
    /// Along it.
    Node Justify(Align justify) const {
        placing::StackOf(GetBox()).justify = justify;
        return *this;
    }
    Node CenterItems() const { return AlignItems(Align::Center).Justify(Align::Center); }
    /// The children share its length equally.
    Node Even() const {
        placing::StackOf(GetBox()).even = true;
        return *this;
    }
    Node Clipped() const { return Set(&Box::clipsChildren, true); }

    // The rest.

    /// The name by which tests find it.
    Node Named(std::string name) const {
        GetObject().name = std::move(name);
        return *this;
    }
    Node Hidden() const {
        GetObject().SetActive(false);
        return *this;
    }
    Node Tint(Color color) const {
        (*this)->color = color;
        return *this;
    }
    /// The pointer ignores it and all inside it.
    Node PassThrough() const {
        With<Group>()->blocksPointer = false;
        return *this;
    }

    template <class Owner, class Handler>
    Node OnClick(Owner&& owner, Handler handler) const {
        (*this)->Clicked.Subscribe(owner, std::move(handler));
        return *this;
    }

    template <class Owner, class Handler>
    Node OnChange(Owner&& owner, Handler handler) const {
        (*this)->ValueChanged.Subscribe(owner, std::move(handler));
        return *this;
    }

    /// The component of that class on the same object, which is added if there is none.
    template <class U>
    Node<U> With() const {
        return GetObject().template GetOrAdd<U>();
    }

private:
    template <class Field, class Value>
    Node Set(Field field, Value value) const {
        GetBox().*field = value;
        return *this;
    }
};

/// The box of an object that exists already, such as the root of a template.
inline Node<Box> Edit(Parent object) {
    return Box::Of(*object);
}

/// A new child with an empty box.
Node<Box> AddBox(Parent parent, std::string name = "Box");

/// A new child with a box and a `T`.
template <class T, class... Args>
Node<T> Add(Parent parent, std::string name, Args&&... arguments) {
    return AddBox(parent, std::move(name)).GetObject().template Add<T>(std::forward<Args>(arguments)...);
}

}  // namespace tandor::ui
