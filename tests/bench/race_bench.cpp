// Measures a busy lap of each race track at the lowest quality, in a window of the usual size.

#include <cstdio>

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/scene/camera.h"
#include "simulation/rules/cards/deck_rules.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

constexpr int FRAMES = 1100;
constexpr int FRAMES_BETWEEN_CARDS = 45;

class RaceBench : public RaceJourney {
protected:
    RaceBench() {
        options.engine.display = DisplayMode::Offscreen;
        options.engine.drawsEveryFrame = true;
    }

    static void PlayAnyCard(sim::PlayerSlot racer, sim::PlayerSlot target) {
        Racer(racer).Pulses.Set(Racer(racer).Pulses.MaxValue);
        const sim::CardInfo& card = Frame().Resolve(sim::FindDeck(Frame(), racer)->cardsInHand)[0];
        Game().SendCommand(racer, sim::PlayCardCommand{card.UniqueId, target});
    }

    void Measure(const ShippedTrack& track) {
        StartRace({.track = track, .opponentDrives = true});
        ASSERT_TRUE(gfx::Camera::Main());
        gfx::Renderer::SetQuality(gfx::Quality::Low);
        driver.frameSeconds = 1.0 / 30;

        int drawCalls = 0;
        const double start = Clock::System().Seconds();
        for (int frame = 0; frame < FRAMES; ++frame) {
            if (frame % FRAMES_BETWEEN_CARDS == 0) {
                PlayAnyCard(PLAYER, OPPONENT);
                PlayAnyCard(OPPONENT, PLAYER);
            }
            driver.Step();
            gfx::Renderer::Finish();
            drawCalls = std::max(drawCalls, gfx::Renderer::DrawCalls());
        }
        _leastFps = std::min(_leastFps, FRAMES / (Clock::System().Seconds() - start));
        _mostDrawCalls = std::max(_mostDrawCalls, drawCalls);
    }

    static void TearDownTestSuite() {
        std::printf("race.draw_calls: %d\nrace.software_fps: %.1f\n", _mostDrawCalls, _leastFps);
    }

private:
    static inline int _mostDrawCalls = 0;
    static inline double _leastFps = INFINITY;
};

TEST_F(RaceBench, City) {
    Measure(CITY_TRACK);
}

TEST_F(RaceBench, Temple) {
    Measure(TEMPLE_TRACK);
}

}  // namespace
}  // namespace tandor::test
