#pragma once

#include "platform/engine/objects/listed.h"
#include "platform/engine/render/material/material.h"

namespace tandor::gfx {

/// Fills the world with the fog that the material of its object's mesh renderer describes. A camera sees the newest
/// fog on its layers.
class Fog : public Listed<Fog> {
public:
    /// Its "_Color" begins to show at the distance "_FogStart", and hides as much as its alpha says from "_FogEnd".
    static Material MakeMaterial(Color color, float start, float end);

    /// Leave the material out to give the renderer one later.
    explicit Fog(Material material = {}) : _initial(std::move(material)) {}

    Material Current() const;

protected:
    void OnAttach() override;

private:
    Material _initial;
};

}  // namespace tandor::gfx
