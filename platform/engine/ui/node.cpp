/*
 * Changes the boxes and layouts behind the chained calls of `Node`. The calls act at once on the
 * current state, so their order matters where two of them touch the same field.
 */
#include "platform/engine/ui/node.h"

namespace tandor::ui {

Node<Box> AddBox(Parent parent, std::string name) {
    Box::Of(*parent);
    return Box::Of(*parent->AddChild(std::move(name)));
}

void placing::SetLength(Box& box, Axis axis, float length) {
    (axis == Axis::Horizontal ? box.width : box.height) = length;

    // The later wish holds: a length along the parent's stack ends the box's flexibility.
    const Ref<Object> parent = box.GetObject().Parent();
    const Ref<Stack> stack = parent ? parent->Get<Stack>() : nullptr;
    // The parent's axis is read now, so it must be a row or column before its children are sized.
    if (stack && stack->axis == axis) box.flex = 0;
}

void placing::Pin(Box& box, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    box.floating = true;
    box.anchorMin = anchorMin;
    box.anchorMax = anchorMax;
    box.pivot = pivot;
    // A fixed length would keep the side from spanning its anchors.
    if (anchorMin.x != anchorMax.x) box.width.reset();
    if (anchorMin.y != anchorMax.y) box.height.reset();
}

void placing::Dock(Box& box, Edge edge, float thickness) {
    const Vec2 from{edge == Edge::Right, edge == Edge::Top};
    const Vec2 to{edge != Edge::Left, edge != Edge::Bottom};
    // `Pin` must come before the thickness is set. `Top` gives anchors {0, 1} and {1, 1}, which
    // clears the width and leaves the height to set.
    Pin(box, from, to, (from + to) / 2.0f);
    (from.x == to.x ? box.width : box.height) = thickness;
}

Stack& placing::StackOf(Box& box) {
    if (auto* stack = dynamic_cast<Stack*>(&LayoutOf(box))) return *stack;
    throw std::logic_error(Format("'{0}' has a layout that is neither a row nor a column.", box.GetObject().name));
}

Layout& placing::LayoutOf(Box& box) {
    if (const Ref<Layout> layout = box.GetObject().Get<Layout>()) return *layout;
    // An object without a layout becomes a column here, even if only its padding is being set.
    return *box.GetObject().Add<Stack>();
}

}  // namespace tandor::ui
