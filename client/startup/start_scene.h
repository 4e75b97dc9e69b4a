#pragma once

#include <functional>

#include "client/startup/bootstrap.h"

namespace tandor {

class LoadRaceHelper;

/// What a program puts in place of the ordinary game services: each adds its component to the object that it is given.
/// An empty one stands for the ordinary component.
struct GameServiceVariants {
    std::function<Ref<AddressableManager>(Object&)> addressableManager;
    std::function<Ref<GameManager>(Object&)> gameManager;
    std::function<Ref<LoadRaceHelper>(Object&)> loadRaceHelper;
};

/// The player's first scene: the long-lived services, and the loading view.
void BuildStartScene(Object& scene);

// The pieces of it, for the programs that start differently. Each wires what it builds to the bootstrap, which must be
// the scene's first object so that the services are registered before anything looks for them.

void AddScreenServices(Object& scene, Bootstrap& bootstrap);
void AddGameServices(Object& scene, Bootstrap& bootstrap, const GameServiceVariants& variants = {});
void AddLoadingView(Object& scene, Bootstrap& bootstrap);

}  // namespace tandor
