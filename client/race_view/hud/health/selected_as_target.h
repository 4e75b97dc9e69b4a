#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor {

/// The part of an opponent's health bar that aims the player's cards at that opponent.
class SelectedAsTarget : public Component {
public:
    std::vector<Ref<ui::Graphic>> imageSelection;
    Ref<ui::Graphic> healthBarBG;
    Color inactiveColor;
    Color activeColor;
    Color backgroundActiveColor;
    Event<bool> onSelectionStateChanged;

    void Configure(bool isLocalPlayer, bool isSpectator);
    void SetSelected(bool active);
    void OnButtonPressed() { SetSelected(!_isActive); }
    void HoverEnter();
    void HoverExit();

private:
    bool _isActive = false;
    Color _backgroundColor;
};

}  // namespace tandor
