#pragma once

#include <type_traits>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/base/routine.h"

namespace tandor {

class Object;
class Transform;

/// A piece of behaviour or appearance on an `Object`, which owns it. An exception that leaves a hook is logged.
class Component : public Tracked {
public:
    /// Available from `OnAttach` on, not in the constructor.
    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    /// Activates or deactivates the whole object.
    void SetActive(bool active);

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs a routine until it ends or the object is deactivated or destroyed. On an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.StopAll(); }

    Pin TakePin() const override;

protected:
    /// Inside `Object::Add`, before any wiring: the place to add what this component cannot work without.
    virtual void OnAttach() {}

    /// Once, when the object is first active and its template has been built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}

    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}

    /// Every component hears this before any is destroyed.
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class World;

    /// Most components never update, and those that do not are left out of the frame's loops.
    template <class T>
    static constexpr bool HAS_FRAME_HOOKS = !requires {
        requires std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
        requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>;
        requires std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>;
    };

    /// Runs the hooks that bring the component in line with its object's state and its own.
    void Settle();

    Object* _object = nullptr;
    StopList _routines;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _hasFrameHooks = false;
    bool _inFrameLoop = false;
};

}  // namespace tandor
