/*
 * Wires the button's own hover and click events to its colours, painting image and label from
 * either the base or the hover pair.
 */
#include "client/screens/buttons/change_color_basic_button.h"

namespace tandor {

void ChangeColorBasicButton::OnEnable() {
    if (labelText) labelText->color = baseButtonLabelColor;
}

void ChangeColorBasicButton::OnStart() {
    if (!baseImage) baseImage = GetObject().Get<ui::Graphic>();
    // Read before the subscriptions below, so that their handlers cannot have repainted the image
    // yet.
    baseButtonColor = baseImage->color;
    OnPointerEnterEvent.Subscribe(*this, &ChangeColorBasicButton::OnMouseHover);
    OnPointerExitEvent.Subscribe(*this, &ChangeColorBasicButton::OnMouseUnHover);
    Clicked.Subscribe(*this, &ChangeColorBasicButton::OnMouseClicked);
}

void ChangeColorBasicButton::Paint(Color image, Color label) {
    if (!Interactable()) return;
    baseImage->color = image;
    if (labelText) labelText->color = label;
}

}  // namespace tandor
