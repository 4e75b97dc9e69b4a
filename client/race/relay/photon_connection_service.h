#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Owns the client's one connection to the relay service.
class PhotonConnectionService : public Component {
public:
    Event<> EventClientDisconnected;
};

}  // namespace tandor
