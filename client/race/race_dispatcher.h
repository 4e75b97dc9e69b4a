#pragma once

#include "simulation/model/sim_dispatcher.h"

namespace tandor {

/// The one dispatcher that the client gives to each of its races, so that subscriptions outlast them.
sim::SimDispatcher& RaceDispatcher();

}  // namespace tandor
