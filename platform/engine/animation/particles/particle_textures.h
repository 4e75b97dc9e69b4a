#pragma once

#include "platform/engine/animation/particles/particle_style.h"
#include "platform/engine/render/texture.h"

namespace tandor {

/// The shape in white, drawn at its first use.
const gfx::Texture& TextureOf(ParticleShape shape);

}  // namespace tandor
