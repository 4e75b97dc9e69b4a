#pragma once

#include "platform/base/event.h"

namespace tandor {

/// Decides whether a race can be resumed when its relay connection drops.
class PhotonReconnectionService : public Tracked {
public:
    /// The race cannot be resumed.
    Event<> ConnectionLost;
};

}  // namespace tandor
