/*
 * Switches HUD canvases by key for a spectator, polling the keys on each update, and fades the
 * chosen groups out for everyone once the race-ended event arrives. Whether this is a spectator is
 * decided once, at the start.
 */
#include "client/race_view/hud/canvas_ui_toggle_controller.h"

#include <algorithm>

#include "client/app/service_locator.h"
#include "client/race/race_dispatcher.h"
#include "client/race/spectator/spectate_service.h"
#include "platform/engine/animation/tweens.h"
#include "platform/engine/input/input.h"
#include "simulation/model/events.h"

namespace tandor {

void CanvasUIToggleController::OnStart() {
    _isSpectator = ServiceLocator::ContainsInstanceOf<SpectateService>();
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(*this, &CanvasUIToggleController::OnRaceEnded);
}

void CanvasUIToggleController::OnUpdate() {
    if (!_isSpectator) return;
    for (const ToggleData& toggle : SpectatorToggleCanvases) {
        if (Input::KeyUp(toggle.Key)) toggle.Canvas->SetEnabled(!toggle.Canvas->IsEnabled());
    }
    if (!Input::KeyUp(Key::Space)) return;
    // Read after the single keys are handled, so it counts their changes from this update. With
    // two of three canvases showing, Space hides them all, and the next press shows all three.
    const bool show = !HasActiveCanvas();
    for (const ToggleData& toggle : SpectatorToggleCanvases) toggle.Canvas->SetEnabled(show);
}

void CanvasUIToggleController::OnRaceEnded() {
    for (const Ref<ui::Group>& group : fadeOutCanvasGroups) {
        // Cleared at once, so the HUD does not catch the pointer while it is still fading.
        group->blocksPointer = false;
        tween::Fade(group, 0, fadeOutDuration);
    }
}

bool CanvasUIToggleController::HasActiveCanvas() const {
    return std::ranges::any_of(SpectatorToggleCanvases,
                               [](const ToggleData& toggle) { return toggle.Canvas->IsEnabled(); });
}

}  // namespace tandor
