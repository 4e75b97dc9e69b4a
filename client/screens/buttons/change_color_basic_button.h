#pragma once

#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// A button that changes its colours under the pointer.
class ChangeColorBasicButton : public BasicButton {
public:
    /// The first is taken from `baseImage` on the first frame.
    Color baseButtonColor, hoverButtonColor;
    Color baseButtonLabelColor, hoverButtonLabelColor;
    Ref<ui::Graphic> baseImage;
    /// Optional.
    Ref<ui::Label> labelText;

    void OnMouseHover() { Paint(hoverButtonColor, hoverButtonLabelColor); }
    void OnMouseUnHover() { Paint(baseButtonColor, baseButtonLabelColor); }
    void OnMouseClicked() { baseImage->color = baseButtonColor; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Paint(Color image, Color label);
};

}  // namespace tandor
