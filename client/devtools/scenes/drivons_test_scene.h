#pragma once

#include "platform/engine/objects/object.h"

namespace tandor {

/// The racer test scene that the racer screen opens beside the menu in a developer's build. The tools that assemble a
/// racer in it belong to the developer tools, which fill it in.
void BuildDrivonsTestScene(Object& scene);

}  // namespace tandor
