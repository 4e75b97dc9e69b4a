#pragma once

#include "platform/engine/animation/particles/particle_system.h"
#include "platform/engine/animation/property.h"

namespace tandor {

/// A new child of a 3D object that emits particles, for every camera that sees its layer.
Ref<ParticleSystem> AddParticles(const Animated& parent, ParticleStyle style);

/// A new child of a UI box that emits particles from that box's centre, drawn in its place among its siblings.
Ref<ParticleSystem> AddCanvasParticles(const Animated& parent, ParticleStyle style);

}  // namespace tandor
