#pragma once

#include "client/app/startup/bootstrap.h"

namespace tandor {

/// The player's first scene: the long-lived services, and the loading view.
void BuildStartScene(Object& scene);

// The pieces of it, for the programs that start differently. Each wires what it builds to the bootstrap, which must be
// the scene's first object so that the services are registered before anything looks for them.

void AddScreenServices(Object& scene, Bootstrap& bootstrap);
void AddGameServices(Object& scene, Bootstrap& bootstrap);
void AddLoadingView(Object& scene, Bootstrap& bootstrap);

}  // namespace tandor
