/*
 * Shows a filter's count and whether it is chosen. SetFilter drops the selection mark, so
 * ToggleSelection has to come after it.
 */
#include "client/lobby/racers/drivon_filter_element_button.h"

#include "platform/base/text.h"

namespace tandor {

void DrivonFilterElementButton::SetFilter(int count) {
    _Selector->SetActive(false);
    _text->color = _circle->color = count > 0 ? _colorWhite : _colorGray;
    _number->color = _colorDark;
    _number->SetText(ToText(count));
    SetInteractable(count > 0);
}

void DrivonFilterElementButton::ToggleSelection(bool isSelected) {
    // A filter with a count of 0 is never marked.
    if (!Interactable()) return;
    _Selector->SetActive(isSelected);
    _number->color = isSelected ? _colorMagenta : _colorDark;
}

}  // namespace tandor
