#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/component.h"
#include "platform/engine/objects/transform.h"

namespace tandor {

class Object;

/// Fills an empty object with children and components, and wires them. No hook runs until it has returned.
using Template = std::function<void(Object& root)>;

/// Whether a search enters objects that are not active.
enum class Search { Active, All };

/// A node of the scene tree. It owns its children and its components; everyone else holds a `Ref`.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform;

    /// A new object at the top of the active scene.
    static Ref<Object> Create(std::string name, const Template& build = {});

    /// A new last child, on the same layer.
    Ref<Object> AddChild(std::string childName, const Template& build = {});

    /// Outside a template the component's hooks run before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... arguments) {
        T* component = new T(std::forward<Args>(arguments)...);
        const Ref<T> added = component;
        Attach(std::unique_ptr<Component>(component), Component::HAS_FRAME_HOOKS<T>);
        return added;
    }

    /// Takes effect at the end of the frame, and leaves the object and all below it inert.
    void Destroy();
    void Destroy(double afterSeconds);

    /// Moves the object out of its scene and its parent, to where no scene load reaches it.
    void MakePersistent();

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Empty at the top of a scene.
    Ref<Object> Parent() const;

    /// Keeps the local transform. An empty parent means the top of the active scene.
    void SetParent(const Ref<Object>& parent);

    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }

    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    void DestroyChildren();

    /// The first object of that name anywhere below, active or not.
    Ref<Object> Find(std::string_view descendantName) const;

    int SiblingIndex() const;

    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // `T` is a component class or an interface. Every search starts with the object's own components.

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing == Ref<T>() ? Add<T>() : existing;
    }

    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return dynamic_cast<T*>(FindComponent(search, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> all;
        FindComponent(search, [&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
            return false;
        });
        return all;
    }

    ~Object() override;

private:
    friend class World;

    Object() = default;

    void Attach(std::unique_ptr<Component> component, bool hasFrameHooks);
    Component* FindComponent(Search search, const std::function<bool(Component&)>& matches) const;

    void Adopt(std::shared_ptr<Object> child);
    std::shared_ptr<Object> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);
    void DestroyNow();
    void MarkTreeDestroyed();

    Object* _parent = nullptr;
    std::vector<std::shared_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _dying = false;
    bool _isScene = false;
};

}  // namespace tandor
