#pragma once

#include "platform/base/ref.h"

namespace tandor {

class SpectatorCameraController;

/// True in the spectator client while it watches a race.
bool IsSpectating();

/// The camera of the spectator's view, whose target changes the HUD follows; empty until the view exists.
Ref<SpectatorCameraController> SpectatedCamera();

}  // namespace tandor
