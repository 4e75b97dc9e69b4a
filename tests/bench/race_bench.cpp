// Measures a busy lap of each race track at the lowest quality, in a window of the usual size.

#include <cstdio>

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/scene/camera.h"
#include "tests/bench/busy_race.h"

namespace tandor::test {
namespace {

// With driver.frameSeconds at a thirtieth of a second, 1100 frames make about 36.7 seconds of race
// time, however long they take to draw.
constexpr int FRAMES = 1100;

class RaceBench : public BusyRace {
protected:
    // A race without a main camera fails the assertion, which leaves only this method, so the
    // shared figures stay as they were.
    void Measure(const ShippedTrack& track) {
        StartRace({.track = track, .opponentDrives = true});
        ASSERT_TRUE(gfx::Camera::Main());
        gfx::Renderer::SetQuality(gfx::Quality::Low);
        driver.frameSeconds = 1.0 / 30;

        int drawCalls = 0;
        const double start = Clock::System().Seconds();
        for (int frame = 0; frame < FRAMES; ++frame) {
            Fight(frame);
            // Waiting here keeps the drawing inside the measured time.
            gfx::Renderer::Finish();
            drawCalls = std::max(drawCalls, gfx::Renderer::DrawCalls());
        }
        // For example, 1100 frames in 22 seconds give 50; the minimum keeps the slower track.
        _leastFps = std::min(_leastFps, FRAMES / (Clock::System().Seconds() - start));
        _mostDrawCalls = std::max(_mostDrawCalls, drawCalls);
    }

    static void TearDownTestSuite() {
        std::printf("race.draw_calls: %d\nrace.software_fps: %.1f\n", _mostDrawCalls, _leastFps);
    }

private:
    // Static, because GoogleTest builds a new fixture object for each test.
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
