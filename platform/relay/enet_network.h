#pragma once

#include <memory>

#include "platform/relay/transport.h"

namespace tandor::relay {

/// Links over UDP: a reliable-ordered and an unreliable channel, resends and round trips kept by the transport.
std::unique_ptr<Network> MakeEnetNetwork();

}  // namespace tandor::relay
