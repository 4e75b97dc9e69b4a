/*
 * Turns each living particle into a coloured quad for the eye that the batch belongs to.
 * AddParticles puts the system and this source on one new child object, where the source reads the
 * system's particles and the object's transform whenever quads are asked for. It changes neither.
 */
#include <utility>

#include "platform/engine/animation/particles/particle_textures.h"
#include "platform/engine/animation/particles/particles.h"
#include "platform/engine/render/scene/quad_batch.h"

namespace tandor {
namespace {

/// Hands the particles of a system to the cameras.
class WorldParticles final : public gfx::QuadSource {
public:
    explicit WorldParticles(const ParticleSystem& system) : _system(system) {}

    void AddQuads(gfx::QuadBatch& batch) const override {
        if (_system.Particles().empty()) return;

        const ParticleStyle& style = _system.style;
        const gfx::QuadLook look{TextureOf(style.shape), style.additive ? gfx::Blend::Additive : gfx::Blend::Alpha};
        const Mat4 emitter = GetTransform().WorldMatrix();
        // A trail's particles are already in world space, and the emitter's matrix would move them
        // twice.
        const Mat4 toWorld = _system.IsTrail() ? Mat4(1) : emitter;
        // The length of the x axis stands for the whole scale, so sizes follow an uneven scale
        // only along x. It applies to trails as well.
        const float scale = glm::length(emitter[0]);
        const Quat facing = style.liesFlat ? GetTransform().Rotation() * AngleAxis(90, RIGHT) : batch.Eye().rotation;

        for (const Particle& particle : _system.Particles()) {
            const Vec3 center = toWorld * Vec4(particle.position, 1);
            // The 0 leaves out the emitter's position, since a streak is a direction with a length
            // and not a point.
            const Vec3 streak = toWorld * Vec4(particle.velocity * style.streak, 0);
            const Vec3 normal = style.liesFlat ? facing * FORWARD : center - batch.Eye().position;
            const float radius = _system.SizeOf(particle) * scale / 2;

            const auto [along, across] = AxesOf(streak, normal, facing * AngleAxis(particle.degrees, FORWARD));
            // Half of the streak is added on either side of the centre. With a radius of 1 and a
            // streak of 4 square to the view, the quad is 6 long and 2 wide.
            const Vec3 x = along * radius + streak / 2.0f;
            const Vec3 y = across * radius;
            const Color color = _system.ColorOf(particle);
            batch.Add(look, {{{center - x + y, {0, 0}, color},
                              {center + x + y, {1, 0}, color},
                              {center + x - y, {1, 1}, color},
                              {center - x - y, {0, 1}, color}}});
        }
    }

private:
    /// The directions of a quad's sides: along and across its streak as that is seen, or else as it is turned.
    static std::pair<Vec3, Vec3> AxesOf(Vec3 streak, Vec3 normal, Quat turn) {
        const Vec3 across = glm::cross(normal, streak);
        // The cross product vanishes when there is no streak, or when it points straight along the
        // normal. Normalizing it would then divide by almost nothing, so the particle's own turn
        // decides.
        if (glm::length(across) < 1e-4f) return {turn * RIGHT, turn * UP};
        // Crossing back with the normal gives the part of the streak that lies in the quad's
        // plane, pointing the same way as the streak, so the two add up in the caller.
        return {glm::normalize(glm::cross(across, normal)), glm::normalize(across)};
    }

    const ParticleSystem& _system;  ///< On the same object.
};

}  // namespace

Ref<ParticleSystem> AddParticles(const Animated& parent, ParticleStyle style) {
    const Ref<Object> object = parent.object->AddChild("Particles");
    const auto system = object->Add<ParticleSystem>(std::move(style), ParticleSystem::Space::World);
    // Added after the system, to which it holds a reference.
    object->Add<WorldParticles>(*system);
    return system;
}

}  // namespace tandor
