#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/animation/particles/particle_style.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// One speck, in its emitter's space, or in the world's if it belongs to a trail.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 0;
    float startSize = 0;
    float degrees = 0;
    float spin = 0;
    Color startColor;
};

/// Emits and moves particles. particles.h makes one together with what draws it.
///
/// `Play`, `Stop` and `Clear` reach the systems on the objects below as well. Deactivating it clears it.
class ParticleSystem : public Component {
public:
    static constexpr std::size_t MAX_PARTICLES = 1000;

    enum class Space { World, Canvas };

    ParticleStyle style;

    ParticleSystem(ParticleStyle particleStyle, Space space) : style(std::move(particleStyle)), _space(space) {}

    /// Starts emitting from the beginning, with the burst.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();

    /// True until the emission has been stopped, or has ended by itself and its last particle has died.
    bool IsPlaying() const { return _playedSeconds.has_value(); }

    const std::vector<Particle>& Particles() const { return _particles; }
    std::span<Particle> EditParticles() { return _particles; }
    bool IsTrail() const { return style.leavesTrail && _space == Space::World; }

    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Restart();
    void Emit(float deltaSeconds);
    void AddParticle(float age, Vec3 trailOffset);
    void Move(Particle& particle, float seconds) const;

    Space _space;
    std::vector<Particle> _particles;
    std::optional<float> _playedSeconds;
    bool _burstIsDue = false;
    float _particlesOwed = 0;
    Vec3 _lastPosition{0};
};

}  // namespace tandor
