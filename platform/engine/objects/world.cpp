/*
 * Holds the tree of scenes and decides when component hooks run. Components that change while a
 * template builds wait until the outermost one ends; one that starts running is then queued for
 * OnStart and, if it has frame hooks, joins the frame loop. The queues are swapped out before they
 * are walked, because hooks may refill them, and their references turn empty once the target is
 * destroyed.
 */
#include "platform/engine/objects/world.h"

#include <utility>

#include "platform/base/run_local.h"

namespace tandor {
namespace {

RunLocal<World> world;

}  // namespace

World::World() : _root(new Object) {
    const std::shared_ptr<Object> persistent(new Object);
    persistent->name = "Persistent";
    persistent->_isScene = _root->_isScene = true;
    // Linked by hand, because Adopt would ask for World::Current() while this world is still being
    // constructed.
    persistent->_parent = _root.get();
    _root->_children.push_back(persistent);
}

World& World::Current() {
    return *world;
}

Object& World::ActiveScene() {
    return _activeScene ? *_activeScene : AddScene("Untitled", true);
}

Object& World::AddScene(std::string name, bool makeActive) {
    Object& scene = *_root->AddChild(std::move(name));
    // Must be set before the scene gets children, because Adopt reads it to decide whether a
    // child's transform has a parent.
    scene._isScene = true;
    if (makeActive) _activeScene = scene;
    return scene;
}

void World::Build(Object& object, const Template& build) {
    ++_templatesRunning;
    try {
        build(object);
    } catch (...) {
        // Destroyed while the template still counts as running, so its held back components are
        // empty references by the time the rest settle.
        object.DestroyNow();
        SettleHeldBack();
        throw;
    }
    SettleHeldBack();
}

void World::RunStarts() {
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            // One disabled before its start is dropped unmarked, and Enlist queues it again later;
            // one queued twice starts once.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            const Pin pin = component->TakePin();
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunPhysicsSteps(float deltaSeconds) {
    _physicsDebtSeconds += deltaSeconds;
    // The remainder carries over: a frame worth 2.5 steps runs two and leaves half a step for the
    // next.
    for (; _physicsDebtSeconds >= PHYSICS_STEP_SECONDS; _physicsDebtSeconds -= PHYSICS_STEP_SECONDS) {
        RunFrameHook(&Component::OnPhysicsStep);
    }
}

void World::RunDestructions() {
    while (!_doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(_doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void World::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void World::Quit() {
    Broadcast([](Component& component) { component.OnQuit(); });

    // The long-lived services go last, because everything else may need them as it goes.
    while (_root->ChildCount() > 1) RemoveScene(_root->Child(_root->ChildCount() - 1));
    PersistentScene().DestroyChildren();
    // Carries out the destructions just requested, and repeats for those that their hooks ask for.
    RunDestructions();
}

void World::Settle(Component& component) {
    if (_templatesRunning > 0) {
        // A component may be listed twice. If a template adds one and then disables it, the first
        // Settle already sees the final flags and runs OnCreate without OnEnable, and the second
        // finds nothing to do.
        _heldBack.emplace_back(component);
    } else {
        component.Settle();
    }
}

void World::SettleHeldBack() {
    if (--_templatesRunning > 0) return;
    for (const Ref<Component>& component : std::exchange(_heldBack, {})) {
        if (component) component->Settle();
    }
}

void World::Enlist(Component& component) {
    if (!component._started) _unstarted.emplace_back(component);
    // A disabled component keeps its entry, so it is passed over while off and returns to the same
    // place in the order.
    if (component._hasFrameHooks && !std::exchange(component._inFrameLoop, true)) _frameLoop.emplace_back(component);
}

void World::RunFrameHook(void (Component::*hook)()) {
    std::erase_if(_frameLoop, [](const Ref<Component>& component) { return !component; });

    // By index, because a hook may add to the list.
    for (std::size_t i = 0; i < _frameLoop.size(); ++i) {
        Component* component = _frameLoop[i].Get();
        // A component enabled by a hook in this loop is reached by it too, but waits until
        // RunStarts has marked it as started.
        if (component && component->_running && component->_started) Guarded([&] { (component->*hook)(); });
    }
}

void World::Broadcast(const std::function<void(Component&)>& notify) {
    // Reaches disabled components on active objects, but skips inactive objects and all below
    // them.
    for (const Ref<Component>& component : _root->GetAllInChildren<Component>()) {
        if (component && component->_created) Guarded([&] { notify(*component); });
    }
}

}  // namespace tandor
