/*
 * Stores property values for materials and looks them up through several layers. Handles share one
 * Data, which is why Set can be const and shows in each copy, while Clone makes a Data of its own.
 * The typed getters build on Find and turn a missing value into zero.
 */
#include "platform/engine/render/material/material.h"

#include <stdexcept>

#include "platform/base/run_local.h"

namespace tandor::gfx {
namespace {

RunLocal<Properties> globals;

}  // namespace

struct Material::Data {
    const Shading& shading;
    Properties values;
};

Material::Material(const Shading& shading, Properties values)
    : _data(std::make_shared<Data>(shading, std::move(values))) {}

Material::Data& Material::Get() const {
    if (!_data) throw std::logic_error("There is no material.");
    return *_data;
}

Material Material::Clone() const {
    return Material(Get().shading, Get().values);
}

const Shading& Material::GetShading() const {
    return Get().shading;
}

void Material::Set(std::string_view name, PropertyValue value) const {
    Get().values.insert_or_assign(std::string(name), std::move(value));
}

// The result points into one of the maps, so it is good only until that entry is erased or its map
// is gone. The common properties come last: "_Color" is white unless an earlier source names it.
const PropertyValue* Material::Find(std::string_view name) const {
    const Properties* sources[] = {&Get().values, &*globals, &Get().shading.properties, &CommonProperties()};
    for (const Properties* source : sources) {
        if (auto found = source->find(name); found != source->end()) return &found->second;
    }
    return nullptr;
}

float Material::GetFloat(std::string_view name) const {
    // This is null both when nothing was found and when the value has another type, so a Color
    // read as a float gives 0.
    const float* number = std::get_if<float>(Find(name));
    return number ? *number : 0;
}

Vec4 Material::GetVector(std::string_view name) const {
    const PropertyValue* value = Find(name);
    // Colours and vectors stand in for each other, component by component.
    if (const Color* color = std::get_if<Color>(value)) return {color->r, color->g, color->b, color->a};
    const Vec4* vector = std::get_if<Vec4>(value);
    return vector ? *vector : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 vector = GetVector(name);
    return {vector.x, vector.y, vector.z, vector.w};
}

void Material::SetGlobal(std::string_view name, PropertyValue value) {
    globals->insert_or_assign(std::string(name), std::move(value));
}

void Material::ClearGlobal(std::string_view name) {
    globals->erase(std::string(name));
}

const Properties& Material::CommonProperties() {
    static const Properties COMMON{{"_Color", Color{1, 1, 1, 1}}, {"_Accent", Color{1, 1, 1, 1}}, {"_Alpha", 1.f}};
    return COMMON;
}

}  // namespace tandor::gfx
