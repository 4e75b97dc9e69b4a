#pragma once

#include "client/startup/bootstrap.h"

namespace tandor {

/// Gives the services below the screens what they ask of the layers above them, and answers their events: with the
/// screens that they lead to, and with the services above that follow them.
void WireServices(Bootstrap& bootstrap);

}  // namespace tandor
