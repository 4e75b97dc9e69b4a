#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/render/material/shading.h"

namespace tandor::gfx {

/// A shared handle to a shading with values for its properties; copies name the same material.
///
/// A property is looked up in the material, then among the globals, then in the shading. One that none of them has
/// reads as zero, and one that the shading does not use is merely kept.
class Material {
public:
    /// No material: nothing is drawn with it, and using it throws `std::logic_error`.
    Material() = default;
    explicit Material(const Shading& shading, Properties values = {});

    explicit operator bool() const { return _data != nullptr; }
    auto operator<=>(const Material&) const = default;

    /// A separate material that starts with the same values.
    Material Clone() const;

    const Shading& GetShading() const;

    void Set(std::string_view name, PropertyValue value) const;
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    const PropertyValue* Find(std::string_view name) const;

    static void SetGlobal(std::string_view name, PropertyValue value);
    static void ClearGlobal(std::string_view name);

    /// The properties that every shading has.
    static const Properties& CommonProperties();

private:
    struct Data;
    Data& Get() const;

    std::shared_ptr<Data> _data;
};

}  // namespace tandor::gfx
