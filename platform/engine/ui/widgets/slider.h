#pragma once

#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor::ui {

/// A number in a range, which the player sets by pressing or dragging along the fill.
class Slider : public Control, public DragHandler {
public:
    Event<float> ValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    /// Spans the track, and runs from the left or from the bottom.
    Ref<Fillable> fill;
    /// Moved along its parent to the end of the fill.
    Ref<Box> handle;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Fraction() const { return InverseLerp(minValue, maxValue, _value); }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag(Vec2) override { return AcceptsInput(); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;

private:
    int Along() const { return fill && fill->fillFrom == FillFrom::Bottom ? 1 : 0; }

    float _value = 0;
};

}  // namespace tandor::ui
