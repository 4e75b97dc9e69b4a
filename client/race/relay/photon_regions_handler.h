#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Measures how far each of the relay's regions is.
class PhotonRegionsHandler : public Component {
public:
    virtual void StartClient() = 0;
};

}  // namespace tandor
