/*
 * Builds nothing: the function leaves the object it is given untouched.
 */
#include "client/lobby/racers/drivons_test_scene.h"

namespace tandor {

void BuildDrivonsTestScene(Object&) {}

}  // namespace tandor
