/*
 * Checks bursts, steady emission and trails of ParticleSystem by looking at the live particles.
 * Positions are in world space, so an emitter that moves does not drag along what it has already
 * emitted.
 */
#include "platform/engine/animation/particles/particle_system.h"

#include "tests/support/engine_test.h"

namespace tandor {
namespace {

class ParticleTest : public test::EngineTest {
protected:
    Ref<ParticleSystem> Add(const Ref<Object>& object, ParticleStyle style) {
        return object->Add<ParticleSystem>(std::move(style), ParticleSystem::Space::World);
    }

    Ref<Object> effect = Object::Create("Effect");
};

TEST_F(ParticleTest, ABurstDiesOutAndComesAgainWhenReactivated) {
    const auto sparks = Add(effect, {.burst = 20, .lifetime = 0.5f, .direction = RIGHT, .cone = 30, .speed = 4});
    Step(1 + 15);
    ASSERT_EQ(sparks->Particles().size(), 20U);
    for (const Particle& spark : sparks->Particles()) {
        // After 15 frames, or 0.25 seconds, at speed 4 each spark is 1 away. At most 30 degrees
        // off the axis, its x is at least cos 30, about 0.866.
        EXPECT_NEAR(glm::length(spark.position), 1, 0.01);
        EXPECT_GT(spark.position.x, 0.86f);
    }

    StepSeconds(0.5);
    EXPECT_FALSE(sparks->IsPlaying());
    effect->SetActive(false);
    effect->SetActive(true);
    Step();
    EXPECT_EQ(sparks->Particles().size(), 20U);
}

TEST_F(ParticleTest, StoppingReachesChildrenAndLetsTheirParticlesLiveOn) {
    // This rate would pass MAX_PARTICLES within the second, so the check below shows that the cap
    // holds.
    const auto fire = Add(effect, {.rate = 1e6f, .playsOnEnable = false});
    const auto smoke = Add(effect->AddChild("Smoke"), {.rate = 10, .playsOnEnable = false, .lifetime = 2});
    Step();
    fire->Play();
    // Ten particles are due at 10 per second; the extra 0.05 keeps the count clear of rounding.
    // The oldest is then about 1.5 seconds old at the check, still within its lifetime of 2.
    StepSeconds(1.05);
    fire->Stop();
    StepSeconds(0.5);

    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_EQ(smoke->Particles().size(), 10U);
    EXPECT_LE(fire->Particles().size(), ParticleSystem::MAX_PARTICLES);
    fire->Clear();
    EXPECT_TRUE(smoke->Particles().empty());
}

TEST_F(ParticleTest, ATrailIsLeftEvenlyAlongTheEmittersWay) {
    // 245 / 60 is a little over 4 per frame, so rounding cannot turn 4 into 3.
    const auto trail = Add(effect, {.rate = 245, .leavesTrail = true});
    effect->transform.localPosition.z = 100;
    Step();
    effect->transform.localPosition.z = 104;
    Step();

    std::vector<float> places;
    for (const Particle& particle : trail->Particles()) places.push_back(particle.position.z);
    // The first frame has no way behind it and puts all four at 100. The second spreads its four
    // over the way from 100 to 104, starting at the new place.
    EXPECT_EQ(places, (std::vector<float>{100, 100, 100, 100, 104, 103, 102, 101}));
}

}  // namespace
}  // namespace tandor
