#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Why the connection ended.
enum class DisconnectCause { None = 0, DisconnectByClientLogic = 17 };

/// Owns the client's one connection to the relay service.
class PhotonConnectionService : public Component {
public:
    Event<DisconnectCause> EventClientDisconnected;
};

}  // namespace tandor
