#pragma once

#include "platform/engine/ui/drawing/paint.h"
#include "platform/engine/ui/layout/box.h"

namespace tandor::ui {

/// Puts the boxes below it on the screen; disabling it hides them. Within one canvas, later siblings lie on top.
class Canvas final : public Widget {
public:
    /// Higher orders lie on top of lower ones.
    int sortingOrder;
    /// When false, a canvas inside another is drawn in its place there. When true it also escapes clipping.
    bool overridesSorting = true;

    explicit Canvas(int order = 0) : sortingOrder(order) {}

protected:
    void OnCreate() override;
};

/// Fades, greys or disables a box together with everything inside it.
class Group final : public Widget {
public:
    float alpha = 1;
    /// When false, the controls inside are disabled.
    bool interactable = true;
    /// When false, the pointer passes through to what lies behind.
    bool blocksPointer = true;
    Material material;
};

}  // namespace tandor::ui
