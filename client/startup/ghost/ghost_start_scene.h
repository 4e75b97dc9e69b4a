#pragma once

#include <string>
#include <vector>

#include "platform/engine/objects/object.h"

namespace tandor {

/// The headless opponent's first scene: the ordinary services, with the ghost's own start, game manager, content
/// manager and race loader. The game manager reads `commandLine`, the program's words with its name first.
void BuildGhostStartScene(Object& scene, const std::vector<std::string>& commandLine);

}  // namespace tandor
