/*
 * Holds a number within its range and raises ValueChanged only when it really changes. Dragging
 * sets it from the track, and the late update passes it on to the fill and the handle.
 */
#include "platform/engine/ui/widgets/slider.h"

namespace tandor::ui {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (wholeNumbers) value = std::round(value);
    // Clamping follows rounding, so the range has the last word.
    _value = value > minValue ? std::min(value, maxValue) : minValue;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Rect track = (fill ? fill->GetBox() : GetBox()).Bounds();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min[Along()], track.max[Along()], event.position[Along()])));
}

void Slider::OnLateUpdate() {
    if (fill) fill->fillAmount = Fraction();
    if (handle) handle->anchorMin[Along()] = handle->anchorMax[Along()] = Fraction();
}

}  // namespace tandor::ui
