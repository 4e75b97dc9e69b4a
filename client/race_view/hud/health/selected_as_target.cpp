/*
 * Switches a health bar between aimed at and not, recolours it and raises the new state; hovering
 * only previews the colour.
 */
#include "client/race_view/hud/health/selected_as_target.h"

namespace tandor {

void SelectedAsTarget::Configure(bool isLocalPlayer, bool isSpectator) {
    if (isLocalPlayer || isSpectator) return SetActive(false);
    // Read before SetSelected, which paints this colour back; otherwise the panel would get a
    // default one.
    _backgroundColor = healthBarBG->color;
    SetSelected(false);
}

void SelectedAsTarget::SetSelected(bool active) {
    _isActive = active;
    for (const Ref<ui::Graphic>& image : imageSelection) image->color = active ? activeColor : inactiveColor;
    healthBarBG->color = active ? backgroundActiveColor : _backgroundColor;
    onSelectionStateChanged.Raise(active);
}

void SelectedAsTarget::HoverEnter() {
    if (!_isActive) healthBarBG->color = backgroundActiveColor;
}

void SelectedAsTarget::HoverExit() {
    if (!_isActive) healthBarBG->color = _backgroundColor;
}

}  // namespace tandor
