/*
 * Runs the frame loop: `Run` repeats `Step` until a quit status is set, and `Step` drives input,
 * objects, waiting tasks and drawing in one fixed order. Window notices are turned into pause,
 * focus and quit calls near the start of a step, so the rest of that frame already sees them. A
 * quit only records a status, which `Run` checks between frames.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <utility>

#include "platform/base/time.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/world.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/drawing/stage_renderer.h"
#include "platform/engine/ui/pointer/pointers.h"
#include "platform/engine/window/window.h"

namespace tandor {
namespace {

Engine* current = nullptr;

void OpenDisplay(const EngineOptions& options) {
    Window::Resize(options.width, options.height);
    // The size is set before this return, so a headless run has one too.
    if (options.display == DisplayMode::Headless) return;
    Window::Open(options.display == DisplayMode::Window ? Window::Kind::OnScreen : Window::Kind::Offscreen,
                 options.title);
    ui::InstallStageRenderer();
}

void HearFromWindow(Engine& engine) {
    for (const WindowNotice notice : Window::PumpEvents()) {
        switch (notice) {
            case WindowNotice::Minimised: engine.SetPaused(true); break;
            case WindowNotice::Restored: engine.SetPaused(false); break;
            case WindowNotice::FocusGained: engine.SetFocus(true); break;
            case WindowNotice::FocusLost: engine.SetFocus(false); break;
            case WindowNotice::CloseRequested: engine.Quit(); break;
        }
    }
}

}  // namespace

// `_options` is declared before `_scheduler`, so the clock is already in place when it is
// dereferenced here.
Engine::Engine(EngineOptions options) : _options(std::move(options)), _scheduler(std::in_place, *_options.clock) {
    OpenDisplay(_options);
    current = this;
}

Engine::~Engine() {
    // The world quits first, while the scheduler and `Engine::Current` can still be reached from
    // the code this runs.
    World::Current().Quit();
    _scheduler.reset();
    Log::SetEnabled(true);
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running.");
    return *current;
}

int Engine::Run() {
    Clock& clock = *_options.clock;
    double due = clock.Seconds();
    while (!_quitStatus) {
        Step();

        // Frames keep to a steady beat, but time that was lost is not made up for.
        const double now = clock.Seconds();
        // At 50 frames a second, a frame due at 1.00 makes the next due at 1.02, so at 1.015 the
        // loop sleeps 5 ms. At 1.30 the due time becomes 1.30 and the sleep is zero.
        due = std::max(due + 1.0 / _targetFrameRate, now);
        clock.Sleep(due - now);
    }
    return *_quitStatus;
}

void Engine::Step() {
    World& world = World::Current();
    _scheduler->BeginFrame();
    HearFromWindow(*this);
    Input::BeginFrame();

    world.RunStarts();
    ui::Pointers::Dispatch();
    world.RunPhysicsSteps(Time::Delta());
    world.RunUpdates();
    _scheduler->Resume(Scheduler::Phase::Update);

    // A second pass, for starts that fell due during the updates above, ahead of the late updates.
    world.RunStarts();
    world.RunLateUpdates();
    world.RunDestructions();

    // Being paused skips only the drawing; the other calls of the step are still made.
    if (!_paused && _options.drawsEveryFrame) gfx::Renderer::DrawFrame();
    _scheduler->Resume(Scheduler::Phase::EndOfFrame);
}

void Engine::Quit(int status) {
    // The first status wins: `Quit(1)` followed by `Quit(0)` still ends with 1.
    if (!_quitStatus) _quitStatus = status;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    // At least 1, because `Run` divides by it.
    _targetFrameRate = std::max(framesPerSecond, 1);
}

void Engine::SetPaused(bool paused) {
    // The new state is stored before the world hears of it, and repeating the same state notifies
    // nobody.
    if (std::exchange(_paused, paused) != paused) World::Current().NotifyPause(paused);
}

void Engine::SetFocus(bool focused) {
    if (std::exchange(_focused, focused) != focused) World::Current().NotifyFocus(focused);
}

}  // namespace tandor
