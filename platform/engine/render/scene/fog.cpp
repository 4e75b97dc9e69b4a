/*
 * Holds on to a material only until it is attached; from then on the fog's values live in the
 * object's mesh renderer, where `Current` looks them up on each call.
 */
#include "platform/engine/render/scene/fog.h"

#include "platform/engine/objects/object.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor::gfx {

Material Fog::MakeMaterial(Color color, float start, float end) {
    return Material(shadings::Unlit(), {{"_Color", color}, {"_FogStart", start}, {"_FogEnd", end}});
}

Material Fog::Current() const {
    return GetObject().Get<MeshRenderer>()->SharedMaterial();
}

void Fog::OnAttach() {
    const auto renderer = GetObject().GetOrAdd<MeshRenderer>();
    // An empty material leaves the renderer's present one in place.
    if (_initial) renderer->SetMaterial(std::move(_initial));
}

}  // namespace tandor::gfx
