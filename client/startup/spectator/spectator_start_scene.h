#pragma once

#include "platform/engine/objects/object.h"

namespace tandor {

/// The spectator client's first scene: the ordinary services, with the spectator's own start, game manager, race
/// loader and spectating service.
void BuildSpectatorStartScene(Object& scene);

}  // namespace tandor
