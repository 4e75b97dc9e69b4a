// Measures the renderer on a sample scene at each quality. If TANDOR_SHOTS names a folder, pictures are saved there.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/engine/content/asset_files.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/renderer.h"
#include "tests/showcase/neon_circuit.h"

namespace tandor::test {
namespace {

constexpr int FRAMES = 90;
// The last of the 90 frames stands at 89 * 22 = 1958 units, so one run looks at many parts of the
// road.
constexpr float UNITS_PER_FRAME = 22;

void Measure(Engine& engine, NeonCircuit& circuit, const std::string& level) {
    // The first frame compiles the shaders.
    circuit.DriveTo(0);
    engine.Step();
    gfx::Renderer::Finish();

    int drawCalls = 0;
    // Timed by the system clock, since the engine runs on a ManualClock that nothing here moves
    // forward.
    const double start = Clock::System().Seconds();
    const std::clock_t processorStart = std::clock();
    for (int frame = 0; frame < FRAMES; ++frame) {
        circuit.DriveTo(frame * UNITS_PER_FRAME);
        engine.Step();
        gfx::Renderer::Finish();
        // Keeps the busiest frame, not the average.
        drawCalls = std::max(drawCalls, gfx::Renderer::DrawCalls());
    }
    std::printf("render.%s.fps: %.1f\n", level.c_str(), FRAMES / (Clock::System().Seconds() - start));
    // Processor time per frame, not elapsed time: 0.45 s spent over 90 frames prints 5.0.
    std::printf("render.%s.processor_ms: %.1f\n", level.c_str(),
                1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC / FRAMES);
    std::printf("render.%s.draw_calls: %d\n", level.c_str(), drawCalls);
}

void Run() {
    // Declared before the engine, which is given its address, so that it is destroyed after the
    // engine.
    ManualClock clock;
    Engine engine({.display = DisplayMode::Offscreen, .clock = &clock});
    // Has to come before the circuit, whose constructor loads its models.
    AssetFiles::MountFolder(SHOWCASE_MODELS);
    NeonCircuit circuit;

    using enum gfx::Quality;
    for (const auto& [quality, level] : {std::pair{Low, "low"}, {Medium, "medium"}, {High, "high"}}) {
        gfx::Renderer::SetQuality(quality);
        Measure(engine, circuit, level);
        if (const char* folder = std::getenv("TANDOR_SHOTS")) {
            // The same spot at each quality, so the pictures can be compared. It is drawn after
            // Measure has returned and so is not timed.
            circuit.DriveTo(124);
            engine.Step();
            gfx::Renderer::Screenshot().SavePng(std::string(folder) + "/NeonCircuit_" + level + ".png");
        }
    }
}

}  // namespace
}  // namespace tandor::test

int main() {
    tandor::test::Run();
}
