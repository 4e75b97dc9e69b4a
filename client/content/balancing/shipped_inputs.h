#pragma once

#include "simulation/model/databases/effect_databases.h"

namespace tandor {

/// The effects of steering, braking, respawning and picking up a pip, which no balancing file carries.
sim::GameplayInputDatabase ShippedGameplayInputs();

}  // namespace tandor
