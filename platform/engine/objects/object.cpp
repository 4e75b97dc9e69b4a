/*
 * Keeps the tree of objects and turns changes to it into component hooks. SetParent and SetActive
 * alter links or flags and then call RefreshActivity, which updates the subtree's flags before it
 * hands the affected components to the World to settle. Destroy only asks for the end; DestroyNow
 * later runs the last hooks, marks the tree as destroyed and unlinks it. Parents own their
 * children through shared pointers, while the links upward are plain pointers.
 */
#include "platform/engine/objects/object.h"

#include <algorithm>
#include <utility>

#include "platform/engine/objects/world.h"

namespace tandor {

Ref<Object> Object::Create(std::string name, const Template& build) {
    return World::Current().ActiveScene().AddChild(std::move(name), build);
}

Ref<Object> Object::AddChild(std::string childName, const Template& build) {
    const std::shared_ptr<Object> child(new Object);
    child->name = std::move(childName);
    child->layer = layer;
    Adopt(child);
    // The flag starts out true, so below an inactive parent this clears it before the template
    // adds a component.
    child->RefreshActivity();
    if (!IsAlive()) child->MarkTreeDestroyed();
    if (build) World::Current().Build(*child, build);
    return *child;
}

void Object::Destroy() {
    if (IsAlive()) World::Current().DestroyAtEndOfFrame(*this);
}

void Object::Destroy(double afterSeconds) {
    RunAfter(afterSeconds, {*this, [this] { Destroy(); }}, *this);
}

void Object::MakePersistent() {
    SetParent(World::Current().PersistentScene());
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

Ref<Object> Object::Parent() const {
    return _parent && !_parent->_isScene ? _parent : nullptr;
}

void Object::SetParent(const Ref<Object>& parent) {
    Object& target = parent ? *parent : World::Current().ActiveScene();
    if (!IsAlive() || _dying || &target == _parent) return;
    // Checked before the tree is touched: a loop would leave both objects cut off from the root
    // and owning each other.
    if (target.IsWithin(*this)) throw std::logic_error(Format("'{0}' cannot be put inside itself.", name));

    // The activity flag keeps its old value while the object is detached, so a move between two
    // active parents runs no hook.
    target.Adopt(Detach());
    RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

void Object::DestroyChildren() {
    for (const auto& child : _children) child->Destroy();
}

Ref<Object> Object::Find(std::string_view descendantName) const {
    for (const auto& child : _children) {
        if (child->name == descendantName) return *child;
        if (Ref<Object> found = child->Find(descendantName)) return found;
    }
    return {};
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;

    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    // Only the stretch between the two places shifts: in A B C D, moving A to index 2 gives B C A
    // D, and moving D to index 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    World::Current().NoteChange();
}

Object::~Object() {
    // A pinned child outlives its parent.
    for (const auto& child : _children) {
        child->_parent = nullptr;
        child->transform._parent = nullptr;
    }
}

void Object::Attach(std::unique_ptr<Component> component, bool hasFrameHooks) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._hasFrameHooks = hasFrameHooks;
    added.OnAttach();
    if (IsAlive()) {
        World::Current().Settle(added);
    } else {
        // The component never settles, so none of its later hooks run.
        added.MarkDestroyed();
    }
}

Component* Object::FindComponent(Search search, const std::function<bool(Component&)>& matches) const {
    for (const auto& component : _components) {
        // A predicate that keeps returning false visits the whole tree, which is how
        // GetAllInChildren collects.
        if (matches(*component)) return component.get();
    }
    for (const auto& child : _children) {
        // Only children are tested, so a search that starts on an inactive object still covers it.
        if (search == Search::Active && !child->_activeSelf) continue;
        if (Component* found = child->FindComponent(search, matches)) return found;
    }
    return nullptr;
}

void Object::Adopt(std::shared_ptr<Object> child) {
    child->_parent = this;
    // Directly below a scene there is no parent transform, so local and world space are the same
    // there and a scene's own transform moves nothing.
    child->transform._parent = _isScene ? nullptr : &transform;
    _children.push_back(std::move(child));
    World::Current().NoteChange();
}

std::shared_ptr<Object> Object::Detach() {
    // Taken first, because the erase may drop the last other owning pointer.
    auto self = std::static_pointer_cast<Object>(shared_from_this());
    if (_parent) std::erase(_parent->_children, self);
    _parent = nullptr;
    transform._parent = nullptr;
    World::Current().NoteChange();
    return self;
}

void Object::RefreshActivity() {
    // Every flag is in place before the first hook looks at one.
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    for (const Ref<Component>& component : affected) {
        if (component) World::Current().Settle(*component);
    }
}

void Object::PropagateActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _activeSelf && !_dying && _parent && _parent->_activeInHierarchy;
    // Where this flag stays the same, nothing below can change either: SetActive(false) under an
    // inactive parent runs no hook.
    if (std::exchange(_activeInHierarchy, active) == active) return;

    World::Current().NoteChange();
    for (const auto& component : _components) affected.emplace_back(*component);
    for (const auto& child : _children) child->PropagateActivity(affected);
}

void Object::DestroyNow() {
    if (!IsAlive() || std::exchange(_dying, true)) return;

    const Pin pin = TakePin();
    // With `_dying` set this makes the whole tree inactive, so outside a template OnDisable runs
    // before the first OnDestroy.
    RefreshActivity();

    // References stay true through the hooks, so that the parts of one tree can still take leave of each other.
    for (const Ref<Component>& component : GetAllInChildren<Component>(Search::All)) {
        // An earlier OnDestroy may have moved a child to another parent; that child is then left
        // alone, and is not marked as destroyed below.
        if (component && component->_created && component->_object->IsWithin(*this)) {
            Guarded([&] { component->OnDestroy(); });
        }
    }
    MarkTreeDestroyed();
    Detach();
}

void Object::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& component : _components) component->MarkDestroyed();
    for (const auto& child : _children) child->MarkTreeDestroyed();
}

}  // namespace tandor
