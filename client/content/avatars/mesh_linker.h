#pragma once

#include "platform/engine/objects/object.h"

namespace tandor {

/// Moves a part from the bones that it was modelled on to those of a racer's skeleton.
class MeshLinker {
public:
    /// Bones are matched by name, and the first of a name wins. One that is missing is reported and left empty.
    static void Link(Object& target, const Object& part);
};

}  // namespace tandor
