/*
 * Loads and unloads scenes through the World, waiting for the next frame first, and raises an
 * event after each change. Both work from LoadedScenes, a snapshot of the root's children, so
 * scenes can go while it is walked.
 */
#include "platform/engine/objects/scenes.h"

#include <algorithm>

#include "platform/base/run_local.h"
#include "platform/engine/objects/world.h"

namespace tandor {
namespace {

RunLocal<Event<const std::string&>> loaded;
RunLocal<Event<const std::string&>> unloaded;

std::vector<Ref<Object>> LoadedScenes() {
    std::vector<Ref<Object>> scenes = World::Current().Root().Children();
    // Neither a Single load nor Unload("Persistent") reaches the long-lived objects, because their
    // scene is left out here.
    std::erase(scenes, Ref<Object>(World::Current().PersistentScene()));
    return scenes;
}

void UnloadNow(const Ref<Object>& scene) {
    if (!scene) return;
    // Copied because the event is raised after the scene is gone.
    const std::string name = scene->name;
    World::Current().RemoveScene(*scene);
    unloaded->Raise(name);
}

}  // namespace

// The arguments are taken by value, since they are read after the suspension, when the caller's
// own may no longer exist.
Task<> Scenes::Load(std::string name, Template build, SceneMode mode) {
    co_await NextFrame();

    if (mode == SceneMode::Single) std::ranges::for_each(LoadedScenes(), UnloadNow);
    World& world = World::Current();
    world.Build(world.AddScene(name, mode == SceneMode::Single), build);
    // Not reached when the template throws, so listeners hear only of scenes that were built.
    loaded->Raise(name);
}

Task<> Scenes::Unload(std::string name) {
    co_await NextFrame();

    for (const Ref<Object>& scene : LoadedScenes()) {
        if (scene && scene->name == name) UnloadNow(scene);
    }
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::any_of(LoadedScenes(), [name](const Ref<Object>& scene) { return scene->name == name; });
}

std::string Scenes::ActiveName() {
    return World::Current().ActiveScene().name;
}

Event<const std::string&>& Scenes::Loaded() {
    return *loaded;
}

Event<const std::string&>& Scenes::Unloaded() {
    return *unloaded;
}

const Object& Scenes::Root() {
    return World::Current().Root();
}

}  // namespace tandor
