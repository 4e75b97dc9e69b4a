/*
 * Builds the dispatcher's holder on the first call; later calls share it.
 */
#include "client/race/race_dispatcher.h"

#include "platform/base/run_local.h"

namespace tandor {

sim::SimDispatcher& RaceDispatcher() {
    static RunLocal<sim::SimDispatcher> dispatcher;
    return *dispatcher;
}

}  // namespace tandor
