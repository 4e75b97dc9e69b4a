#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Watches a race without taking part. Only the spectator client registers one.
class SpectateService : public Component {};

}  // namespace tandor
