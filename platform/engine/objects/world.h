#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/object.h"

namespace tandor {

/// Holds every object and runs their hooks. The engine drives it; game code goes through `Object` and `Scenes`.
class World {
public:
    static constexpr float PHYSICS_STEP_SECONDS = 0.02f;

    World();
    static World& Current();

    /// The scenes are its children, the persistent one first.
    Object& Root() const { return *_root; }
    Object& PersistentScene() const { return _root->Child(0); }
    Object& ActiveScene();

    Object& AddScene(std::string name, bool makeActive);
    void RemoveScene(Object& scene) { scene.DestroyNow(); }

    /// Changes whenever something is added, moved, removed, activated or enabled, so a cache can tell it is stale.
    std::uint64_t Version() const { return _version; }

    /// Runs a template with the hooks held back. When it throws, the object is destroyed.
    void Build(Object& object, const Template& build);

    void RunStarts();
    void RunPhysicsSteps(float deltaSeconds);
    void RunUpdates() { RunFrameHook(&Component::OnUpdate); }
    void RunLateUpdates() { RunFrameHook(&Component::OnLateUpdate); }
    void RunDestructions();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    /// Tells every component, then destroys every object.
    void Quit();

private:
    friend class Component;
    friend class Object;

    void NoteChange() { ++_version; }
    void Settle(Component& component);
    void SettleHeldBack();
    void Enlist(Component& component);
    void DestroyAtEndOfFrame(Object& object) { _doomed.emplace_back(object); }

    void RunFrameHook(void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& notify);

    std::shared_ptr<Object> _root;
    Ref<Object> _activeScene;
    std::vector<Ref<Component>> _heldBack;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _frameLoop;
    std::vector<Ref<Object>> _doomed;
    std::uint64_t _version = 0;
    int _templatesRunning = 0;
    float _physicsDebtSeconds = 0;
};

}  // namespace tandor
