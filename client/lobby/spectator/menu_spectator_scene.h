#pragma once

#include "platform/engine/objects/object.h"

namespace tandor {

/// The spectator's menu scene: the landing view, the waiting room, the loading and post-race views and, below
/// production, the debug panel, all under the screen-flow controller that outlives the scene.
void BuildMenuSpectatorScene(Object& scene);

}  // namespace tandor
