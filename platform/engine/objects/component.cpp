/*
 * Runs a component's hooks when its object's activity or its own enabled flag changes. SetEnabled
 * goes through the World, which holds the change back while a template runs; Settle then compares
 * the wanted state with the last one and calls the hooks for the difference.
 */
#include "platform/engine/objects/component.h"

#include <utility>

#include "platform/engine/objects/object.h"
#include "platform/engine/objects/world.h"

namespace tandor {

Transform& Component::GetTransform() const {
    return _object->transform;
}

void Component::SetActive(bool active) {
    _object->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _object) World::Current().Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_object->IsActiveInHierarchy()) return RoutineHandle(std::move(routine).Start(_routines));

    Log::Warning("A routine of {0} was not started, because '{1}' is inactive.", ClassName(typeid(*this)),
                 _object->name);
    return {};
}

Pin Component::TakePin() const {
    return _object ? _object->TakePin() : nullptr;
}

void Component::Settle() {
    const Pin pin = TakePin();
    if (_object->IsActiveInHierarchy() && !std::exchange(_created, true)) Guarded([this] { OnCreate(); });

    // Any hook may have changed the object's state again, so it is read anew each time.
    const bool shouldRun = _enabled && _object->IsActiveInHierarchy();
    // The flag flips before the hook runs, so if OnEnable calls SetEnabled(false), the nested
    // Settle sees a running component and calls OnDisable, inside the outer OnEnable.
    if (std::exchange(_running, shouldRun) != shouldRun) {
        World::Current().NoteChange();
        if (shouldRun) World::Current().Enlist(*this);
        Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    // Disabling just the component leaves its routines running.
    if (!_object->IsActiveInHierarchy()) StopAllRoutines();
}

}  // namespace tandor
