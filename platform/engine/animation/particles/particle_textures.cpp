/*
 * Computes the particle shapes in code, as white pictures whose alpha alone carries the shape, so
 * that a particle's colour can tint them. TextureOf draws a shape when it is first asked for and
 * keeps the texture in a shared map for later calls.
 */
#include "platform/engine/animation/particles/particle_textures.h"

#include <map>

#include "platform/base/run_local.h"

namespace tandor {
namespace {

constexpr int SIDE = 128;

RunLocal<std::map<ParticleShape, gfx::Texture>> textures;

/// At a point from -1 to 1 each way.
float Opacity(ParticleShape shape, Vec2 point) {
    const float radius = glm::length(point);
    switch (shape) {
        case ParticleShape::Glow: return std::pow(Clamp01(1 - radius * radius), 3.0f);
        // The bounds run backwards, from 0 at the rim to 1 at 0.9, which softens the edge: a
        // radius of 0.95 gives one half.
        case ParticleShape::Disc: return InverseLerp(1, 0.9f, radius);
        case ParticleShape::Ring:
            return InverseLerp(1, 0.96f, radius) * std::pow(InverseLerp(0.7f, 0.96f, radius), 2.0f);
        case ParticleShape::Square: return InverseLerp(1, 0.9f, std::max(std::abs(point.x), std::abs(point.y)));
    }
    return 0;
}

gfx::Picture Draw(ParticleShape shape) {
    gfx::Picture picture(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Pixel 0 falls on -1 and pixel 127 on 1, so the outermost pixels lie exactly on the
            // edge.
            const Vec2 point = Vec2(x, y) * (2.0f / (SIDE - 1)) - 1.0f;
            picture.At(x, y) = gfx::ToRgba(WHITE.WithAlpha(Opacity(shape, point)));
        }
    }
    return picture;
}

}  // namespace

const gfx::Texture& TextureOf(ParticleShape shape) {
    // A shape not yet in the map gets an empty texture here, which the next line fills.
    gfx::Texture& texture = (*textures)[shape];
    if (!texture) texture = gfx::Texture(Draw(shape), {.mipmaps = true});
    return texture;
}

}  // namespace tandor
