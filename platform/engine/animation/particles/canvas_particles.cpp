/*
 * Draws a particle system inside a UI box, as one sprite for each living particle.
 * AddCanvasParticles puts the system and its painter on the same new box; the system moves the
 * particles, and the painter reads them afresh at every paint.
 */
#include <utility>

#include "platform/engine/animation/particles/particle_textures.h"
#include "platform/engine/animation/particles/particles.h"
#include "platform/engine/ui/drawing/painter.h"
#include "platform/engine/ui/node.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor {
namespace {

/// Paints the particles of a system around the centre of its box.
class CanvasParticles final : public ui::Graphic {
public:
    explicit CanvasParticles(const ParticleSystem& system) : _system(system) {
        // Read once, at construction, whereas the rest of the style is read at every paint.
        material.additive = system.style.additive;
    }

    void Paint(ui::Painter& painter, Vec2 size) override {
        if (_system.Particles().empty()) return;

        const ui::Sprite sprite = ui::Sprite::FromTexture(TextureOf(_system.style.shape));
        for (const Particle& particle : _system.Particles()) {
            const Vec2 streak = Vec2(particle.velocity) * _system.style.streak;
            const float degrees = streak == Vec2(0) ? particle.degrees : Degrees(std::atan2(streak.y, streak.x));
            // The streak lengthens the sprite along its own x axis only. A size of 10 with a
            // streak of (6, 8), which is 10 long, gives a sprite of 20 by 10, turned by about 53
            // degrees.
            const Vec2 half = (Vec2{glm::length(streak), 0} + _system.SizeOf(particle)) / 2.0f;
            painter.Transformed(
                ui::Affine::Moving(size / 2.0f + Vec2(particle.position)) * ui::Affine::Turning(degrees),
                [&] { painter.DrawSprite({-half, half}, sprite, _system.ColorOf(particle) * color); });
        }
    }

private:
    const ParticleSystem& _system;  ///< On the same object.
};

}  // namespace

Ref<ParticleSystem> AddCanvasParticles(const Animated& parent, ParticleStyle style) {
    Object& object = ui::AddBox(parent.object, "Particles").Fill().GetObject();
    // The system has to come first, since the painter's constructor takes a reference to it and
    // reads its style.
    const auto system = object.Add<ParticleSystem>(std::move(style), ParticleSystem::Space::Canvas);
    object.Add<CanvasParticles>(*system);
    return system;
}

}  // namespace tandor
