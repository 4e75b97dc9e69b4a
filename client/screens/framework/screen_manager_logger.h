#pragma once

#include "client/app/utilities/engine_logger.h"

namespace tandor {

/// The logger that the screen manager shares with its loader and its queues.
const EngineLogger& ScreenManagerLogger();

}  // namespace tandor
