#include "client/lobby/racers/drivon_filter_element_button.h"

#include "client/kit/theme.h"
#include "platform/base/text.h"

namespace tandor {

void DrivonFilterElementButton::SetFilter(int count) {
    selector->SetActive(false);
    caption->color = circle->color = count > 0 ? theme::Text : theme::Muted;
    number->color = theme::Night;
    number->SetText(ToText(count));
    SetInteractable(count > 0);
}

void DrivonFilterElementButton::ToggleSelection(bool isSelected) {
    if (!Interactable()) return;
    selector->SetActive(isSelected);
    number->color = isSelected ? theme::Pink : theme::Night;
}

}  // namespace tandor
