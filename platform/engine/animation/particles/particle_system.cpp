/*
 * Simulates particles on the processor: it gives birth to them, moves them, ages them and removes
 * them, and leaves drawing to others. Restart only resets the clock, the debt of births and the
 * burst flag; the next late update does the emitting. An empty _playedSeconds means that nothing
 * is being emitted, while particles already born go on moving until their lifetime is over.
 */
#include "platform/engine/animation/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "platform/base/run_local.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

// Apart from the general generator, so that what is on show never changes what the game draws from that one.
RunLocal<std::minstd_rand> generator;

float Draw(Spread spread) {
    return Lerp(spread.low, spread.high, std::generate_canonical<float, 24>(*generator));
}

/// Evenly over the cone, or on the canvas over the fan, around a direction.
Vec3 DrawDirection(Vec3 direction, float coneDegrees, ParticleSystem::Space space) {
    if (space == ParticleSystem::Space::Canvas)
        return AngleAxis(Draw({-coneDegrees, coneDegrees}), FORWARD) * direction;

    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the
    // sphere's surface instead of crowding them at the axis. A cone of 60 draws from 0.5 to 1, and
    // one of 180 from -1 to 1.
    const float along = Draw({std::cos(Radians(coneDegrees)), 1});
    // Rounding could take the difference just below 0, where the root is not a number.
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float around = Draw({0, 2 * PI});
    return LookRotation(direction) * Vec3{across * std::cos(around), across * std::sin(around), along};
}

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>(Search::All)) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>(Search::All)) system->_playedSeconds.reset();
}

void ParticleSystem::Clear() {
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>(Search::All)) system->_particles.clear();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    // The update removes a particle whose age has reached its lifetime, so the share stays below 1
    // for those that it leaves.
    return particle.startSize * style.sizeOverLife.At(particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * style.colorOverLife.At(particle.age / particle.lifetime);
}

void ParticleSystem::OnEnable() {
    if (style.playsOnEnable) Restart();
}

void ParticleSystem::OnLateUpdate() {
    // Older particles move before new ones are added, because AddParticle already moves a newborn
    // by its own age. Removal comes last, and so also catches newborns that have outlived their
    // lifetime.
    for (Particle& particle : _particles) Move(particle, Time::Delta());
    if (IsPlaying()) Emit(Time::Delta());
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // An empty clock compares as less than any number, so after Stop the second test is false.
    const bool isSpent = style.rate <= 0 || _playedSeconds >= style.seconds;
    if (isSpent && _particles.empty()) _playedSeconds.reset();
}

void ParticleSystem::OnDisable() {
    _playedSeconds.reset();
    _particles.clear();
}

void ParticleSystem::Restart() {
    // Play also reaches systems that are switched off, and those are left as they are.
    if (!IsActiveAndEnabled()) return;
    _playedSeconds = 0;
    _particlesOwed = 0;
    _burstIsDue = true;
}

// The burst waits for this, because an effect is often placed only after it has been switched on.
void ParticleSystem::Emit(float deltaSeconds) {
    const Vec3 position = GetTransform().Position();
    if (std::exchange(_burstIsDue, false)) {
        // Without this, the first stream would be strung out from wherever the emitter was in an
        // earlier run.
        _lastPosition = position;
        for (int i = 0; i < style.burst; ++i) AddParticle(0, {0, 0, 0});
    }

    // Only the part of the frame within the emission time counts. The fraction of a birth is
    // carried over: a rate of 100 over 0.016 seconds owes 1.6, so one is born and 0.6 waits.
    _particlesOwed += style.rate * std::clamp(style.seconds - *_playedSeconds, 0.0f, deltaSeconds);
    *_playedSeconds += deltaSeconds;

    // Births are spread over the frame and over the emitter's way, so that a stream does not come in clumps.
    const Vec3 wayBack = std::exchange(_lastPosition, position) - position;
    const float births = std::floor(_particlesOwed);
    _particlesOwed -= births;
    // Four births in a frame of 0.02 seconds get ages of 0, 0.005, 0.01 and 0.015, and are set
    // back along the way to match. Births beyond the cap are dropped, not owed.
    for (float birth = 0; birth < std::min(births, float{MAX_PARTICLES}); ++birth) {
        AddParticle(deltaSeconds * birth / births, wayBack * (birth / births));
    }
}

void ParticleSystem::AddParticle(float age, Vec3 trailOffset) {
    // When full, the newcomer is dropped and the living are kept.
    if (_particles.size() >= MAX_PARTICLES) return;

    const Spread centered{-0.5f, 0.5f};
    const float spin = Draw(style.spin);
    Particle particle{.position = style.area * Vec3{Draw(centered), Draw(centered), Draw(centered)},
                      .velocity = DrawDirection(style.direction, style.cone, _space) * Draw(style.speed),
                      .lifetime = Draw(style.lifetime),
                      .startSize = Draw(style.size),
                      .degrees = spin == 0 ? 0 : Draw({0, 360}),
                      .spin = spin,
                      .startColor = Lerp(style.color, style.otherColor.value_or(style.color), Draw({0, 1}))};
    // A trail's particle is turned into world space once, at birth, so later movement of the
    // emitter does not carry it along.
    if (IsTrail()) {
        particle.position = GetTransform().TransformPoint(particle.position) + trailOffset;
        particle.velocity = GetTransform().Rotation() * particle.velocity;
    }
    Move(_particles.emplace_back(particle), age);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    // The exponential makes the loss of speed by drag the same however the time is cut into
    // frames. Position then uses the new velocity.
    particle.velocity = (particle.velocity + style.gravity * seconds) * std::exp(-style.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.degrees += particle.spin * seconds;
    particle.age += seconds;
}

}  // namespace tandor
