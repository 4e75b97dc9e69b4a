#pragma once

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace tandor::test {

/// A headless engine on a clock that moves only with the frames.
class EngineTest : public testing::Test {
protected:
    static constexpr int FRAMES_PER_SECOND = 60;

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            clock.Advance(1.0 / FRAMES_PER_SECOND);
            engine->Step();
        }
    }

    /// Starts a new run that draws for real.
    void RestartOffscreen(int width = 1280, int height = 720) {
        engine.emplace(
            EngineOptions{.display = DisplayMode::Offscreen, .width = width, .height = height, .clock = &clock});
    }

    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5)); }

    ManualClock clock;
    std::optional<Engine> engine{std::in_place, EngineOptions{.clock = &clock}};
};

}  // namespace tandor::test
