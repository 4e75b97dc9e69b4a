#pragma once

#include <string>

#include "platform/engine/objects/component.h"
#include "platform/engine/render/material/material.h"

namespace tandor {

/// Holds a number that every shading can read by its name.
class ShaderGlobalFloatSetter : public Component {
public:
    explicit ShaderGlobalFloatSetter(std::string propertyName) : _propertyName(std::move(propertyName)) {}

    float Value() const { return _value; }
    void SetValue(float value) {
        _value = value;
        UpdateVariable();
    }

    void UpdateVariable() const { gfx::Material::SetGlobal(_propertyName, _value); }

private:
    std::string _propertyName;
    float _value = 0;
};

}  // namespace tandor
