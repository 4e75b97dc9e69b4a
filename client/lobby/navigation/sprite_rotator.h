#pragma once

#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// Spins a picture by the same angle in every frame.
class SpriteRotator : public Component {
public:
    SpriteRotator(Ref<Object> target, float degreesPerFrame)
        : _target(std::move(target)), _rotationSpeed(degreesPerFrame) {}

protected:
    void OnStart() override { SetEnabled(static_cast<bool>(_target)); }

    void OnUpdate() override {
        if (_target) _target->transform.localRotation *= AngleAxis(_rotationSpeed, FORWARD);
    }

private:
    Ref<Object> _target;
    float _rotationSpeed;
};

}  // namespace tandor
